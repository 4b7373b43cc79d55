#include "store/item_table.h"

#include <algorithm>
#include <stdexcept>

QString clsItemTable::ColumnCaption(int column)
{
    static const std::array<const char *, ColumnCount> captions{
        "ID",       "Resource", "Caption", "Date start", "Time start", "End Date",
        "End Time", "VarData",  "Text",    "Job",        "Customer",   "Vehicle"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(captions[column]) : QString();
}

long clsItemTable::Find(const QString &key) const
{
    const auto found =
        std::find_if(m_records.cbegin(), m_records.cend(),
                     [&](const Record &record) { return record[ColKey].toString() == key; });
    return found == m_records.cend() ? -1 : static_cast<long>(found - m_records.cbegin());
}

void clsItemTable::Reset(long rows)
{
    m_records.assign(toIndex(std::max(rows, 0L)), Record{});
}

void clsItemTable::RemoveRow(long row)
{
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("appointment table row");
    m_records.erase(m_records.begin() + static_cast<std::ptrdiff_t>(row));
}

void clsItemTable::Sort(const std::function<bool(const Record &, const Record &)> &less)
{
    std::stable_sort(m_records.begin(), m_records.end(), less);
}
