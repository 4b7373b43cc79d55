/*
 * Tests the scroll-bar logic apart from any control. decideScrollBars turns sizes and flags into a
 * state for each bar, resolveScrollBar turns a state and a ScrollBarBehaviour into shown and
 * enabled flags, and verticalBarRect and timeLineBarRect place the bars. Each table case starts
 * from roomyControl and changes only the fields it names, so every expected result differs from
 * the baseline only through that change.
 */
#include "model/chart_types.h"
#include "render/scroll_bars.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A 600 x 400 control with the default areas (B 2, CT 57, time line from x 2) and three rows of
// 40 pixels: everything fits.
ScrollBarDecisionInputs roomyControl()
{
    ScrollBarDecisionInputs in;
    in.width = 600;
    in.height = 400;
    in.border = 2;
    in.clientTop = 57;
    in.timeLineAreaLeft = 2;
    in.rowCount = 3;
    // Three rows of 40 pixels give 120. With clientTop 57, a bar height of 16 and a border of 2,
    // the rows need 195 pixels, well under the height of 400.
    in.totalRowsHeight = 120;
    in.horizontalBarHeight = 16;
    return in;
}

// One row of the decision table: a change to the baseline inputs, the expected states of the
// time-line and vertical bars, and whether the rows show from the first one.
struct DecisionCase {
    const char *name;
    std::function<void(ScrollBarDecisionInputs &)> change;
    ScrollBarState timeLine;
    ScrollBarState vertical;
    bool showFromFirstRow;
};

} // namespace

TEST(GeometryScrollBars, DecisionTable)
{
    using S = ScrollBarState;
    // The room cases bracket the limit: 600 - (2 + 18) = 580 is the first timeLineAreaLeft that
    // leaves no room for the time-line bar, while 579 still does.
    const DecisionCase cases[] = {
        {"all rows fit: the vertical bar is not needed and rows start at the first",
         [](ScrollBarDecisionInputs &) {}, S::NotNeeded, S::NotNeeded, true},
        {"without rows there is nothing to show from",
         [](ScrollBarDecisionInputs &in) {
             in.rowCount = 0;
             in.totalRowsHeight = 0;
         },
         S::NotNeeded, S::NotNeeded, false},
        {"enabled time-line bar is needed",
         [](ScrollBarDecisionInputs &in) { in.timeLineBarEnabled = true; }, S::Needed,
         S::NotNeeded, true},
        {"rows taller than the client area need the vertical bar",
         [](ScrollBarDecisionInputs &in) { in.totalRowsHeight = 400; }, S::NotNeeded, S::Needed,
         false},
        // 120 + 57 + 16 + 2 = 195 pixels are needed for the rows to fit.
        {"exactly enough room counts as fitting",
         [](ScrollBarDecisionInputs &in) { in.height = 195; }, S::NotNeeded, S::NotNeeded, true},
        {"one pixel less does not",
         [](ScrollBarDecisionInputs &in) { in.height = 194; }, S::NotNeeded, S::Needed, false},
        {"a fixed column reaching the right edge leaves no room for the time-line bar, nor for "
         "the vertical one",
         [](ScrollBarDecisionInputs &in) {
             in.timeLineAreaLeft = 580;
             in.totalRowsHeight = 400;
         },
         S::NoRoom, S::NoRoom, false},
        {"time-line bar room limit: W - (B + 18) is too far right",
         [](ScrollBarDecisionInputs &in) { in.timeLineAreaLeft = 580; }, S::NoRoom, S::NotNeeded,
         true},
        {"one pixel further left is enough",
         [](ScrollBarDecisionInputs &in) { in.timeLineAreaLeft = 579; }, S::NotNeeded,
         S::NotNeeded, true},
        {"ScrollBarsVisible off (or printing, or design mode) hides everything",
         [](ScrollBarDecisionInputs &in) {
             in.barsAllowed = false;
             in.totalRowsHeight = 400;
         },
         S::NoRoom, S::NoRoom, false},
        {"a control no taller than the heading has no bars",
         [](ScrollBarDecisionInputs &in) { in.height = 57; }, S::NoRoom, S::NoRoom, false},
    };
    for (const DecisionCase &c : cases) {
        ScrollBarDecisionInputs in = roomyControl();
        c.change(in);
        const ScrollBarDecision d = decideScrollBars(in);
        // Every case expects no room for a fixed-column bar, whatever the change.
        EXPECT_EQ(d.fixedColumn, S::NoRoom) << c.name;
        EXPECT_EQ(d.timeLine, c.timeLine) << c.name;
        EXPECT_EQ(d.vertical, c.vertical) << c.name;
        EXPECT_EQ(d.showFromFirstRow, c.showFromFirstRow) << c.name;
    }
}

// A bar that is not needed follows ScrollBarBehaviour; needed bars are shown, bars without room
// are hidden whatever the behaviour.
TEST(GeometryScrollBars, ResolutionByBehaviour)
{
    using S = ScrollBarState;
    struct Case {
        S decided;
        long behaviour;
        bool shown;
        bool enabled;
    };
    // All three states are paired with both behaviours; only NotNeeded gives a different
    // appearance under SB_HIDE and SB_DISABLE.
    const Case cases[] = {
        {S::NotNeeded, SB_HIDE, false, false}, {S::NotNeeded, SB_DISABLE, true, false},
        {S::Needed, SB_HIDE, true, true},      {S::Needed, SB_DISABLE, true, true},
        {S::NoRoom, SB_HIDE, false, false},    {S::NoRoom, SB_DISABLE, false, false},
    };
    for (const Case &c : cases) {
        const ScrollBarAppearance a = resolveScrollBar(c.decided, c.behaviour);
        EXPECT_EQ(a.shown, c.shown) << int(c.decided) << " " << c.behaviour;
        EXPECT_EQ(a.enabled, c.enabled) << int(c.decided) << " " << c.behaviour;
    }
}

// With both bars shown they meet without overlapping: the time-line bar ends at the right
// margin, the vertical bar starts right after it and stops above the time-line bar.
TEST(GeometryScrollBars, PlacementOfBothBars)
{
    const long w = 600, h = 400, b = 2, barWidth = 17, barHeight = 16;
    // 600 - 2 - 1 - 17 = 580: the right margin moves left by the vertical bar's width.
    const long rightMargin = w - b - 1 - barWidth;
    const BarRect v = verticalBarRect(w, h, b, barWidth, barHeight);
    const BarRect t = timeLineBarRect(h, b, 133, rightMargin, barHeight);

    // Traced: the vertical bar spans x 581 to 598, and the time-line bar spans x 133 to 581 and y
    // 382 to 398, so the two bars share no pixel.
    EXPECT_EQ(v.x, rightMargin + 1);
    EXPECT_EQ(v.x + v.width, w - b);
    EXPECT_EQ(v.y, b);
    EXPECT_EQ(v.y + v.height, t.y);
    EXPECT_EQ(t.x, 133);
    EXPECT_EQ(t.x + t.width, v.x);
    EXPECT_EQ(t.y + t.height, h - b);

    // A bar height of 0 means no time-line bar lies beneath, so the vertical bar runs down to h -
    // b = 398.
    const BarRect alone = verticalBarRect(w, h, b, barWidth, 0);
    EXPECT_EQ(alone.y + alone.height, h - b);
}
