/*
 * Sizes and paints each entry of the stripe colour list from its item data. The font is bold when
 * the entry is selected, and the row height comes from that font. A selection square as wide as
 * the row is high sits at the left, and the entry's name follows the square.
 */
#include "config/dialogs/stripe_color_list.h"

#include <QPainter>

namespace {

constexpr int ExtraHeight = 4;
constexpr int TextGap = 2;

// Size hint and painting both take their font from here, so the measured width matches the drawn
// bold or plain text.
[[nodiscard]] QFont entryFont(const QStyleOptionViewItem &option)
{
    QFont font = option.font;
    font.setBold(option.state & QStyle::State_Selected);
    return font;
}

} // namespace

QSize StripeColorDelegate::sizeHint(const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const QFontMetrics metrics(entryFont(option));
    const int height = metrics.height() + ExtraHeight;
    // Example: a font height of 13 gives a height of 17, so the width is 17 + 2 + the name's
    // advance.
    return {height + TextGap + metrics.horizontalAdvance(index.data().toString()), height};
}

void StripeColorDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QRect entry = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->fillRect(entry, index.data(BackRole).value<QColor>());

    const int side = entry.height();
    const QRect square(entry.left(), entry.top(), side, side);
    const QFont font = entryFont(option);
    painter->setFont(font);
    if (selected) {
        painter->fillRect(square, Qt::white);
        painter->setPen(Qt::black);
        painter->drawText(square, Qt::AlignCenter, QStringLiteral(">"));
    }
    // The text box starts one pixel past the square's right edge plus the gap, and its width
    // reaches the entry's right edge.
    const QRect text(square.right() + 1 + TextGap, entry.top(), entry.right() - square.right() - TextGap,
                     side);
    painter->setPen(index.data(ForeRole).value<QColor>());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    painter->restore();
}
