#include "control/tavora_chart_ctl.h"

#include "interact/drag_rules.h"
#include "model/numeric_text.h"
#include "model/row_headings.h"

// Dragging the divider between the fixed column and the time area sets the fixed column's
// width. No events: the host learns of the new width through PropertyChanged.
void TavoraChartCtl::mp_DragMoveDivider(DragMode mode, double X, double Y)
{
    Q_UNUSED(Y);
    switch (mode) {
    case DragMode::Press:
        m_mouse.operation = MouseOperation::DividerDrag;
        return;
    case DragMode::Drag:
        mp_oGraphics().EraseReversibleFrames();
        // The frame reaches down to the bottom of the column or of the client area.
        mp_DrawMovingReversibleFrame(roundToLong(X), 0, roundToLong(X) + 2, 0,
                                     FCT_VERTICALDIVIDER);
        return;
    case DragMode::Release:
        mp_ApplyFixedColumnFit(draggedDivider(X, width(), RowHeadings()->mp_lTotalWidth()));
        mp_oGraphics().EraseReversibleFrames();
        return;
    }
}
