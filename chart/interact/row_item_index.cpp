/*
 * Maps each RowKey to its items' positions, regrouping every item only when the collection's
 * change stamp differs from the one saved by the last rebuild.
 */
#include "interact/row_item_index.h"

#include "model/gantt_items.h"

const std::vector<long> &clsRowItemIndex::positionsOnRow(const clsGanttItems &items,
                                                         const QString &rowKey)
{
    // Rows without items share this empty list; any returned reference lasts only until a later
    // call rebuilds the map.
    static const std::vector<long> none;
    if (m_stamp != items.mp_oEngine().m_lChangeStamp())
        rebuild(items);
    const auto row = m_rows.constFind(rowKey);
    return row == m_rows.cend() ? none : *row;
}

void clsRowItemIndex::rebuild(const clsGanttItems &items)
{
    const clsCollectionBase &engine = items.mp_oEngine();
    m_rows.clear();
    for (long p = 1; p <= engine.m_lCount(); ++p)
        m_rows[items.mp_oAt(p)->RowKey()].push_back(p);
    m_stamp = engine.m_lChangeStamp();
}
