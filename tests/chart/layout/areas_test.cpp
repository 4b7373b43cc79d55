/*
 * Checks computeControlAreas as a table. Each case starts from a fresh GeometryInputs sized 600 x
 * 400, applies its own change, and compares the whole ControlAreas result with eleven expected
 * values. A single equality covers every edge at once, so PrintTo labels the fields to show which
 * one differs.
 */
#include "model/chart_types.h"
#include "layout/geometry.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// googletest finds this overload and uses it to print a ControlAreas in a failing EXPECT_EQ; the
// labels follow the field order listed above the test.
void PrintTo(const ControlAreas &a, std::ostream *os)
{
    *os << "B " << a.border << " HB " << a.headingBottom << " CT " << a.clientTop << " FR "
        << a.fixedColumnRight << " TA " << a.timeLineAreaLeft << " RM " << a.rightMargin
        << " BM " << a.bottomMargin << " FB " << a.fixedColumnBottom << " CB " << a.clientBottom
        << " TL " << a.timeLineLeft << " TR " << a.timeLineRight;
}

namespace {

// One row of the table: a label for failures, a change to the default inputs, and the full
// expected result.
struct AreasCase {
    const char *name;
    std::function<void(GeometryInputs &)> change;
    ControlAreas expected;
};

} // namespace

// A 600 x 400 surface with the default properties and whatever each case changes. Expected:
// B, HB, CT, FR, TA, RM, bottom margin, fixed-column bottom, CB, TL, TR.
TEST(GeometryAreas, TableOfCases)
{
    // With the default time-line frame, TL lies two pixels inside TA and TR two inside RM (4 and
    // 595). A single frame narrows the gap to one pixel (3 and 596), and no frame to none (2 and
    // 597).
    const AreasCase cases[] = {
        {"defaults at run time without headings: time line from the border",
         [](GeometryInputs &) {}, {2, 56, 57, 0, 2, 597, 397, 397, 397, 4, 595}},
        {"two headings and a fixed column of 125",
         [](GeometryInputs &in) { in.hasRowHeadings = true; },
         {2, 56, 57, 126, 133, 597, 397, 397, 397, 135, 595}},
        {"design mode without headings shows a sample fixed column",
         [](GeometryInputs &in) { in.designMode = true; },
         {2, 56, 57, 126, 133, 597, 397, 397, 397, 135, 595}},
        {"3D border with the lightweight buttons is one pixel",
         [](GeometryInputs &in) { in.buttonStyle = 1; },
         {1, 55, 56, 0, 1, 598, 398, 398, 398, 3, 596}},
        {"single border", [](GeometryInputs &in) { in.borderStyle = TLB_SINGLE; },
         {1, 55, 56, 0, 1, 598, 398, 398, 398, 3, 596}},
        {"no border", [](GeometryInputs &in) { in.borderStyle = TLB_NONE; },
         {0, 54, 55, 0, 0, 599, 399, 399, 399, 2, 597}},
        {"all heading bands hidden: rows start under the border",
         [](GeometryInputs &in) {
             in.bands.showUpperStripe = in.bands.showLowerStripe = in.bands.showNotches = false;
         },
         {2, 2, 2, 0, 2, 597, 397, 397, 397, 4, 595}},
        {"only the notches shown", [](GeometryInputs &in) {
             // With only the notches left, the heading ends at 28, against 56 with all three
             // bands.
             in.bands.showUpperStripe = in.bands.showLowerStripe = false;
         },
         {2, 28, 29, 0, 2, 597, 397, 397, 397, 4, 595}},
        {"both scroll bars shown narrow the time line and the client area",
         [](GeometryInputs &in) {
             // The 17-pixel vertical bar pulls RM from 597 to 580 and TR from 595 to 578. The
             // 16-pixel bar raises only CB, from 397 to 381, while the bottom margin and the
             // fixed-column bottom stay at 397.
             in.verticalBarWidth = 17;
             in.timeLineBarHeight = 16;
         },
         {2, 56, 57, 0, 2, 580, 397, 397, 381, 4, 578}},
        {"single time-line frame", [](GeometryInputs &in) { in.timeLineAppearance = TLB_SINGLE; },
         {2, 56, 57, 0, 2, 597, 397, 397, 397, 3, 596}},
        {"no time-line frame", [](GeometryInputs &in) { in.timeLineAppearance = TLB_NONE; },
         {2, 56, 57, 0, 2, 597, 397, 397, 397, 2, 597}},
    };
    for (const AreasCase &c : cases) {
        GeometryInputs in;
        in.width = 600;
        in.height = 400;
        // Width and height are set first, so a case's change could still override them.
        c.change(in);
        EXPECT_EQ(computeControlAreas(in), c.expected) << c.name;
    }
}
