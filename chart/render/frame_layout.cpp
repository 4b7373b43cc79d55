#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/time_blocks.h"
#include "render/colors.h"
#include "render/frame_types.h"
#include "render/item_layout.h"

#include <algorithm>

// The frame's background and layout: the time-line range first, then the row headings, the
// rows, the time blocks and the Gantt items.

void clsFramePainter::mp_ClearByScope()
{
    m_graphics.ResetFocusRectangle();
    const long w = m_graphics.Width();
    const long h = m_graphics.Height();
    const OLE_COLOR back = toOleColor(m_control.mp_ResolvedColor(PropertyId::BackColor));
    m_graphics.ClearClipRegion();
    switch (m_scope) {
    case TavoraChartCtl::RedrawScopeRows:
        mp_FillRect(0, m_areas.clientTop, w, h, back);
        return;
    case TavoraChartCtl::RedrawScopeFixedColumn:
        mp_FillRect(m_areas.border, 0, m_areas.fixedColumnRight, h, back);
        return;
    case TavoraChartCtl::RedrawScopeTimeLine:
        mp_FillRect(m_areas.timeLineAreaLeft, 0, w, h, back);
        return;
    default:
        mp_FillRect(0, 0, w, h, back);
        return;
    }
}

void clsFramePainter::mp_CalculateTimeLineParams()
{
    m_control.mp_CalculateTimeLineRange(m_areas.timeLineLeft, m_areas.timeLineRight);
    mp_SetAxis();
    m_control.mp_LayoutRowHeadings();
    m_control.mp_LayoutRows();
    mp_LayoutTimeBlocks();
    mp_LayoutGanttItems();
}

void clsFramePainter::mp_SetAxis()
{
    m_axis.emplace(m_control.mp_oTimeAxis(m_areas.timeLineLeft));
    m_firstPlacedDate = m_axis->date(-ItemOverhang - 1);
    m_lastPlacedDate = m_axis->date(m_areas.rightMargin + ItemOverhang + 1);
}

long clsFramePainter::mp_lX(DateTime date) const
{
    if (date < m_firstPlacedDate)
        return -ItemOverhang - 1;
    if (date > m_lastPlacedDate)
        return m_areas.rightMargin + ItemOverhang + 1;
    return m_axis->x(date);
}

void clsFramePainter::mp_LayoutTimeBlocks()
{
    clsTimeBlocks &blocks = *m_control.TimeBlocks();
    const DateTime start = m_control.TimeLineStart();
    const DateTime end = m_control.TimeLineEnd();
    const long bottom = m_control.TimeBlockBehaviour() == TBB_CONTROLEXTENTS
                            ? m_areas.bottomMargin
                            : m_control.mt_RowsBottom();
    for (long p = 1; p <= blocks.mp_oEngine().m_lCount(); ++p) {
        const auto block = blocks.mp_oAt(p);
        ObjectGeometry g = horizontalExtent(mp_lX(block->StartDate()), mp_lX(block->EndDate()),
                                            m_areas.timeLineAreaLeft, m_areas.rightMargin);
        g.top = m_areas.clientTop;
        g.bottom = bottom;
        g.visible = block->EndDate() >= start && block->StartDate() <= end
                    && block->EndDate() >= block->StartDate();
        block->mp_SetGeometry(g);
    }
}

namespace {

// Items with an open end follow the visible range, so they always reach it.
bool mayOverlap(const clsGanttItem &item, DateTime start, DateTime end)
{
    return item.TaskAttributes() != TA_DEFINITESTARTANDEND
           || (item.EndDate() >= start && item.StartDate() <= end);
}

} // namespace

// Only the items of the rows on screen that overlap the visible range are laid out; the items the
// previous frame showed and this one does not lose their geometry, so that no hit test finds
// them where they no longer are.
void clsFramePainter::mp_LayoutGanttItems()
{
    clsGanttItems &items = *m_control.GanttItems();
    clsRows &rows = *m_control.Rows();
    for (const auto &previous : m_control.mp_oLaidOutItems())
        if (const auto item = previous.lock())
            item->mp_SetGeometry(ObjectGeometry{});

    std::vector<long> positions;
    const long last = std::min(m_control.LastVisibleRow(), rows.mp_oEngine().m_lCount());
    for (long r = std::max(m_control.FirstVisibleRow(), 1L); r <= last; ++r)
        for (const long p : items.mp_ItemsOnRow(rows.mp_oAt(r)->Key()))
            if (mayOverlap(*items.mp_oAt(p), m_control.TimeLineStart(), m_control.TimeLineEnd()))
                positions.push_back(p);
    // Overlapping items are painted in collection order, later ones over earlier ones.
    std::sort(positions.begin(), positions.end());

    std::vector<std::weak_ptr<clsGanttItem>> laidOut;
    laidOut.reserve(positions.size());
    m_visibleItems.clear();
    for (const long p : positions) {
        const auto item = items.mp_oAt(p);
        mp_LayoutGanttItem(*item);
        laidOut.push_back(item);
        if (item->Visible())
            m_visibleItems.push_back(item);
    }
    m_control.mp_SetLaidOutItems(std::move(laidOut));
}

namespace {

ItemPlacement placementOf(const clsStyle *style)
{
    if (!style || style->Placement() != PLC_OFFSETPLACEMENT || style->Appearance() == SA_CELL)
        return {};
    return {true, style->OffsetTop(), style->OffsetBottom()};
}

} // namespace

void clsFramePainter::mp_LayoutGanttItem(clsGanttItem &item)
{
    const auto layer = m_control.Layers()->mp_oResolveLayer(item.LayerIndex());
    if (layer && !layer->Visible())
        return;
    // Open ends follow the visible range and are stored in the item.
    // Only a date that moved marks the item changed for the next save.
    const E_TASKATTRIBUTES open = item.TaskAttributes();
    if ((open == TA_INDEFINITESTART || open == TA_INDEFINITESTARTANDEND)
        && item.StartDate() != m_control.TimeLineStart())
        item.setStartDate(m_control.TimeLineStart());
    if ((open == TA_INDEFINITEEND || open == TA_INDEFINITESTARTANDEND)
        && item.EndDate() != m_control.TimeLineEnd())
        item.setEndDate(m_control.TimeLineEnd());

    ItemLayoutInputs in;
    in.startDate = item.StartDate();
    in.endDate = item.EndDate();
    in.timeLineStart = m_control.TimeLineStart();
    in.timeLineEnd = m_control.TimeLineEnd();
    in.startX = mp_lX(item.StartDate());
    in.endX = mp_lX(item.EndDate());
    const long rowIndex = m_control.ReturnRowIndexByKey(item.RowKey());
    if (rowIndex != 0) {
        const auto row = m_control.Rows()->mp_oAt(rowIndex);
        in.rowTop = row->Top();
        in.rowBottom = row->Bottom();
    }
    const auto style = findStyle(*m_control.Styles(), item.StyleIndex());
    in.placement = placementOf(style.get());
    in.timeLineAreaLeft = m_areas.timeLineAreaLeft;
    in.rightMargin = m_areas.rightMargin;
    item.mp_SetGeometry(layoutGanttItem(in));
}
