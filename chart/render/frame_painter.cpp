/*
 * Drives one chart frame as a fixed table of steps, each tagged with the redraw scopes that
 * repaint it and with whether it needs the time-line mapping. mp_Draw turns the painter's scope
 * into a bit and runs each matching step under the control's error trap. It skips every range step
 * while m_axis is still empty, which stays so until the time-line step has set it. Both drawing
 * helpers go through the graphics object's DrawLine.
 */
#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "render/colors.h"
#include "render/frame_types.h"

// The frame's order and its redraw scopes.

namespace {

// Each scope value becomes one bit, so a step's scope set is a mask; with Rows as the scope, a
// step marked Whole | Rows | TimeLine runs and one marked Whole | FixedColumn does not.
constexpr unsigned scopeBit(int scope)
{
    return 1u << unsigned(scope);
}

constexpr unsigned Whole = scopeBit(TavoraChartCtl::RedrawScopeWhole);
constexpr unsigned Rows = scopeBit(TavoraChartCtl::RedrawScopeRows);
constexpr unsigned FixedColumn = scopeBit(TavoraChartCtl::RedrawScopeFixedColumn);
constexpr unsigned TimeLine = scopeBit(TavoraChartCtl::RedrawScopeTimeLine);
constexpr unsigned Always = Whole | Rows | FixedColumn | TimeLine;

} // namespace

// m_items is built from fields of m_areas, which works because m_areas is declared before m_items
// and so is initialised first.
clsFramePainter::clsFramePainter(TavoraChartCtl &control)
    : m_control(control), m_graphics(control.mp_oGraphics()), m_areas(control.mp_oAreas()),
      m_scope(control.mp_iRedrawScope()),
      m_items(control, m_areas.timeLineAreaLeft, m_areas.rightMargin)
{
}

// The run-time frame in its order. A scroll repaints only the steps of its scope; the steps that
// place things on the time line wait for its range.
const std::vector<clsFramePainter::FrameStep> &clsFramePainter::mp_oSteps()
{
    // Built once and shared by every painter; the order of the entries is the paint order.
    static const std::vector<FrameStep> steps{
        {"mp_Draw", Always, false, &clsFramePainter::mp_ClearByScope},
        {"mp_CalculateTimeLineParams", Always, false, &clsFramePainter::mp_CalculateTimeLineParams},
        {"mp_DrawAllRowHeadingObjects", Whole | FixedColumn, true,
         &clsFramePainter::mp_DrawAllRowHeadingObjects},
        {"mp_DrawTheTimeLine", Whole | TimeLine, true, &clsFramePainter::mp_DrawTheTimeLine},
        {"mp_DrawAllRowObjects", Whole | Rows | FixedColumn, true,
         &clsFramePainter::mp_DrawAllRowObjects},
        {"mp_DrawAllTimeBlocks", Whole | Rows | TimeLine, true,
         &clsFramePainter::mp_DrawAllTimeBlocks},
        {"mp_Draw", Whole | Rows | TimeLine, true, &clsFramePainter::mp_DrawRowBackgrounds},
        {"mp_DrawOptionalVerticalGrid", Whole | Rows | TimeLine, true,
         &clsFramePainter::mp_DrawOptionalVerticalGrid},
        {"mp_DrawAllGanttItemObjects", Whole | Rows | TimeLine, true,
         &clsFramePainter::mp_DrawAllGanttItemObjects},
        {"mp_TLPaintMarker", Always, true, &clsFramePainter::mp_TLPaintMarker},
        {"mp_TLPaintCoreTimesMarker", Always, true, &clsFramePainter::mp_TLPaintCoreTimesMarker},
        {"mp_DrawTheDivider", Always, false, &clsFramePainter::mp_DrawTheDivider},
        {"mp_DrawControlBorder", Always, false, &clsFramePainter::mp_DrawControlBorder},
        // Inverted, so only over what the frame painted anew.
        {"mp_DrawFocusMark", Whole | Rows | TimeLine, false, &clsFramePainter::mp_DrawFocusMark},
    };
    return steps;
}

void clsFramePainter::mp_Draw()
{
    const unsigned scope = scopeBit(m_scope);
    for (const FrameStep &step : mp_oSteps()) {
        // If the time-line step failed before the mapping existed, every step that needs the range
        // is skipped instead of reading an empty axis.
        if (!(step.scopes & scope) || (step.needsRange && !m_axis))
            continue;
        mp_Step(step.source, [&] { (this->*step.draw)(); });
    }
}

void clsFramePainter::mp_FillRect(long x1, long y1, long x2, long y2, OLE_COLOR colour)
{
    m_graphics.DrawLine(x1, y1, x2, y2, LT_FILLED, colour, LDS_SOLID, 1, true);
}

// From y1 down to, not including, y2.
void clsFramePainter::mp_VerticalLine(long x, long y1, long y2, OLE_COLOR colour)
{
    m_graphics.DrawLine(x, y1, x, y2, LT_NORMAL, colour, LDS_SOLID, 1, true);
}
