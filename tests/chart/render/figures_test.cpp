#include "surface_fixture.h"

#include <optional>

using namespace korvane::test;

namespace {

class Figures : public SurfaceTest
{
protected:
    Figures() { clear(Grey); }
};

struct FigureCase {
    int figure;
    QPoint filled;
    QPoint outside;
    std::optional<QPoint> circleOnly; // inside the white circle, outside the polygon
    std::optional<QPoint> corner;     // the first corner, on the outline
};

} // namespace

// Each figure at X = 20, Y = 4 with dx = dy = 16: a pixel of its fill, one outside it, for the
// figures in a circle one of the white circle around them, and its first corner in the black
// outline of the current pen (the blue border colour never shows).
TEST_F(Figures, EachFigureCoversItsKeyPixels)
{
    const std::optional<QPoint> none;
    const FigureCase cases[] = {
        {FT_PROJECTUP, {20, 16}, {13, 6}, none, QPoint(20, 4)},
        {FT_PROJECTDOWN, {20, 8}, {13, 19}, none, QPoint(28, 4)},
        {FT_DIAMOND, {20, 12}, {13, 5}, none, QPoint(20, 4)},
        {FT_CIRCLEDIAMOND, {20, 12}, {13, 5}, QPoint(14, 12), QPoint(20, 8)},
        {FT_TRIANGLEUP, {20, 16}, {14, 8}, none, QPoint(20, 4)},
        {FT_TRIANGLEDOWN, {20, 8}, {14, 16}, none, QPoint(28, 4)},
        {FT_TRIANGLERIGHT, {24, 12}, {16, 12}, none, QPoint(20, 4)},
        {FT_TRIANGLELEFT, {16, 12}, {24, 12}, none, QPoint(20, 4)},
        {FT_CIRCLETRIANGLEUP, {20, 14}, {13, 5}, QPoint(14, 12), QPoint(20, 8)},
        {FT_CIRCLETRIANGLEDOWN, {20, 10}, {13, 5}, QPoint(14, 12), QPoint(16, 8)},
        {FT_ARROWUP, {20, 18}, {14, 18}, none, QPoint(20, 4)},
        {FT_ARROWDOWN, {20, 16}, {14, 6}, none, QPoint(16, 4)},
        {FT_CIRCLEARROWUP, {20, 14}, {13, 5}, QPoint(16, 14), QPoint(20, 8)},
        {FT_CIRCLEARROWDOWN, {20, 10}, {13, 5}, QPoint(16, 9), QPoint(18, 8)},
        {FT_SMALLPROJECTUP, {20, 18}, {20, 8}, none, QPoint(20, 12)},
        {FT_SMALLPROJECTDOWN, {20, 6}, {20, 16}, none, QPoint(24, 4)},
        {FT_RECTANGLE, {20, 12}, {16, 12}, none, QPoint(18, 4)},
        {FT_SQUARE, {20, 12}, {20, 6}, none, QPoint(16, 8)},
        {FT_CIRCLE, {20, 12}, {13, 5}, none, none},
    };
    for (const FigureCase &c : cases) {
        clear(Grey);
        g().DrawFigure(20, 4, 16, 16, c.figure, Blue, Red, LDS_DASH);
        EXPECT_EQ(at(c.filled.x(), c.filled.y()), rgbOf(Red)) << "figure " << c.figure;
        EXPECT_EQ(at(c.outside.x(), c.outside.y()), rgbOf(Grey)) << "figure " << c.figure;
        if (c.circleOnly) {
            EXPECT_EQ(at(c.circleOnly->x(), c.circleOnly->y()), rgbOf(White)) << "figure " << c.figure;
        }
        if (c.corner) {
            EXPECT_EQ(at(c.corner->x(), c.corner->y()), rgbOf(Black)) << "figure " << c.figure;
        }
        EXPECT_TRUE(pixelsOf(Blue).empty()) << "figure " << c.figure;
    }
}

TEST_F(Figures, UnknownFigureDrawsNothing)
{
    for (int figure : {0, 20, -1}) {
        g().DrawFigure(20, 4, 16, 16, figure, Blue, Red, LDS_SOLID);
        EXPECT_EQ(pixelsOtherThan(Grey), PixelSet{}) << figure;
    }
}

// dx = 11, dy = 8 draws as 12 by 9: the diamond's bottom corner lands on y = 13, its side corners
// on x = 14 and 26 at y = 8 (8.5 rounds to even).
TEST_F(Figures, OddWidthGrowsWidthAndHeightByOne)
{
    g().DrawFigure(20, 4, 11, 8, FT_DIAMOND, Blue, Red, LDS_SOLID);
    EXPECT_EQ(at(20, 13), rgbOf(Black));
    EXPECT_EQ(at(20, 14), rgbOf(Grey));
    EXPECT_EQ(at(26, 8), rgbOf(Black));
    EXPECT_EQ(at(27, 8), rgbOf(Grey));
    EXPECT_EQ(at(14, 8), rgbOf(Black));
}

// The square's top edge lies a quarter of the width below Y, its bottom at three quarters of
// the height.
TEST_F(Figures, SquareTopIsMeasuredInWidths)
{
    g().DrawFigure(20, 4, 16, 32, FT_SQUARE, Blue, Red, LDS_SOLID);
    EXPECT_EQ(at(20, 7), rgbOf(Grey));
    EXPECT_EQ(at(20, 8), rgbOf(Black));
    EXPECT_EQ(at(20, 10), rgbOf(Red));
    EXPECT_EQ(at(20, 28), rgbOf(Black));
    EXPECT_EQ(at(20, 29), rgbOf(Grey));
}
