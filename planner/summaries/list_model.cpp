/*
 * Holds a copy of the store's item table as rows of records and serves it to Qt views as a flat,
 * top-level table. refresh copies every row inside a model reset, and rowCount, data and key read
 * only that copy, so the store can change underneath without the view noticing until the next
 * refresh. Cells come back as raw stored values, and only for the display role.
 */
#include "summaries/list_model.h"

ListModel::ListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ListModel::refresh(const clsItemTable &table)
{
    // Beginning the reset before clearing lets attached views drop their indexes before the rows
    // they point at disappear.
    beginResetModel();
    m_records.clear();
    m_records.reserve(static_cast<std::size_t>(table.RowCount()));
    for (long row = 0; row < table.RowCount(); ++row)
        m_records.push_back(table.Row(row));
    endResetModel();
}

QString ListModel::key(int line) const
{
    // A line outside 0..rowCount()-1, such as -1 or one past the last line, gives an empty key.
    return line >= 0 && line < rowCount() ? m_records[static_cast<std::size_t>(line)]
                                                     [clsItemTable::ColKey]
                                                         .toString()
                                          : QString();
}

int ListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int ListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : clsItemTable::ColumnCount;
}

QVariant ListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return m_records[static_cast<std::size_t>(index.row())].at(index.column());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return clsItemTable::ColumnCaption(section);
}
