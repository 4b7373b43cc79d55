/*
 * Presents a clsDayList held by reference as a Qt table, so the list must outlive the model and
 * Rebind must follow each change to it. Display text comes from clsDayList::CellText for all eight
 * columns, while only the Resource and Caption columns ask the look source for font, colours and
 * alignment. Exceptions from either are reported and yield an empty value.
 */
#include "summaries/day_list_model.h"

#include "common/message.h"

namespace {

const QString SortTip = QStringLiteral("Click here for sorting");

bool isStyledColumn(int column)
{
    return column == clsDayList::ColResource || column == clsDayList::ColCaption;
}

} // namespace

DayListModel::DayListModel(const clsDayList &list, LookSource lookOf, QObject *parent)
    : QAbstractTableModel(parent), m_list(list), m_lookOf(std::move(lookOf))
{
}

void DayListModel::Rebind()
{
    // A reset with nothing between begin and end makes attached views drop every cached row and
    // read the list anew.
    beginResetModel();
    endResetModel();
}

int DayListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.Lines().size());
}

int DayListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : clsDayList::ColumnCount;
}

QVariant DayListModel::data(const QModelIndex &index, int role) const
{
    // Rows past the list's end give no data.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const clsDayList::Line &line = m_list.Lines()[std::size_t(index.row())];
    if (role == Qt::DisplayRole) {
        try {
            return clsDayList::CellText(line, index.column());
        } catch (...) {
            ReportException(QStringLiteral("ctlDayView:grdItems:FormatText"), true);
            return {};
        }
    }
    if (isStyledColumn(index.column()))
        return lookData(line, index.column(), role);
    return {};
}

QVariant DayListModel::lookData(const clsDayList::Line &line, int column, int role) const
{
    if (role != Qt::FontRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole
        && role != Qt::TextAlignmentRole)
        return {};
    // An empty look, or a source that throws, leaves the role to the view's defaults.
    std::optional<DayCellLook> look;
    try {
        look = m_lookOf(line, column);
    } catch (...) {
        ReportException(QStringLiteral("ctlDayView:grdItems:FetchCellStyle"), true);
    }
    if (!look)
        return {};
    switch (role) {
    case Qt::FontRole:
        return look->font;
    case Qt::ForegroundRole:
        return look->foreColor;
    case Qt::BackgroundRole:
        return look->backColor;
    default:
        // Only TextAlignmentRole reaches here, so styled cells are centred.
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
}

QVariant DayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // The line selector carries no number.
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    // The hidden Key and RowKey sections get no heading text but still get the tool tip below.
    if (role == Qt::DisplayRole && section < clsDayList::ShownColumnCount)
        return clsDayList::Headings().at(section);
    if (role == Qt::ToolTipRole)
        return SortTip;
    return {};
}
