/*
 * Lists, for each row key with letter case folded, the ascending positions of the Gantt items on
 * that row. The list counts as valid only while its stamp equals the collection's change stamp.
 * positionsOnRow rebuilds it when stale. appended and rowChanged patch it in place while it is
 * valid, and any disagreement they meet drops it back to stale.
 */
#include "model/row_item_index.h"

#include "model/collection_base.h"
#include "model/gantt_items.h"
#include "model/key_folding.h"

#include <algorithm>

namespace {

// Rows are found by key without regard to letter case, so their items are filed the same way.
QString rowOf(const QString &rowKey)
{
    return foldedKey(rowKey);
}

} // namespace

bool clsRowItemIndex::current(const clsCollectionBase &items) const
{
    // A stamp of 0 marks an index that was never built or was invalidated, so it is never current.
    return m_stamp != 0 && m_stamp == items.m_lChangeStamp();
}

const std::vector<long> &clsRowItemIndex::positionsOnRow(const clsCollectionBase &items,
                                                         const QString &rowKey)
{
    static const std::vector<long> none;
    if (!current(items))
        rebuild(items);
    const auto row = m_rows.constFind(rowOf(rowKey));
    return row == m_rows.cend() ? none : *row;
}

void clsRowItemIndex::appended(const clsCollectionBase &items, quint64 stampBefore, long position,
                               const QString &rowKey)
{
    // The append is patched in only when the index matched the collection just before it;
    // otherwise the index stays stale and the next question rebuilds it.
    if (m_stamp == 0 || m_stamp != stampBefore)
        return;
    // The new item is the last one, so its row's positions stay ascending.
    m_rows[rowOf(rowKey)].push_back(position);
    // Taking the new stamp makes the patched index current again.
    m_stamp = items.m_lChangeStamp();
}

void clsRowItemIndex::rowChanged(long position, const QString &previousRowKey,
                                 const QString &rowKey)
{
    if (m_stamp == 0)
        return;
    auto previous = m_rows.find(rowOf(previousRowKey));
    if (previous == m_rows.end()) {
        invalidate();
        return;
    }
    auto &from = *previous;
    const auto at = std::lower_bound(from.begin(), from.end(), position);
    // The item is not where the index says it is, so the index is dropped rather than patched.
    if (at == from.end() || *at != position) {
        invalidate();
        return;
    }
    from.erase(at);
    auto &to = m_rows[rowOf(rowKey)];
    // Inserting at the lower bound keeps the target row's positions ascending.
    to.insert(std::lower_bound(to.begin(), to.end(), position), position);
}

void clsRowItemIndex::rebuild(const clsCollectionBase &items)
{
    m_rows.clear();
    for (long p = 1; p <= items.m_lCount(); ++p) {
        // Every element is read as a clsGanttItem; positions are pushed in increasing order, so
        // each row's list is ascending.
        const auto &item = static_cast<const clsGanttItem &>(*items.m_oReturnArrayElement(p));
        m_rows[rowOf(item.RowKey())].push_back(p);
    }
    m_stamp = items.m_lChangeStamp();
}
