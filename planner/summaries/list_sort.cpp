#include "summaries/list_sort.h"

#include "store/item_table.h"

#include <vector>

namespace {

using Table = clsItemTable;

// The keys of each column, in order. Columns 7 and up sort by themselves, then the start time.
[[nodiscard]] std::vector<int> sortKeys(int column)
{
    switch (column) {
    case Table::ColKey:
        return {};
    case Table::ColResource:
        return {Table::ColResource, Table::ColStartDate, Table::ColStartTime};
    case Table::ColCaption:
        return {Table::ColCaption, Table::ColResource, Table::ColStartDate, Table::ColStartTime};
    case Table::ColStartDate:
        return {Table::ColStartDate, Table::ColStartTime};
    case Table::ColStartTime:
        return {Table::ColStartTime};
    case Table::ColEndDate:
        return {Table::ColEndDate, Table::ColEndTime};
    case Table::ColEndTime:
        return {Table::ColEndTime};
    default:
        if (column > Table::ColEndTime && column < Table::ColumnCount)
            return {column, Table::ColStartTime};
        return {};
    }
}

[[nodiscard]] bool isNumeric(int column)
{
    return column >= Table::ColStartDate && column <= Table::ColEndTime;
}

// Dates and times compare as numbers, everything else as text without regard to letter case.
[[nodiscard]] int compareValues(int column, const QVariant &a, const QVariant &b)
{
    if (isNumeric(column)) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

} // namespace

bool SortItemTable(clsItemTable &table, int column, bool ascending)
{
    const std::vector<int> keys = sortKeys(column);
    if (keys.empty())
        return false;
    table.Sort([&](const Table::Record &a, const Table::Record &b) {
        for (int key : keys) {
            const int order = compareValues(key, a[key], b[key]);
            if (order != 0)
                return ascending ? order < 0 : order > 0;
        }
        return false;
    });
    return true;
}
