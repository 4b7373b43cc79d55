#pragma once

#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <vector>

// The store's appointment table: one record of twelve values per appointment. The list view
// binds to this very object and sorts it in place.
class clsItemTable
{
public:
    enum Column {
        ColKey,        // the chart item's Key
        ColResource,   // Caption of the item's resource row
        ColCaption,    // the item's Caption
        ColStartDate,  // StartDate truncated to whole days
        ColStartTime,  // StartDate minus the date, a fraction of a day
        ColEndDate,
        ColEndTime,
        ColTag,        // the item's add-on data
        ColText,       // the item's description
        ColJob,        // columns 9 to 11 are never written by the store
        ColCustomer,
        ColVehicle,
        ColumnCount
    };
    using Record = std::array<QVariant, ColumnCount>;

    // The list view's heading of a column.
    [[nodiscard]] static QString ColumnCaption(int column);

    [[nodiscard]] long RowCount() const { return static_cast<long>(m_records.size()); }
    [[nodiscard]] const Record &Row(long row) const { return m_records.at(toIndex(row)); }
    [[nodiscard]] Record &Row(long row) { return m_records.at(toIndex(row)); }
    [[nodiscard]] QVariant Value(long row, int column) const { return Row(row).at(column); }
    void SetValue(long row, int column, const QVariant &value) { Row(row).at(column) = value; }

    // The row whose key column equals `key` exactly, -1 when there is none.
    [[nodiscard]] long Find(const QString &key) const;

    // Empties the table and gives it `rows` empty records.
    void Reset(long rows = 0);
    void AppendRow(Record record = {}) { m_records.push_back(std::move(record)); }
    // Later rows move up by one. Throws std::out_of_range for a row that is not there.
    void RemoveRow(long row);
    // A stable sort of the records in place.
    void Sort(const std::function<bool(const Record &, const Record &)> &less);

private:
    [[nodiscard]] static std::size_t toIndex(long row) { return static_cast<std::size_t>(row); }

    std::vector<Record> m_records;
};
