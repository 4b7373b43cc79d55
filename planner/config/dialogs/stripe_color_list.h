#pragma once

#include <QStyledItemDelegate>

// Draws the entries of the stripe colour list: each entry as high as its text plus 4 pixels,
// filled with its background colour, its name in its text colour two pixels after a square as
// wide as the entry is high. The selected entry is written in bold and its square is white with
// a black ">".
class StripeColorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The item data roles holding an entry's colours (QColor).
    static constexpr int BackRole = Qt::BackgroundRole;
    static constexpr int ForeRole = Qt::ForegroundRole;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const override;
};
