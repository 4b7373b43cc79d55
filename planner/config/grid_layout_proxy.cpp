/*
 * Decorates a source table model for the grid. Display values pass through DisplayText with the
 * column's format, while captions, fonts and brushes come from the layout. The layout is held by
 * reference, so a change the grid makes to it shows on the next data() call without rebuilding the
 * proxy. Columns outside the layout's list keep the source's headings and get no format or font.
 */
#include "config/grid_layout_proxy.h"

#include "timescale/date_format.h"

#include <QBrush>

namespace {

[[nodiscard]] QVariant brushOf(const QColor &color)
{
    // An invalid colour gives an empty value, so the view falls back to its palette.
    return color.isValid() ? QVariant(QBrush(color)) : QVariant();
}

[[nodiscard]] bool isEvenRow(const QModelIndex &index)
{
    return index.row() % 2 == 0;
}

} // namespace

GridLayoutProxy::GridLayoutProxy(const GridLayout &layout, QObject *parent)
    : QIdentityProxyModel(parent), m_layout(layout)
{
}

// Null for any index outside the layout's columns, such as -1.
const GridColumnLayout *GridLayoutProxy::column(int index) const
{
    return index >= 0 && index < static_cast<int>(m_layout.columns.size())
               ? &m_layout.columns[index]
               : nullptr;
}

QString GridLayoutProxy::DisplayText(const QVariant &value, const QString &format)
{
    // Only a value that converts to a number and is not a string goes through FormatDate; the
    // string "42" stays as it is, while a double is formatted.
    if (format.isEmpty() || !value.isValid())
        return value.toString();
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    const bool isText = value.typeId() == QMetaType::QString;
    return numeric && !isText ? FormatDate(number, format) : value.toString();
}

QVariant GridLayoutProxy::data(const QModelIndex &index, int role) const
{
    const GridColumnLayout *layout = column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(QIdentityProxyModel::data(index, role),
                           layout ? layout->format : QString());
    case Qt::FontRole:
        return layout && layout->font ? QVariant(*layout->font) : QVariant();
    case Qt::BackgroundRole:
        return background(index);
    case Qt::ForegroundRole:
        return foreground(index);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

QVariant GridLayoutProxy::background(const QModelIndex &index) const
{
    // Alternating rows override every column colour; otherwise a column's own valid colour wins
    // over the layout's general one.
    if (m_layout.alternatingRows)
        return brushOf(isEvenRow(index) ? m_layout.evenBackColor : m_layout.oddBackColor);
    const GridColumnLayout *layout = column(index.column());
    return brushOf(layout && layout->backColor.isValid() ? layout->backColor : m_layout.backColor);
}

QVariant GridLayoutProxy::foreground(const QModelIndex &index) const
{
    if (m_layout.alternatingRows)
        return brushOf(isEvenRow(index) ? m_layout.evenForeColor : m_layout.oddForeColor);
    const GridColumnLayout *layout = column(index.column());
    return brushOf(layout && layout->foreColor.isValid() ? layout->foreColor : m_layout.foreColor);
}

QVariant GridLayoutProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (const GridColumnLayout *layout = column(section))
            return layout->caption;
    }
    return QIdentityProxyModel::headerData(section, orientation, role);
}
