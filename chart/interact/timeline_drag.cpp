#include "control/tavora_chart_ctl.h"

#include "interact/drag_rules.h"
#include "model/numeric_text.h"

#include <QScrollBar>

// Dragging the time-line heading sideways moves the visible span once, at the release; the time
// line does not follow the pointer in between. With the time-line scroll bar in use the bar alone
// scrolls the time line and the drag moves nothing.
void TavoraChartCtl::mp_DragTimeLine(DragMode mode, double X, double Y)
{
    switch (mode) {
    case DragMode::Press:
        emit TimeLineMouseDown(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
        mp_SetCursor(PointerShape::ScrollTimeLine);
        m_mouse.operation = MouseOperation::TimeLineDrag;
        m_mouse.dragStartX = double(roundToLong(X));
        return;
    case DragMode::Release: {
        // The date under the pointer in the frame the user saw.
        const DateTime position = mp_dtDateAt(X);
        if (!m_vsbHorizontal2->isEnabled()) {
            // The view's scale when views are in use, else the zoom level's: units per pixel.
            const TimeScale scale = mp_oActiveTimeScale();
            const long units = timeLineDragUnits(long(m_mouse.dragStartX), X, scale.pixelFactor);
            m_timeLineStart = mp_oMath().dtDateAdd(scale.zoomInterval, units, m_timeLineStart);
        }
        mp_SetCursor(PointerShape::Arrow);
        emit TimeLineMouseUp(position, float(X), float(Y), m_mouse.button);
        return;
    }
    case DragMode::Drag:
        return;
    }
}
