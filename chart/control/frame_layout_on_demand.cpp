#include "control/tavora_chart_ctl.h"

#include "layout/frame_layout.h"
#include "layout/placed_axis.h"
#include "model/edit_stamp.h"
#include "render/scroll_bars.h"

#include <QScrollBar>

#include <exception>

// The window's frame layout for the pointer. A frame hands over the layout it painted; when the
// control or the model changed since, the layout the next frame would paint is computed here
// without painting, so a press straight after a change finds what the change put under it.

FrameLayoutKey TavoraChartCtl::mp_oFrameLayoutKey() const
{
    return {mp_lSurfaceWidth(), mp_lSurfaceHeight(), FirstVisibleRow(), m_timeLineStart,
            long(m_vsbHorizontal1->value()), modelEditStamp()};
}

std::shared_ptr<const FrameLayout> TavoraChartCtl::mp_oFrameLayout() const
{
    const FrameLayoutKey key = mp_oFrameLayoutKey();
    if (m_frameLayout && !m_layoutStale && m_frameLayout->key == key)
        return m_frameLayout;
    try {
        auto layout = mp_oLayOutWindow();
        layout->key = key;
        m_frameLayout = std::move(layout);
        m_layoutStale = false;
    } catch (const std::exception &) {
        // What fails here (a date beyond the calendar) the next frame reports; until then the
        // pointer keeps the last layout, or finds nothing.
        if (!m_frameLayout)
            m_frameLayout = std::make_shared<FrameLayout>();
    }
    return m_frameLayout;
}

void TavoraChartCtl::mp_KeepFrameLayout(std::shared_ptr<FrameLayout> layout)
{
    // Keyed by the state the frame leaves behind: its range and first row are stored by now.
    layout->key = mp_oFrameLayoutKey();
    m_frameLayout = std::move(layout);
    m_layoutStale = false;
}

// What the next window frame lays out: the scroll bars it would show narrow the areas, the
// range follows from them, and the rows start again from the first when all of them fit.
std::shared_ptr<FrameLayout> TavoraChartCtl::mp_oLayOutWindow() const
{
    const ScrollBarDecision decision = mp_oDecideScrollBars();
    const long behaviour = ScrollBarBehaviour();
    const long extent = mp_lScrollBarExtent();
    GeometryInputs geometry = mp_oGeometryInputs();
    geometry.verticalBarWidth = resolveScrollBar(decision.vertical, behaviour).shown ? extent : 0;
    geometry.timeLineBarHeight = resolveScrollBar(decision.timeLine, behaviour).shown ? extent : 0;

    FrameLayoutInputs in;
    in.areas = computeControlAreas(geometry);
    const TimeLineRange range = mp_oTimeLineRange(in.areas.timeLineLeft, in.areas.timeLineRight);
    in.timeLineStart = range.start;
    in.timeLineEnd = range.end;
    in.surfaceHeight = mp_lSurfaceHeight();
    in.firstVisibleRow = decision.showFromFirstRow ? 1 : FirstVisibleRow();
    in.headingsOffset = m_vsbHorizontal1->value();
    const clsPlacedAxis axis(
        clsTimeAxis(m_math, mp_oActiveTimeScale(), range.start, in.areas.timeLineLeft),
        in.areas.rightMargin);
    return std::make_shared<FrameLayout>(layoutFrame(in, axis, m_model));
}
