#pragma once

#include "control/tavora_chart_ctl.h"
#include "layout/placed_axis.h"
#include "model/object_geometry.h"
#include "layout/geometry.h"
#include "render/graphics.h"
#include "render/item_painter.h"
#include "timescale/heading_stripes.h"

#include <QPainter>

#include <memory>
#include <optional>
#include <vector>

class clsGanttItem;
struct FrameLayout;

// One frame of the chart, painted in a fixed order of named steps: backgrounds, row headings,
// time-line heading, fixed column, time blocks, row backgrounds and grid, vertical grid, Gantt
// items, markers, divider, border and focus mark. Each step runs under its own error trap, so a failing step
// is reported and the frame goes on with the next one. The redraw scope leaves out the steps a
// scroll did not touch.
//
// The frame looks only at what is on screen: the rows from the first visible one down to the
// surface's bottom, and among their Gantt items those that overlap the visible range.
class clsFramePainter
{
public:
    explicit clsFramePainter(TavoraChartCtl &control);

    void mp_Draw();
    // The picture a form designer shows: the heading, a sample row heading and row value, the
    // divider and the border.
    void mp_DrawDesignMode();

private:
    struct FrameStep {
        const char *source; // the error source of the step
        unsigned scopes;    // bits of the redraw scopes that repaint it
        bool needsRange;    // whether it places things on the time line
        void (clsFramePainter::*draw)();
    };
    [[nodiscard]] static const std::vector<FrameStep> &mp_oSteps();

    // Runs one step under the control's trap for `source` ("mp_DrawTheDivider").
    template <typename Body>
    void mp_Step(const char *source, Body &&body);
    // The mapping of the frame, once the time-line range is known.
    void mp_SetAxis();
    // x of a date, held just outside the reach of any box when it lies far beyond the time line.
    [[nodiscard]] long mp_lX(DateTime date) const;

    // Layout (frame_layout.cpp)
    void mp_ClearByScope();
    void mp_CalculateTimeLineParams();
    void mp_LayoutTimeBlocks();
    void mp_PlaceGanttItems(const FrameLayout &layout);

    // Heading (frame_heading.cpp)
    [[nodiscard]] HeadingBands mp_oHeadingBands() const;
    void mp_DrawAllRowHeadingObjects();
    void mp_DrawTheTimeLine();
    void mp_DrawHeadingBackground();
    void mp_DrawStripeBand(long position);
    void mp_TLCalculateCustomStripes(long position, long top, long bottom);
    void mp_DrawNotches();

    // Fixed column and client area (frame_rows.cpp)
    void mp_DrawAllRowObjects();
    void mp_DrawRowValues(long rowIndex);
    void mp_DrawMergedRow(long rowIndex);
    void mp_DrawAllTimeBlocks();
    void mp_DrawRowBackgrounds();
    void mp_DrawOptionalVerticalGrid();
    void mp_PaintVerticalGridLine(DateTime date);
    void mp_DrawAllGanttItemObjects();

    // Markers, divider and border (frame_markers.cpp)
    void mp_TLPaintMarker();
    void mp_TLPaintCoreTimesMarker();
    void mp_DrawCoreTimeLines(DateTime day, bool stops);
    void mp_DrawTheDivider();
    void mp_DrawControlBorder();
    void mp_DrawFocusMark();

    // Design mode (frame_design.cpp)
    void mp_DrawDesignSample(long top, long bottom, const QString &text);

    // Clips to the visible rectangle of a box, lets the host draw it through its event, and
    // draws it in style unless the host did. Outside the print area neither happens.
    template <typename Raise>
    void mp_DrawBox(const ItemBox &box, long clipLeft, long clipTop, long clipRight,
                    long clipBottom, Raise &&raise);
    void mp_FillRect(long x1, long y1, long x2, long y2, OLE_COLOR colour);
    void mp_VerticalLine(long x, long y1, long y2, OLE_COLOR colour);

    TavoraChartCtl &m_control;
    clsGraphics &m_graphics;
    ControlAreas m_areas;
    int m_scope;
    clsItemPainter m_items;
    // The mapping and the layout of this frame, known once the time-line range is.
    std::optional<clsPlacedAxis> m_axis;
    std::shared_ptr<const FrameLayout> m_layout;
    // The Gantt items laid out visible in this frame, in collection order.
    std::vector<std::shared_ptr<clsGanttItem>> m_visibleItems;
};

template <typename Body>
void clsFramePainter::mp_Step(const char *source, Body &&body)
{
    m_control.mp_Trap(QString::fromLatin1(source), std::forward<Body>(body));
}

template <typename Raise>
void clsFramePainter::mp_DrawBox(const ItemBox &box, long clipLeft, long clipTop, long clipRight,
                                 long clipBottom, Raise &&raise)
{
    if (!m_graphics.RectangleIntersection(clipLeft, clipTop, clipRight, clipBottom))
        return;
    m_graphics.ClipRegion(clipLeft, clipTop, clipRight, clipBottom, true);
    bool customDraw = false;
    raise(customDraw, m_graphics.mp_lHdc());
    if (!customDraw)
        m_items.mp_DrawItem(box);
}
