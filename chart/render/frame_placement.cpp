#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "layout/frame_layout.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/rows.h"
#include "model/time_blocks.h"
#include "render/colors.h"
#include "render/frame_types.h"
#include "layout/item_layout.h"

#include <QScrollBar>

#include <algorithm>

// The frame's background and layout: the time-line range first, then the frame's layout, whose
// row headings, rows and Gantt items are placed into the model with the time blocks.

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
    FrameLayoutInputs in;
    in.areas = m_areas;
    in.timeLineStart = m_control.TimeLineStart();
    in.timeLineEnd = m_control.TimeLineEnd();
    in.surfaceHeight = m_graphics.Height();
    in.firstVisibleRow = m_control.FirstVisibleRow();
    in.headingsOffset = m_control.vsbHorizontal1()->value();
    // A printed page lays out the rows of its band only, so a print costs its pages plus its
    // appointments.
    const std::optional<QRect> printArea = m_graphics.mp_oPrintArea();
    if (printArea) {
        in.bandTop = printArea->top();
        in.bandBottom = printArea->bottom();
    }
    auto layout = std::make_shared<FrameLayout>(layoutFrame(in, *m_axis, m_control.mp_oModel()));
    m_control.mp_PlaceRowsAndHeadings(*layout);
    mp_LayoutTimeBlocks();
    mp_PlaceGanttItems(*layout);
    m_layout = layout;
    // A printed page is no window frame: the pointer lays out the window again when it asks.
    if (m_graphics.CustomPrinting())
        m_control.mp_InvalidateFrameLayout();
    else
        m_control.mp_KeepFrameLayout(std::move(layout));
}

void clsFramePainter::mp_SetAxis()
{
    m_axis.emplace(m_control.mp_oTimeAxis(m_areas.timeLineLeft), m_areas.rightMargin);
}

long clsFramePainter::mp_lX(DateTime date) const
{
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

// The items the previous frame placed and this one does not lose their geometry, so that no
// reader of the model finds them where they no longer are. Open ends follow the visible range
// and are stored in the item; only a date that moved marks the item changed for the next save.
// Items are placed in collection order, the order they are painted in (later ones over earlier
// ones).
void clsFramePainter::mp_PlaceGanttItems(const FrameLayout &layout)
{
    clsGanttItems &items = *m_control.GanttItems();
    for (const auto &previous : m_control.mp_oLaidOutItems())
        if (const auto item = previous.lock())
            item->mp_SetGeometry(ObjectGeometry{});

    std::vector<const PlacedItem *> placed;
    placed.reserve(layout.items.size());
    for (const PlacedItem &item : layout.items)
        placed.push_back(&item);
    std::sort(placed.begin(), placed.end(),
              [](const PlacedItem *a, const PlacedItem *b) { return a->index < b->index; });

    const DateTime start = m_control.TimeLineStart();
    const DateTime end = m_control.TimeLineEnd();
    std::vector<std::weak_ptr<clsGanttItem>> laidOut;
    laidOut.reserve(placed.size());
    m_visibleItems.clear();
    for (const PlacedItem *p : placed) {
        const auto item = items.mp_oAt(p->index);
        // A layer name that finds no layer is reported with every frame that places the item.
        if (p->unknownLayer)
            (void)m_control.Layers()->mp_oResolveLayer(item->LayerIndex());
        const E_TASKATTRIBUTES open = item->TaskAttributes();
        if ((open == TA_INDEFINITESTART || open == TA_INDEFINITESTARTANDEND)
            && item->StartDate() != start)
            item->setStartDate(start);
        if ((open == TA_INDEFINITEEND || open == TA_INDEFINITESTARTANDEND)
            && item->EndDate() != end)
            item->setEndDate(end);
        item->mp_SetGeometry(p->geometry);
        laidOut.push_back(item);
        if (p->geometry.visible)
            m_visibleItems.push_back(item);
    }
    m_control.mp_SetLaidOutItems(std::move(laidOut));
}
