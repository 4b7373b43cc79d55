/*
 * Tests the dotted inverting frames drawn on the window image. DrawReversibleFrame remembers each
 * frame, so EraseReversibleFrames can invert it back. DrawFocusRectangle inverts without being
 * remembered. DrawReversibleFrameEx takes its bounds from the Focus properties, and
 * ResetFocusRectangle erases that frame and zeroes them. Images are compared as exact copies.
 */
#include "surface_fixture.h"

using namespace korvane::test;

namespace {

class Frames : public SurfaceTest
{
protected:
    // Something to invert that is not one colour.
    void paintScene()
    {
        g().GradientFill(0, 0, SurfaceWidth - 1, SurfaceHeight, Black, White, GDT_HORIZONTAL);
        g().DrawHatch(5, 5, 40, 30, Red, FP_DIAGONALCROSS, 3);
    }
};

// Every other pixel of the outline (both edges included), by absolute position.
PixelSet dottedOutline(int x1, int y1, int x2, int y2)
{
    PixelSet pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((x == x1 || x == x2 || y == y1 || y == y2) && (x + y) % 2 == 0)
                pixels.insert({x, y});
    return pixels;
}

} // namespace

TEST_F(Frames, FrameInvertsEveryOtherPixelOfItsOutline)
{
    g().DrawReversibleFrame(2, 2, 9, 6);
    // On the white surface an inverted pixel becomes black, so the black pixels are exactly the
    // inverted ones.
    EXPECT_EQ(pixelsOf(Black), dottedOutline(2, 2, 9, 6));
}

TEST_F(Frames, TwoFramesThenAnEraseLeaveTheImageAsItWas)
{
    paintScene();
    const QImage before = ctl.mp_oWindowImage().copy();
    g().DrawReversibleFrame(3, 3, 30, 20);
    // Each remembered frame is inverted once more by the erase, even where the two overlap.
    g().DrawReversibleFrame(30, 20, 10, 8); // overlapping, corners reversed
    EXPECT_NE(ctl.mp_oWindowImage(), before);
    g().EraseReversibleFrames();
    EXPECT_EQ(ctl.mp_oWindowImage(), before);
    // The list is empty now: another erase changes nothing.
    g().EraseReversibleFrames();
    EXPECT_EQ(ctl.mp_oWindowImage(), before);
}

TEST_F(Frames, FocusRectangleIsNotRememberedAndDrawingItTwiceRemovesIt)
{
    paintScene();
    const QImage before = ctl.mp_oWindowImage().copy();
    g().DrawFocusRectangle(4, 4, 20, 12);
    // The focus rectangle is not in the list, so the erase leaves it on the image.
    g().EraseReversibleFrames();
    EXPECT_NE(ctl.mp_oWindowImage(), before);
    g().DrawFocusRectangle(4, 4, 20, 12);
    EXPECT_EQ(ctl.mp_oWindowImage(), before);
}

TEST_F(Frames, FocusRectangleFrameIsErasedByReset)
{
    EXPECT_EQ(g().FocusRight(), 0);
    g().setFocusLeft(2);
    g().setFocusTop(3);
    g().setFocusRight(12);
    g().setFocusBottom(9);
    g().DrawReversibleFrameEx();
    EXPECT_EQ(pixelsOf(Black), dottedOutline(2, 3, 12, 9));
    g().ResetFocusRectangle();
    EXPECT_TRUE(pixelsOf(Black).empty());
    EXPECT_EQ(g().FocusLeft(), 0);
    EXPECT_EQ(g().FocusTop(), 0);
    EXPECT_EQ(g().FocusRight(), 0);
    EXPECT_EQ(g().FocusBottom(), 0);
}
