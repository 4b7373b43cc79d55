#include "control/tavora_chart_ctl.h"

// The inverted frame that shows where an operation would land. Each drag step erases the frame
// of the previous step before it draws its own.

void TavoraChartCtl::mp_DrawMovingReversibleFrame(long v_X1, long v_Y1, long v_X2, long v_Y2,
                                                  int v_yFocusType)
{
    clsGraphics &surface = mp_oGraphics();
    long left = v_X1;
    long right = v_X2;
    long bottom = v_Y2;
    switch (v_yFocusType) {
    case FCT_KEEPLEFTRIGHTBOUNDS:
        left = std::max(left, mt_TimeLineLeft());
        right = std::min(right, mt_TimeLineRight());
        break;
    case FCT_ADD:
        // A range dragged to the left: the frame runs from the pointer to the press.
        left = std::max(left, mt_TimeLineLeft());
        if (left > right) {
            right = left;
            left = v_X2;
        }
        break;
    case FCT_VERTICALDIVIDER:
        bottom = left < mt_AfterFixedColumnPosition() ? mt_FixedColBottomMargin()
                                                      : mt_ClientAreaBottomMargin();
        break;
    default:
        break;
    }
    surface.setFocusLeft(left);
    surface.setFocusTop(v_Y1);
    surface.setFocusRight(right);
    surface.setFocusBottom(bottom);
    surface.DrawReversibleFrameEx();
}

// Where a step finds no valid place, the frame stays where the last valid step drew it; before
// any frame was drawn there is none to show.
void TavoraChartCtl::mp_RedrawLastFrame()
{
    clsGraphics &surface = mp_oGraphics();
    if (surface.FocusLeft() == 0 && surface.FocusTop() == 0 && surface.FocusRight() == 0
        && surface.FocusBottom() == 0)
        return;
    surface.DrawReversibleFrameEx();
}
