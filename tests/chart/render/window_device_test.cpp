/*
 * Tests the window image behind the control's graphics. The image follows the control's size and
 * keeps what it showed. A window paint copies it while frames are held back. A zero-size control
 * still gets a 1×1 image. The tests also cover how a new control's surface starts and how the
 * button style is passed on.
 */
#include "surface_fixture.h"

#include <QPixmap>

using namespace korvane::test;

namespace {

class WindowDevice : public SurfaceTest {};

} // namespace

TEST_F(WindowDevice, ImageFollowsTheControlsSizeAndKeepsWhatItShowed)
{
    g().DrawLine(3, 4, 6, 7, LT_FILLED, Red, LDS_SOLID, 1, true);
    // The red line through (5, 5) survives the resize. The new area at (90, 60) reads white.
    ctl.resize(100, 70);
    const QImage &image = ctl.mp_oWindowImage();
    EXPECT_EQ(image.size(), QSize(100, 70));
    EXPECT_EQ(at(5, 5), rgbOf(Red));
    EXPECT_EQ(at(90, 60), rgbOf(White));
    EXPECT_EQ(g().Width(), 100);
    EXPECT_EQ(g().Height(), 70);
}

// With painting held back, a window paint copies the image as it stands instead of a new frame.
TEST_F(WindowDevice, PaintingTheWindowCopiesTheImageToTheScreen)
{
    ctl.InitProperties();
    // Frames stay held back until holdFrames is destroyed at the end of the test.
    PaintSuppressor holdFrames(&ctl);
    g().DrawLine(10, 10, 20, 20, LT_FILLED, Blue, LDS_SOLID, 1, true);
    // grab() paints the widget, so the screen shows the blue line drawn directly on the image.
    const QImage screen = ctl.grab().toImage();
    ASSERT_EQ(screen.size(), QSize(SurfaceWidth, SurfaceHeight));
    EXPECT_EQ(screen.pixel(15, 15) & 0xFFFFFF, rgbOf(Blue));
    EXPECT_EQ(screen.pixel(25, 15) & 0xFFFFFF, rgbOf(White));
}

TEST(WindowDeviceOfEmptyControl, DrawingOnAControlWithoutSizeIsHarmless)
{
    TavoraChartCtl ctl;
    ctl.resize(0, 0);
    ctl.mp_oGraphics().DrawLine(0, 0, 10, 10, LT_FILLED, Red, LDS_SOLID, 1, true);
    ctl.mp_oGraphics().DrawHatch(0, 0, 10, 10, Red, FP_DARK, 5);
    // The image is kept at least 1×1, so the draws above have a surface.
    EXPECT_EQ(ctl.mp_oWindowImage().size(), QSize(1, 1));
}

TEST(WindowDeviceOfNewControl, SurfaceStartsUnredirectedWithAnEmptyFocusRectangle)
{
    TavoraChartCtl ctl;
    const clsGraphics &g = ctl.mp_oGraphics();
    EXPECT_FALSE(g.CustomPrinting());
    EXPECT_EQ(g.FocusLeft() | g.FocusTop() | g.FocusRight() | g.FocusBottom(), 0);
    EXPECT_EQ(g.ButtonStyle(), BT_NORMALWINDOWS);
}

TEST(WindowDeviceOfNewControl, ButtonStyleOfTheControlReachesTheSurface)
{
    TavoraChartCtl ctl;
    // The control's setter passes the style on to its graphics surface.
    ctl.setButtonStyle(BT_LIGHTWEIGHT);
    EXPECT_EQ(ctl.mp_oGraphics().ButtonStyle(), BT_LIGHTWEIGHT);
}
