/*
 * Stores each collection's selected index after clamping it against that collection's count, and
 * resets all five indexes at once. Row items, milestones, headings and rows each count their own
 * collection; row values count the headings.
 */
#include "control/tavora_chart_ctl.h"

#include "model/gantt_items.h"
#include "model/milestones.h"
#include "model/row_headings.h"
#include "model/rows.h"

// Selection indexes. A value outside 1..count selects the last object (0 when there is none).

long TavoraChartCtl::mp_lClampSelection(long value, long count) const
{
    // With count 4: 2 stays 2, while 0 or 7 becomes 4. With count 0 no value passes the test, so
    // any value stores 0.
    return (value >= 1 && value <= count) ? value : count;
}

void TavoraChartCtl::setSelectedGanttItemIndex(long value)
{
    m_selectedGanttItemIndex = mp_lClampSelection(value, m_ganttItems->mp_oEngine().m_lCount());
}

void TavoraChartCtl::setSelectedMilestoneIndex(long value)
{
    m_selectedMilestoneIndex = mp_lClampSelection(value, m_milestones->mp_oEngine().m_lCount());
}

void TavoraChartCtl::setSelectedRowHeadingIndex(long value)
{
    m_selectedRowHeadingIndex = mp_lClampSelection(value, m_rowHeadings->mp_oEngine().m_lCount());
}

void TavoraChartCtl::setSelectedRowIndex(long value)
{
    m_selectedRowIndex = mp_lClampSelection(value, m_rows->mp_oEngine().m_lCount());
}

void TavoraChartCtl::setSelectedRowValueIndex(long value)
{
    // Row values are the cells under the headings.
    m_selectedRowValueIndex = mp_lClampSelection(value, m_rowHeadings->mp_oEngine().m_lCount());
}

// Writes 0 directly: the clamp would turn 0 into the count and select the last object instead.
void TavoraChartCtl::ClearSelections()
{
    m_selectedGanttItemIndex = 0;
    m_selectedMilestoneIndex = 0;
    m_selectedRowHeadingIndex = 0;
    m_selectedRowIndex = 0;
    m_selectedRowValueIndex = 0;
}
