/*
 * Checks the line, 3D edge, arrow, polygon and connector primitives of the fixture's graphics
 * object, against exact pixel sets or single probe points. outline builds the expected pixels of a
 * rectangle's border, and box builds those of the filled rectangle; both include the corners.
 */
#include "surface_fixture.h"

using namespace korvane::test;

namespace {

PixelSet outline(int x1, int y1, int x2, int y2)
{
    PixelSet pixels;
    // Each corner is inserted twice, and the set keeps one copy.
    for (int x = x1; x <= x2; ++x)
        pixels.insert({{x, y1}, {x, y2}});
    for (int y = y1; y <= y2; ++y)
        pixels.insert({{x1, y}, {x2, y}});
    return pixels;
}

PixelSet box(int x1, int y1, int x2, int y2)
{
    PixelSet pixels;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            pixels.insert({x, y});
    return pixels;
}

class Lines : public SurfaceTest {};

} // namespace

TEST_F(Lines, BorderCoversTheWholeOutlineWithAllFourCorners)
{
    // With the last argument true, the call draws with its own pen, here 1 pixel solid red.
    g().DrawLine(0, 0, 9, 4, LT_BORDER, Red, LDS_SOLID, 1, true);
    EXPECT_EQ(pixelsOf(Red), outline(0, 0, 9, 4));
}

// A segment covers its start and every pixel up to, not including, its end, in any direction
// (for other slopes the pixels between are the platform's).
TEST_F(Lines, NormalLineLeavesOutItsEndPoint)
{
    struct Case {
        QPoint from;
        QPoint to;
    };
    const Case cases[] = {
        {{2, 5}, {12, 5}}, {{12, 7}, {2, 7}},   {{20, 2}, {20, 12}},
        {{22, 12}, {22, 2}}, {{30, 2}, {40, 12}}, {{50, 12}, {40, 2}},
        {{30, 30}, {40, 20}}, {{50, 20}, {40, 30}},
    };
    for (const Case &c : cases) {
        clear(White);
        g().DrawLine(c.from.x(), c.from.y(), c.to.x(), c.to.y(), LT_NORMAL, Red, LDS_SOLID, 1, true);
        // Each component is the sign of the difference, −1, 0 or 1. The walk steps one pixel along
        // horizontals, verticals and 45° diagonals and stops before the end; for example, (50, 12)
        // to (40, 2) steps by (−1, −1).
        const QPoint step((c.to.x() > c.from.x()) - (c.to.x() < c.from.x()),
                          (c.to.y() > c.from.y()) - (c.to.y() < c.from.y()));
        PixelSet expected;
        for (QPoint p = c.from; p != c.to; p += step)
            expected.insert({p.x(), p.y()});
        EXPECT_EQ(pixelsOf(Red), expected) << c.from.x() << "," << c.from.y();
    }
    // These slopes are not 0, ±1 or vertical, so only the start being drawn and the end being left
    // out are checked.
    const Case steep[] = {{{10, 40}, {4, 30}}, {{30, 40}, {20, 35}}, {{40, 30}, {50, 44}}};
    for (const Case &c : steep) {
        clear(White);
        g().DrawLine(c.from.x(), c.from.y(), c.to.x(), c.to.y(), LT_NORMAL, Red, LDS_SOLID, 1, true);
        EXPECT_EQ(at(c.from.x(), c.from.y()), rgbOf(Red)) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(at(c.to.x(), c.to.y()), rgbOf(White)) << c.from.x() << "," << c.from.y();
    }
}

TEST_F(Lines, FilledRectangleCoversBothCornersInclusive)
{
    g().DrawLine(3, 4, 9, 8, LT_FILLED, Red, LDS_SOLID, 1, true);
    EXPECT_EQ(pixelsOf(Red), box(3, 4, 9, 8));
}

// Without pens of its own a call draws with the current pen, 1 pixel solid black, which a
// call with its own pen does not change.
TEST_F(Lines, WithoutCreatePensTheCurrentBlackPenOutlines)
{
    g().DrawLine(0, 0, 5, 5, LT_NORMAL, Blue, LDS_SOLID, 3, true);
    // The clear removes the first line, so only the second call's pixels are counted.
    clear(White);
    g().DrawLine(3, 4, 9, 8, LT_FILLED, Red, LDS_DASH, 4, false);
    EXPECT_EQ(pixelsOf(Black), outline(3, 4, 9, 8));
    // The second call uses the current pen: the black outline is 1 pixel wide, not dashed or 4
    // wide. The red fill covers only the inside, one pixel in from each edge.
    EXPECT_EQ(pixelsOf(Red), box(4, 5, 8, 7));
}

TEST_F(Lines, DottedLineLeavesGaps)
{
    g().DrawLine(0, 10, 40, 10, LT_NORMAL, Red, LDS_DOT, 1, true);
    const size_t drawn = pixelsOf(Red).size();
    // The bounds are loose: there must be some dots, and fewer than the 40 pixels a solid line
    // from 0 to before 40 would set.
    EXPECT_GT(drawn, 5u);
    EXPECT_LT(drawn, 40u);
}

// Pixel colours of a 3D edge over (5, 5)–(20, 15) filled in blue, by button style and edge type.
TEST_F(Lines, EdgeColoursFollowButtonStyleAndEdgeType)
{
    // The expected colour is whatever ConvertColor returns for this value, read when the test runs
    // rather than written out.
    const QRgb face = rgbOf(g().ConvertColor(0x8000000F));
    struct Probe {
        QPoint at;
        QRgb color;
    };
    struct Case {
        int buttonStyle;
        int edgeType;
        std::vector<Probe> probes;
    };
    // A normal edge has two rings, the outer on the box's edge and the inner one pixel in, and its
    // fill starts at (7, 7). A lightweight edge has one ring, so its fill already shows at (6, 6).
    // Edge type 7 is expected to be black at the corners and at (6, 6).
    const std::vector<Case> cases{
        {BT_NORMALWINDOWS, ET_RAISED,
         {{{5, 5}, 0xFFFFFF}, {{20, 5}, 0x404040}, {{5, 15}, 0x404040}, {{20, 15}, 0x404040},
          {{6, 6}, face}, {{19, 14}, 0x808080}, {{19, 6}, 0x808080}, {{7, 7}, rgbOf(Blue)},
          {{18, 13}, rgbOf(Blue)}}},
        {BT_NORMALWINDOWS, ET_SUNKEN,
         {{{5, 5}, 0x808080}, {{6, 6}, 0x404040}, {{19, 14}, face}, {{20, 15}, 0xEBEBEB},
          {{12, 10}, rgbOf(Blue)}}},
        {BT_LIGHTWEIGHT, ET_RAISED,
         {{{5, 5}, 0xFFFFFF}, {{20, 15}, 0x404040}, {{6, 6}, rgbOf(Blue)}, {{19, 14}, rgbOf(Blue)}}},
        {BT_LIGHTWEIGHT, ET_SUNKEN, {{{5, 5}, 0x808080}, {{20, 15}, 0xEBEBEB}, {{6, 6}, rgbOf(Blue)}}},
        {BT_NORMALWINDOWS, 7, {{{5, 5}, 0x000000}, {{6, 6}, 0x000000}, {{20, 15}, 0x000000}}},
    };
    for (const Case &c : cases) {
        clear(Grey);
        g().setButtonStyle(c.buttonStyle);
        g().DrawEdge(5, 5, 20, 15, Blue, c.edgeType, true);
        for (const Probe &probe : c.probes)
            EXPECT_EQ(at(probe.at.x(), probe.at.y()), probe.color)
                << "style " << c.buttonStyle << " edge " << c.edgeType << " at " << probe.at.x()
                << "," << probe.at.y();
    }
}

TEST_F(Lines, UnfilledEdgeLeavesTheInsideAlone)
{
    g().DrawEdge(5, 5, 20, 15, Blue, ET_RAISED, false);
    EXPECT_EQ(at(12, 10), rgbOf(White));
    EXPECT_TRUE(pixelsOf(Blue).empty());
}

TEST_F(Lines, ArrowsAreFilledTrianglesBesideTheirPoint)
{
    struct Case {
        int direction;
        QPoint tip;
        QPoint corner;
    };
    // Each arrow points at (20, 10) with size 4. The tip pixel is one step back from the point
    // against the arrow's direction, and the corner is four steps further back and four to the
    // side, while (20, 10) itself stays white.
    const Case cases[] = {
        {AWD_UP, {20, 11}, {16, 15}},
        {AWD_DOWN, {20, 9}, {24, 5}},
        {AWD_LEFT, {21, 10}, {25, 14}},
        {AWD_RIGHT, {19, 10}, {15, 6}},
    };
    for (const Case &c : cases) {
        clear(White);
        g().DrawArrow(20, 10, c.direction, 4, Red);
        EXPECT_EQ(at(c.tip.x(), c.tip.y()), rgbOf(Red)) << "tip " << c.direction;
        EXPECT_EQ(at(c.corner.x(), c.corner.y()), rgbOf(Red)) << c.direction;
        EXPECT_EQ(at(20, 10), rgbOf(White)) << c.direction;
    }
}

TEST_F(Lines, PolygonUsesOnlyTheFirstLenPointsThatExist)
{
    const std::vector<GRE_POINTTYPE> points{{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    // With only three points the shape is the triangle (2,2), (12,2), (12,12): (10, 4) lies inside
    // it and (4, 10) does not.
    g().DrawPolygon(Red, points, 3);
    EXPECT_EQ(at(10, 4), rgbOf(Red));
    EXPECT_EQ(at(4, 10), rgbOf(White));
    clear(White);
    // A length past the vector's four points uses all four, filling the square 2–12 inclusive.
    g().DrawPolygon(Red, points, 99);
    EXPECT_EQ(pixelsOf(Red), box(2, 2, 12, 12));
}

TEST_F(Lines, ConnectorRunsFromBoxToBoxWithItsArrowHead)
{
    // Box A is (2,2)–(10,8) and box B is (30,20)–(40,30). The straight connector leaves A at its
    // right middle, (10, 5), and ends with a head of size 3 at B's left middle, (30, 25).
    g().DrawConnectingLines(2, 2, 10, 8, 30, 20, 40, 30, PDS_STRAIGHTLINES, AH_END, 3, Red, 1,
                            LDS_SOLID);
    EXPECT_EQ(at(10, 5), rgbOf(Red));
    EXPECT_EQ(at(28, 25), rgbOf(Red)); // in the head just before B's left middle
    clear(White);
    g().DrawConnectingLines(2, 2, 10, 8, 30, 20, 40, 30, PDS_NORMAL, AH_NONE, 3, Red, 1, LDS_SOLID);
    // The normal style is expected to run right from A along row 5, down column 20, and right
    // again along row 25 into B.
    EXPECT_EQ(at(15, 5), rgbOf(Red));
    EXPECT_EQ(at(20, 12), rgbOf(Red));
    EXPECT_EQ(at(25, 25), rgbOf(Red));
}
