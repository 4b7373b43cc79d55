/*
 * Checks DrawHatch pixel by pixel against closed-form rules. Each rule says whether a pattern at
 * spacing factor f sets pixel (x, y) of a box, and expectedPixels gathers every pixel any rule
 * accepts over an area, to compare with the red pixels the fixture reports. Corners are sorted
 * before the rules run, so a box with reversed corners is expected to hatch like its ordered form.
 * Other tests cover a hand-counted checkerboard, a box far larger than the clip, and patterns or
 * factors that must draw nothing.
 */
#include "surface_fixture.h"

#include <functional>

using namespace korvane::test;

namespace {

class Hatch : public SurfaceTest {};

long mod(long value, long m)
{
    // C++ % keeps the dividend's sign: −7 % 5 is −2. Adding m and reducing again gives 3, so
    // diagonals and dots keep one phase across negative coordinates.
    return ((value % m) + m) % m;
}

struct Box {
    long x1, y1, x2, y2;
};

using Rule = std::function<bool(const Box &, long f, long x, long y)>;

// The pixels a pattern sets, in closed form.
bool upward(const Box &b, long f, long x, long y)
{
    // Upward diagonals are where x + y is a multiple of f. They cover columns X1 up to but not
    // including X2, and rows after Y1 through Y2.
    return x >= b.x1 && x < b.x2 && y > b.y1 && y <= b.y2 && mod(x + y, f) == 0;
}

bool downward(const Box &b, long f, long x, long y)
{
    return x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2 && mod(y - x, f) == 0;
}

bool horizontal(const Box &b, long f, long x, long y)
{
    // Lines fall at Y1 + f, Y1 + 2f and so on. Row Y1 is itself a multiple, but y > y1 leaves it
    // out.
    return x >= b.x1 && x < b.x2 && y > b.y1 && y <= b.y2 && mod(y - b.y1, f) == 0;
}

bool vertical(const Box &b, long f, long x, long y)
{
    // Lines fall at X1 + f, X1 + 2f and so on through X2. They cover rows Y1 up to but not
    // including Y2.
    return y >= b.y1 && y < b.y2 && x > b.x1 && x <= b.x2 && mod(x - b.x1, f) == 0;
}

bool insideRows(const Box &b, long y)
{
    // Dot patterns use only the rows strictly between the box's top and bottom.
    return y > b.y1 && y < b.y2;
}

bool light(const Box &b, long, long x, long y)
{
    // Light sets one pixel in four in each row: X1 + 1, X1 + 5 and so on in even rows, and X1 + 3,
    // X1 + 7 and so on in odd rows.
    return insideRows(b, y) && x > b.x1 && x < b.x2 && mod(x - b.x1 - ((y & 1) ? 3 : 1), 4) == 0;
}

bool medium(const Box &b, long, long x, long y)
{
    // Medium sets every other column, starting at X1 + 1 in even rows and X1 + 2 in odd rows,
    // which makes a checkerboard.
    return insideRows(b, y) && x > b.x1 && x < b.x2 && mod(x - b.x1 - ((y & 1) ? 2 : 1), 2) == 0;
}

bool dark(const Box &b, long, long x, long y)
{
    if (!insideRows(b, y) || x >= b.x2)
        return false;
    if (y & 1)
        return x >= b.x1 && mod(x - b.x1 - 3, 4) != 3;
    return x > b.x1 && mod(x - b.x1 - 1, 4) != 3;
}

PixelSet expectedPixels(const Box &b, long f, const std::vector<Rule> &rules, const QRect &area)
{
    PixelSet pixels;
    // Only the given area is visited, so a huge box costs no more than its clip. A pixel set by
    // both rules of a cross appears once in the set.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (const Rule &rule : rules)
                if (rule(b, f, x, y))
                    pixels.insert({x, y});
    return pixels;
}

} // namespace

TEST_F(Hatch, MediumSetsExactlyItsCheckerboardPixels)
{
    // Box 0–4 gives rows 1–3. Odd rows 1 and 3 get x = 2, and even row 2 gets x = 1 and 3.
    g().DrawHatch(0, 0, 4, 4, Red, FP_MEDIUM, 5);
    EXPECT_EQ(pixelsOf(Red), (PixelSet{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
}

TEST_F(Hatch, HorizontalLinesStartOneFactorBelowTheTop)
{
    // Rows 15 and 20 are Y1 + 5 and Y1 + 10. Row 10 and anything past Y2 = 21 stay empty, and the
    // columns run from 2 to 29.
    g().DrawHatch(2, 10, 30, 21, Red, FP_HORIZONTALLINE, 5);
    PixelSet expected;
    for (int x = 2; x < 30; ++x)
        expected.insert({{x, 15}, {x, 20}});
    EXPECT_EQ(pixelsOf(Red), expected);
}

// Every pattern over boxes with odd and even, negative and reversed corners, against the
// closed form of its pixels: lines at multiples of the factor from the box's corner, diagonals
// at absolute multiples, dots by absolute row parity.
TEST_F(Hatch, PatternsSetTheirClosedFormPixels)
{
    struct Case {
        int pattern;
        std::vector<Rule> rules;
    };
    const std::vector<Case> patterns{
        {FP_HORIZONTALLINE, {horizontal}},
        {FP_VERTICALLINE, {vertical}},
        {FP_CROSS, {horizontal, vertical}},
        {FP_UPWARDDIAGONAL, {upward}},
        {FP_DOWNWARDDIAGONAL, {downward}},
        {FP_DIAGONALCROSS, {upward, downward}},
        {FP_LIGHT, {light}},
        {FP_MEDIUM, {medium}},
        {FP_DARK, {dark}},
    };
    // The boxes have odd and even corners. One reaches into negative coordinates, and the last has
    // both corners reversed.
    const Box boxes[] = {{2, 3, 40, 30}, {3, 5, 20, 14}, {-7, -5, 20, 25}, {50, 40, 31, 17}};
    const QRect surface(0, 0, SurfaceWidth, SurfaceHeight);
    for (const Case &c : patterns) {
        for (const Box &b : boxes) {
            for (long f : {4L, 5L}) {
                clear(White);
                g().DrawHatch(b.x1, b.y1, b.x2, b.y2, Red, c.pattern, f);
                // The rules assume x1 ≤ x2 and y1 ≤ y2, so the expectation uses sorted corners
                // while DrawHatch gets them as given.
                const Box ordered{std::min(b.x1, b.x2), std::min(b.y1, b.y2),
                                  std::max(b.x1, b.x2), std::max(b.y1, b.y2)};
                EXPECT_EQ(pixelsOf(Red), expectedPixels(ordered, f, c.rules, surface))
                    << "pattern " << c.pattern << " box " << b.x1 << "," << b.y1 << " f " << f;
            }
        }
    }
}

// A box far larger than the clip is drawn only where it shows, with the same pixels there.
TEST_F(Hatch, HugeBoxIsHatchedInsideTheClipOnly)
{
    const Box huge{-100000, -100000, 500000, 400000};
    // A QRect built from two points includes both, so right() and bottom() are 30 and the expected
    // pixels cover columns and rows 10 to 30.
    const QRect clip(QPoint(10, 10), QPoint(30, 30));
    for (int pattern : {FP_DIAGONALCROSS, FP_CROSS, FP_DARK}) {
        clear(White);
        g().ClipRegion(clip.left(), clip.top(), clip.right(), clip.bottom(), false);
        g().DrawHatch(huge.x1, huge.y1, huge.x2, huge.y2, Red, pattern, 6);
        const std::vector<Rule> rules = pattern == FP_DIAGONALCROSS ? std::vector<Rule>{upward, downward}
                                      : pattern == FP_CROSS         ? std::vector<Rule>{horizontal, vertical}
                                                                    : std::vector<Rule>{dark};
        EXPECT_EQ(pixelsOf(Red), expectedPixels(huge, 6, rules, clip)) << "pattern " << pattern;
    }
}

TEST_F(Hatch, FillsAndBadFactorsDrawNothing)
{
    // Solid, transparent and gradient are not hatch patterns, and 99 matches no pattern. None of
    // these may leave red pixels.
    for (int pattern : {int(FP_SOLID), int(FP_TRANSPARENT), int(FP_GRADIENT), 99})
        g().DrawHatch(2, 2, 30, 30, Red, pattern, 5);
    // A damaged style's factor of 0 or below must not hang the frame.
    for (long f : {0L, -3L})
        for (int pattern : {FP_HORIZONTALLINE, FP_VERTICALLINE, FP_UPWARDDIAGONAL, FP_DOWNWARDDIAGONAL})
            g().DrawHatch(2, 2, 30, 30, Red, pattern, f);
    EXPECT_TRUE(pixelsOf(Red).empty());
}
