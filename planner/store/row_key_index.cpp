/*
 * Keeps, for each key, the lowest row holding it and how many rows hold it. Forget can only lower
 * that count, so losing the lowest row of a shared key drops the whole index until the owner fills
 * it again.
 */
#include "store/row_key_index.h"

#include <algorithm>

void clsRowKeyIndex::Invalidate()
{
    m_valid = false;
    m_entries.clear();
}

void clsRowKeyIndex::BeginFill(long rows)
{
    m_entries.clear();
    m_entries.reserve(rows);
    m_valid = true;
}

void clsRowKeyIndex::Add(const QString &key, long row)
{
    if (!m_valid)
        return;
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        m_entries.insert(key, Entry{row, 1});
        return;
    }
    // Example: key A added for row 7, then for row 3, ends with first 3 and holders 2.
    found->first = std::min(found->first, row);
    ++found->holders;
}

void clsRowKeyIndex::Forget(const QString &key, long row)
{
    if (!m_valid)
        return;
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        Invalidate();
        return;
    }
    if (--found->holders == 0)
        m_entries.erase(found);
    else if (found->first == row)
        Invalidate();
}

long clsRowKeyIndex::First(const QString &key) const
{
    const auto found = m_entries.constFind(key);
    return found == m_entries.cend() ? -1 : found->first;
}
