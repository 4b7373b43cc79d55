/*
 * Tests the feedback frame of pointer operations in two ways. The first calls the frame-drawing
 * method directly with each focus type and reads back the rectangle the graphics surface kept; the
 * second drives an add drag and compares whole window images.
 */
#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

using MouseFeedbackFrame = PointerTest;

// How each focus type fits the frame to the chart before it is drawn.
TEST_F(MouseFeedbackFrame, FocusTypesFitTheFrame)
{
    const long tl = ctl.mt_TimeLineLeft();
    const long tr = ctl.mt_TimeLineRight();
    const long divider = ctl.mt_AfterFixedColumnPosition();
    const struct {
        const char *what;
        long x1, x2;
        int type;
        // For the divider type the expected bottom depends on which side of the divider the frame
        // lies, not on the 100 passed in.
        long left, right, bottom;
    } cases[] = {
        {"normal: as given", 5, 900, FCT_NORMAL, 5, 900, 100},
        {"kept within the time line", tl - 30, tr + 30, FCT_KEEPLEFTRIGHTBOUNDS, tl, tr, 100},
        {"add to the right", tl - 5, tl + 40, FCT_ADD, tl, tl + 40, 100},
        {"add dragged to the left", tl + 40, tl + 10, FCT_ADD, tl + 10, tl + 40, 100},
        {"divider over the fixed column", divider - 3, divider - 1, FCT_VERTICALDIVIDER,
         divider - 3, divider - 1, ctl.mt_FixedColBottomMargin()},
        {"divider over the time area", divider + 3, divider + 5, FCT_VERTICALDIVIDER, divider + 3,
         divider + 5, ctl.mt_ClientAreaBottomMargin()},
    };
    const clsGraphics &surface = ctl.mp_oGraphics();
    for (const auto &c : cases) {
        ctl.mp_DrawMovingReversibleFrame(c.x1, 60, c.x2, 100, c.type);
        EXPECT_EQ(surface.FocusLeft(), c.left) << c.what;
        EXPECT_EQ(surface.FocusTop(), 60) << c.what;
        EXPECT_EQ(surface.FocusRight(), c.right) << c.what;
        EXPECT_EQ(surface.FocusBottom(), c.bottom) << c.what;
        // Each case draws onto a surface with no frame left over from the previous case.
        ctl.mp_oGraphics().EraseReversibleFrames();
    }
}

// The frame is drawn by inversion: a drag step shows it, the release takes it away.
TEST_F(MouseFeedbackFrame, DragStepsShowTheFrameTheReleaseRemovesIt)
{
    const QImage idle = ctl.mp_oWindowImage().copy();
    moveTo(point(100, 2));
    press(point(100, 2));
    moveTo(point(160, 2));
    EXPECT_NE(ctl.mp_oWindowImage(), idle);
    // Dragging left of the press point still shows a frame, as in the "add dragged to the left"
    // case.
    moveTo(point(40, 2));
    EXPECT_NE(ctl.mp_oWindowImage(), idle);
    // Cancelling erases the inverted frame, so the image matches idle before the release, and the
    // release then adds no item.
    ctl.CancelUIOperations();
    EXPECT_EQ(ctl.mp_oWindowImage(), idle);
    release(point(40, 2));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
}

} // namespace
