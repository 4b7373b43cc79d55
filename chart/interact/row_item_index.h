#pragma once

#include <QHash>
#include <QString>

#include <vector>

class clsGanttItems;

// The Gantt items of each row, so that a conflict test reads only the items of one row and a
// pointer move never waits on the size of the chart. Rows are told apart by the exact text of
// the items' RowKey. The index is rebuilt on the first question after the collection changed
// its membership (its change stamp moved on); dates and layers are always read from the items.
class clsRowItemIndex
{
public:
    // Positions (1-based, ascending) of the items whose RowKey is exactly `rowKey`.
    [[nodiscard]] const std::vector<long> &positionsOnRow(const clsGanttItems &items,
                                                         const QString &rowKey);

private:
    void rebuild(const clsGanttItems &items);

    quint64 m_stamp = 0;
    QHash<QString, std::vector<long>> m_rows;
};
