/*
 * Sorts the store's item table by a chosen column, with tie-breaking keys. sortKeys picks the key
 * columns for a column. Each KeyColumn converts that column of every row once, into numbers or
 * case-folded texts. SortItemTable stable-sorts an index permutation by comparing the keys in
 * turn, then has the table apply that order through Reorder.
 */
#include "summaries/list_sort.h"

#include "store/item_table.h"

#include <numeric>
#include <vector>

namespace {

using Table = clsItemTable;

// The keys of each column, in order. Columns 7 and up sort by themselves, then the start time.
[[nodiscard]] std::vector<int> sortKeys(int column)
{
    switch (column) {
    case Table::ColKey:
        // The key column has no keys, so sorting by it does nothing.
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
        // Columns after the end time sort by their own value, then by start time. A column outside
        // the table gets no keys.
        if (column > Table::ColEndTime && column < Table::ColumnCount)
            return {column, Table::ColStartTime};
        return {};
    }
}

[[nodiscard]] bool isNumeric(int column)
{
    // The columns from start date through end time compare as numbers.
    return column >= Table::ColStartDate && column <= Table::ColEndTime;
}

// One sort key of every row, converted once: dates and times compare as numbers, everything
// else as text without regard to letter case.
struct KeyColumn {
    bool numeric = false;
    std::vector<double> numbers;
    std::vector<QString> texts;

    KeyColumn(const Table &table, int column) : numeric(isNumeric(column))
    {
        // Values are converted once per key column rather than at every comparison, so the sort
        // only looks them up.
        const auto rows = static_cast<std::size_t>(table.RowCount());
        if (numeric)
            numbers.reserve(rows);
        else
            texts.reserve(rows);
        for (long row = 0; row < table.RowCount(); ++row) {
            const QVariant &value = table.Row(row)[column];
            if (numeric)
                numbers.push_back(value.toDouble());
            else
                texts.push_back(value.toString().toCaseFolded());
        }
    }

    [[nodiscard]] int compare(std::size_t a, std::size_t b) const
    {
        if (numeric)
            return numbers[a] < numbers[b] ? -1 : (numbers[b] < numbers[a] ? 1 : 0);
        // Both texts are already case-folded, so this ordinary compare ignores letter case.
        return texts[a].compare(texts[b]);
    }
};

} // namespace

bool SortItemTable(clsItemTable &table, int column, bool ascending)
{
    const std::vector<int> keys = sortKeys(column);
    if (keys.empty())
        return false;
    std::vector<KeyColumn> columns;
    columns.reserve(keys.size());
    for (int key : keys)
        columns.emplace_back(table, key);
    std::vector<std::size_t> order(static_cast<std::size_t>(table.RowCount()));
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The stable sort keeps rows that tie on every key in their current order. Descending flips
    // each key's result rather than reversing the list, so ties keep their order either way. For
    // example, rows A and B that are equal on all keys stay A then B.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        for (const KeyColumn &key : columns) {
            const int result = key.compare(a, b);
            if (result != 0)
                return ascending ? result < 0 : result > 0;
        }
        // When every key is equal, neither row goes before the other.
        return false;
    });
    // the records take their new places in the store's own table
    table.Reorder(order);
    return true;
}
