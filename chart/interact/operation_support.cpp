#include "control/tavora_chart_ctl.h"

#include "model/conflict_search.h"
#include "model/gantt_items.h"
#include "model/numeric_text.h"
#include "model/rows.h"

// Dates, objects and tests that the pointer operations share. Host handlers run between the
// steps of an operation and may remove objects, so objects are looked up again at every step
// and a lookup that finds nothing answers with no object.

DateTime TavoraChartCtl::mp_dtDateAt(double X) const
{
    return mp_dtGetDateFromXCoordinate(roundToLong(X));
}

DateTime TavoraChartCtl::mp_dtSnapDate(DateTime date) const
{
    if (!SnapToGrid())
        return date;
    return mp_oMath().dtRoundDate(mp_sGridInterval(), mp_lGridFactor(), date);
}

// Where a move puts the item with the pointer at X: the start follows the pointer (on the grid
// when snapping) and the end keeps the duration the item had when it was grabbed, so rounding
// the two ends apart never stretches or shrinks it.
std::pair<DateTime, DateTime> TavoraChartCtl::mp_oMovedRange(double X) const
{
    const DateTime start = mp_dtSnapDate(mp_dtDateAt(X - double(m_mouse.leftOffset)));
    if (start == m_mouse.dragStartDate)
        return {start, m_mouse.dragEndDate};
    return {start, start + (m_mouse.dragEndDate - m_mouse.dragStartDate)};
}

std::shared_ptr<clsGanttItem> TavoraChartCtl::mp_oSelectedItem() const
{
    const long index = SelectedGanttItemIndex();
    if (index < 1 || index > GanttItems()->mp_oEngine().m_lCount())
        return nullptr;
    return GanttItems()->mp_oAt(index);
}

std::shared_ptr<clsRow> TavoraChartCtl::mp_oRowAt(long index) const
{
    if (index < 1 || index > Rows()->mp_oEngine().m_lCount())
        return nullptr;
    return Rows()->mp_oAt(index);
}

// A conflict refuses a drop only while DetectConflicts is on.
long TavoraChartCtl::mp_lRangeConflict(DateTime start, DateTime end, const QString &rowKey,
                                       long excludeIndex, const QString &layer)
{
    if (!DetectConflicts())
        return 0;
    return FindConflictingItem(m_model, start, end, rowKey, excludeIndex, layer, OT_GANTTITEM);
}
