/*
 * Checks GradientFill on the fixture's surface: the colour of each column or row for horizontal
 * and vertical fills, which edges of the box get painted, and what empty boxes, reversed boxes or
 * an unknown mode draw. A plain test checks how gradientColor rounds an interpolated component.
 */
#include "render/gradient.h"
#include "surface_fixture.h"

using namespace korvane::test;

namespace {

class Gradient : public SurfaceTest
{
protected:
    // The surface is wide enough for a 0–255 horizontal fill plus the column past X2, and tall
    // enough for row 30 below the box.
    Gradient() { ctl.resize(300, 40); }
};

} // namespace

TEST_F(Gradient, HorizontalBlackToWhiteGivesColumnIItsGrey)
{
    // The box runs from column 0 to column 255, so column i is expected to be grey level i in
    // every component.
    g().GradientFill(0, 0, 255, 30, Black, White, GDT_HORIZONTAL);
    for (int i = 0; i <= 255; ++i) {
        // The mask keeps only the red, green and blue bits, so the value compares with at().
        const QRgb grey = qRgb(i, i, i) & 0xFFFFFF;
        ASSERT_EQ(at(i, 0), grey) << i;
        ASSERT_EQ(at(i, 29), grey) << i;
    }
    // A line from Y1 to Y2 leaves out Y2; nothing beyond X2.
    EXPECT_EQ(at(100, 30), rgbOf(White));
    EXPECT_EQ(at(256, 10), rgbOf(White));
}

TEST_F(Gradient, VerticalRunsDownTheRows)
{
    clear(Grey);
    g().GradientFill(10, 2, 20, 12, Red, Blue, GDT_VERTICAL);
    EXPECT_EQ(at(10, 2), rgbOf(Red));
    EXPECT_EQ(at(19, 12), rgbOf(Blue));
    EXPECT_EQ(at(20, 7), rgbOf(Grey));
    // Row 7 is step 5 of the 10 from row 2 to row 12. Red is 5·(0−255)/10+255 = 127.5 and blue is
    // 5·255/10 = 127.5, and both round to the even 128.
    EXPECT_EQ(at(15, 7), qRgb(128, 0, 128) & 0xFFFFFF);
}

// Components are i·(end − start)/n + start with halves to even.
TEST(GradientColor, RoundsHalvesToEven)
{
    struct Case {
        int start;
        int end;
        long i;
        long n;
        int expected;
    };
    // For {0,3,1,2}, 1.5 rounds to 2. For {0,5,1,2}, 2.5 rounds to 2. For {255,0,1,2}, 255−127.5 =
    // 127.5 rounds to 128. For {10,20,1,4}, 2.5+10 = 12.5 rounds to 12.
    const Case cases[] = {
        {0, 1, 1, 2, 0}, {0, 3, 1, 2, 2}, {0, 255, 0, 255, 0}, {255, 0, 1, 2, 128},
        {10, 20, 1, 4, 12}, {0, 5, 1, 2, 2}, {40, 40, 3, 7, 40},
    };
    for (const Case &c : cases) {
        // Only red varies; green and blue are 0 at both ends.
        const QColor color = gradientColor(QColor(c.start, 0, 0), QColor(c.end, 0, 0), c.i, c.n);
        EXPECT_EQ(color.red(), c.expected) << c.start << "→" << c.end << " " << c.i << "/" << c.n;
    }
}

TEST_F(Gradient, EmptyWidthDrawsTheStartColourAndReversedBoxesNothing)
{
    g().GradientFill(5, 5, 5, 10, Red, Blue, GDT_HORIZONTAL);
    EXPECT_EQ(at(5, 7), rgbOf(Red));
    clear(White);
    g().GradientFill(20, 5, 10, 10, Red, Blue, GDT_HORIZONTAL);
    g().GradientFill(5, 20, 10, 10, Red, Blue, GDT_VERTICAL);
    // Mode value 2 is expected to draw nothing, like the boxes with reversed corners.
    g().GradientFill(5, 5, 30, 30, Red, Blue, 2);
    EXPECT_TRUE(pixelsOtherThan(White).empty());
}
