#include "store/parked_rows.h"

#include <bit>

void clsParkedRows::Reset()
{
    m_parked.clear();
    m_tree.clear();
    m_count = 0;
}

void clsParkedRows::Park(long storedRow, long storedRows)
{
    // Sized at the first row parked, so appending rows costs nothing here.
    if (m_count == 0) {
        m_parked.assign(index(storedRows), false);
        m_tree.assign(index(storedRows) + 1, 0);
    }
    m_parked[index(storedRow)] = true;
    ++m_count;
    const long size = static_cast<long>(m_parked.size());
    for (long node = storedRow + 1; node <= size; node += node & -node)
        ++m_tree[index(node)];
}

long clsParkedRows::parkedBefore(long storedRow) const
{
    long parked = 0;
    for (long node = storedRow; node > 0; node -= node & -node)
        parked += m_tree[index(node)];
    return parked;
}

long clsParkedRows::StoredRow(long shownRow) const
{
    if (m_count == 0)
        return shownRow;
    // Descends the tree to the last stored row before which fewer than shownRow + 1 rows are
    // shown; the row after it is the one sought.
    const long size = static_cast<long>(m_parked.size());
    long position = 0;
    long wanted = shownRow + 1;
    for (long step = static_cast<long>(std::bit_floor(static_cast<unsigned long>(size))); step > 0;
         step /= 2) {
        const long next = position + step;
        if (next > size)
            continue;
        const long shown = step - m_tree[index(next)];
        if (shown < wanted) {
            position = next;
            wanted -= shown;
        }
    }
    return position;
}
