/*
 * Keeps the appointment records in a vector where removed rows are only parked until the next
 * reader compacts them, plus a key index that maps keys to stored positions. Shown row numbers
 * skip parked rows, and stored() maps them to stored positions. Writes that change a key keep the
 * index in step; compaction, Sort and Reorder invalidate it, and Find refills it.
 */
#include "store/item_table.h"

#include <algorithm>
#include <stdexcept>

QString clsItemTable::ColumnCaption(int column)
{
    static const std::array<const char *, ColumnCount> captions{
        "ID",       "Resource", "Caption", "Date start", "Time start", "End Date",
        "End Time", "VarData",  "Text",    "Job",        "Customer",   "Vehicle"};
    // A column outside 0 to 11 gives the empty text.
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

clsItemTable::Record &clsItemTable::stored(long row) const
{
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("appointment table row");
    return m_records[toIndex(m_parked.StoredRow(row))];
}

const clsItemTable::Record &clsItemTable::Row(long row) const
{
    compact();
    return stored(row);
}

void clsItemTable::SetValue(long row, int column, const QVariant &value)
{
    Record &record = stored(row);
    QVariant &cell = record.at(column);
    if (column == ColKey) {
        // The index is keyed by stored position, taken from the record's address, because SetValue
        // does not compact and the shown row may differ from it.
        const long storedRow = static_cast<long>(&record - m_records.data());
        m_index.Forget(cell.toString(), storedRow);
        m_index.Add(value.toString(), storedRow);
    }
    cell = value;
}

void clsItemTable::SetRow(long row, Record record)
{
    Record &target = stored(row);
    const long storedRow = static_cast<long>(&target - m_records.data());
    m_index.Forget(keyOf(target), storedRow);
    m_index.Add(keyOf(record), storedRow);
    target = std::move(record);
}

void clsItemTable::keyChanged(const QString &before, const Record &record)
{
    // An invalid index is left alone, since the next Find refills it anyway.
    if (!m_index.Valid())
        return;
    const long storedRow = static_cast<long>(&record - m_records.data());
    const QString after = keyOf(record);
    if (after == before)
        return;
    m_index.Forget(before, storedRow);
    m_index.Add(after, storedRow);
}

long clsItemTable::Find(const QString &key) const
{
    if (!m_index.Valid())
        fillIndex();
    const long storedRow = m_index.First(key);
    // The index holds stored positions, so a hit is mapped back to its shown row.
    return storedRow < 0 ? -1 : m_parked.ShownRow(storedRow);
}

void clsItemTable::fillIndex() const
{
    compact();
    m_index.BeginFill(RowCount());
    for (long row = 0; row < RowCount(); ++row)
        m_index.Add(keyOf(m_records[toIndex(row)]), row);
}

void clsItemTable::Reset(long rows)
{
    m_records.assign(toIndex(std::max(rows, 0L)), Record{});
    m_parked.Reset();
    m_index.Invalidate();
}

void clsItemTable::AppendRow(Record record)
{
    // Compacting first makes RowCount equal the stored position the new record gets.
    compact();
    m_index.Add(keyOf(record), RowCount());
    m_records.push_back(std::move(record));
}

void clsItemTable::RemoveRow(long row)
{
    const Record &record = stored(row);
    const long storedRow = static_cast<long>(&record - m_records.data());
    m_index.Forget(keyOf(record), storedRow);
    // The record stays in storage and only its key leaves the index, so Find no longer sees it.
    m_parked.Park(storedRow, static_cast<long>(m_records.size()));
}

void clsItemTable::compact() const
{
    if (m_parked.Count() == 0)
        return;
    long kept = 0;
    // With five records and record 1 parked, records 2 to 4 move to 1 to 3 and the vector shrinks
    // to four.
    for (long row = 0; row < static_cast<long>(m_records.size()); ++row) {
        if (m_parked.Parked(row))
            continue;
        if (kept != row)
            m_records[toIndex(kept)] = std::move(m_records[toIndex(row)]);
        ++kept;
    }
    m_records.resize(toIndex(kept));
    m_parked.Reset();
    // Rows moved: the index is filled again on the next lookup.
    m_index.Invalidate();
}

void clsItemTable::Sort(const std::function<bool(const Record &, const Record &)> &less)
{
    compact();
    std::stable_sort(m_records.begin(), m_records.end(), less);
    m_index.Invalidate();
}

void clsItemTable::Reorder(const std::vector<std::size_t> &order)
{
    compact();
    // The size is checked after compacting, so order must cover the remaining rows only.
    if (order.size() != m_records.size())
        throw std::invalid_argument("appointment table order");
    std::vector<Record> arranged;
    arranged.reserve(order.size());
    for (const std::size_t row : order)
        arranged.push_back(std::move(m_records.at(row)));
    m_records = std::move(arranged);
    m_index.Invalidate();
}
