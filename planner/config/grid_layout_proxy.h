#pragma once

#include "config/grid_layout.h"

#include <QIdentityProxyModel>

// Shows a table model the way a grid layout asks: column captions as headings, numeric values
// through the column's date format, and the fonts and colours of columns and alternating rows.
// The source gives raw values in the display role.
class GridLayoutProxy : public QIdentityProxyModel
{
    Q_OBJECT

public:
    // `layout` belongs to the grid and outlives the proxy.
    explicit GridLayoutProxy(const GridLayout &layout, QObject *parent = nullptr);

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

    // The text a cell shows: the raw value through the column's format.
    [[nodiscard]] static QString DisplayText(const QVariant &value, const QString &format);

private:
    [[nodiscard]] const GridColumnLayout *column(int index) const;
    [[nodiscard]] QVariant background(const QModelIndex &index) const;
    [[nodiscard]] QVariant foreground(const QModelIndex &index) const;

    const GridLayout &m_layout;
};
