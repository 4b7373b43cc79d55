#pragma once

#include "store/parked_rows.h"
#include "store/row_key_index.h"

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

    [[nodiscard]] long RowCount() const
    {
        return static_cast<long>(m_records.size()) - m_parked.Count();
    }
    // Row and Value throw std::out_of_range for a row or column that is not there.
    [[nodiscard]] const Record &Row(long row) const;
    [[nodiscard]] QVariant Value(long row, int column) const { return Row(row).at(column); }
    void SetValue(long row, int column, const QVariant &value);
    void SetRow(long row, Record record);
    // Lets `write` change a row's record where it is stored, without a copy; whatever it wrote
    // stays, also when it throws, and the key lookup follows a changed key.
    template <typename Write>
    void WriteRow(long row, Write &&write);

    // Every row's record, row i at index i; valid until the table changes.
    [[nodiscard]] const std::vector<Record> &Records() const
    {
        compact();
        return m_records;
    }

    // The first row whose key column equals `key` exactly, -1 when there is none.
    [[nodiscard]] long Find(const QString &key) const;

    // Empties the table and gives it `rows` empty records.
    void Reset(long rows = 0);
    void AppendRow(Record record = {});
    // Later rows move up by one. Throws std::out_of_range for a row that is not there.
    void RemoveRow(long row);
    // A stable sort of the records in place.
    void Sort(const std::function<bool(const Record &, const Record &)> &less);
    // Row i takes the record that was in row order[i]; `order` names every row once.
    void Reorder(const std::vector<std::size_t> &order);

private:
    [[nodiscard]] static std::size_t toIndex(long row) { return static_cast<std::size_t>(row); }
    [[nodiscard]] static QString keyOf(const Record &record) { return record[ColKey].toString(); }
    // The stored record of a row; throws std::out_of_range for a row that is not there.
    [[nodiscard]] Record &stored(long row) const;
    // Tells the key index that a stored record's key changed from `before`.
    void keyChanged(const QString &before, const Record &record);
    // Takes the removed rows out of storage in one pass.
    void compact() const;
    void fillIndex() const;

    // Removed rows are only parked, so that a run of removals (the clean-up of old appointments)
    // costs one pass over the records; the next reader compacts them. The key index is filled
    // on the first lookup after rows moved and kept right on appends, removals and key changes.
    mutable std::vector<Record> m_records;
    mutable clsParkedRows m_parked;
    mutable clsRowKeyIndex m_index;
};

template <typename Write>
void clsItemTable::WriteRow(long row, Write &&write)
{
    Record &record = stored(row);
    const QString before = keyOf(record);
    struct KeyFollows {
        clsItemTable &table;
        const QString &before;
        const Record &record;
        ~KeyFollows() { table.keyChanged(before, record); }
    } follows{*this, before, record};
    write(record);
}
