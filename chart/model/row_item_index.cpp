#include "model/row_item_index.h"

#include <algorithm>

void clsRowItemIndex::rebuild(const std::vector<Entry> &entries)
{
    m_rows.clear();
    for (const Entry &e : entries) {
        RowItems &row = m_rows[e.rowKey.toCaseFolded()];
        if (e.openEnded) {
            row.openEnded.push_back(e.position);
            continue;
        }
        row.byStart.push_back({e.start, e.end, e.position});
        row.longestSpan = std::max(row.longestSpan, e.end - e.start);
    }
    for (RowItems &row : m_rows)
        std::sort(row.byStart.begin(), row.byStart.end(),
                  [](const Dated &a, const Dated &b) { return a.start < b.start; });
}

// An item overlaps when it starts by the range's end and ends at or after its start; starting
// before `rangeStart - longestSpan` it cannot reach the range, so the search begins there.
void clsRowItemIndex::appendCandidates(const QString &rowKey, DateTime rangeStart,
                                       DateTime rangeEnd, std::vector<long> &positions) const
{
    const auto found = m_rows.constFind(rowKey.toCaseFolded());
    if (found == m_rows.constEnd())
        return;
    const RowItems &row = *found;
    positions.insert(positions.end(), row.openEnded.begin(), row.openEnded.end());
    const auto first = std::lower_bound(
        row.byStart.begin(), row.byStart.end(), rangeStart - row.longestSpan,
        [](const Dated &d, DateTime value) { return d.start < value; });
    for (auto it = first; it != row.byStart.end() && it->start <= rangeEnd; ++it)
        if (it->end >= rangeStart)
            positions.push_back(it->position);
}
