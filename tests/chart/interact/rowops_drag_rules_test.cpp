#include "interact/drag_rules.h"

#include <gtest/gtest.h>

#include <optional>

// A row's bottom edge moves with the pointer; above the minimum the row keeps the minimum.
TEST(RowopsDragRules, RowHeight)
{
    struct Case {
        long height;
        long originY;
        double y;
        long expected;
    };
    const Case cases[] = {
        {40, 100, 130, 70},  // dragged down
        {40, 100, 85, 25},   // dragged up, still above the minimum
        {40, 100, 80, 20},   // exactly onto the minimum
        {40, 100, 79, 20},   // one pixel past it
        {40, 100, 10, 20},   // far above the row
        {40, 100, 100.5, 40}, // half a pixel rounds to even
        {40, 100, 101.5, 42},
    };
    for (const Case &c : cases)
        EXPECT_EQ(draggedRowHeight(c.height, c.originY, c.y, 20), c.expected) << c.y;
}

// The heading's width follows its right edge; the fixed column widens to a release beyond it and
// shrinks, with its scroll position reset, to headings narrower than it.
TEST(RowopsDragRules, HeadingWidth)
{
    struct Case {
        const char *what;
        HeadingWidthDrag drag;
        long width;
        long fixedColumn;
        bool reset;
    };
    // Two headings of 100 from x = 2 (the border) in a fixed column of 200: the first ends at 102.
    const auto first = [](double x) {
        return HeadingWidthDrag{x, 2, 200, 102, 100, 30, 100};
    };
    const Case cases[] = {
        {"wider", first(132), 130, 200, false},
        {"narrower shrinks the column", first(72), 70, 170, true},
        {"narrower than the minimum", first(20), 30, 130, true},
        {"left of the border", first(-50), 30, 130, true},
        {"unchanged", first(102), 100, 200, false},
        // The second heading dragged beyond the column to 320: without a border the column ends
        // at the release; behind a border of 2 the headings end 2 pixels short of it.
        {"beyond the column", {320, 0, 200, 200, 100, 30, 100}, 220, 320, false},
        {"beyond the column, border", {320, 2, 200, 202, 100, 30, 100}, 218, 318, true},
        // A release beyond the column that still leaves the headings narrower than it.
        {"beyond the column, headings narrower", {250.6, 2, 200, 400, 300, 30, 0}, 151, 151,
         true},
    };
    for (const Case &c : cases) {
        const HeadingWidthResult r = draggedHeadingWidth(c.drag);
        EXPECT_EQ(r.headingWidth, c.width) << c.what;
        EXPECT_EQ(r.fixedColumn.fixedColumnWidth, c.fixedColumn) << c.what;
        EXPECT_EQ(r.fixedColumn.resetScroll, c.reset) << c.what;
    }
}

// The divider keeps 10 pixels from either edge and never passes the headings' total width.
TEST(RowopsDragRules, Divider)
{
    struct Case {
        double x;
        long headings;
        long width;
        bool reset;
    };
    const long w = 600;
    const Case cases[] = {
        {5, 400, 10, false},       // near the left edge
        {-30, 400, 10, false},
        {597, 1000, w - 10, false}, // 3 pixels from the right edge
        {450, 400, 400, true},     // beyond the headings
        {5, 6, 6, true},           // headings narrower than the room kept at the edge
        {250.5, 400, 250, false},
    };
    for (const Case &c : cases) {
        const FixedColumnFit fit = draggedDivider(c.x, w, c.headings);
        EXPECT_EQ(fit.fixedColumnWidth, c.width) << c.x;
        EXPECT_EQ(fit.resetScroll, c.reset) << c.x;
    }
}

// 100 pixels to the left at 5 minutes per pixel: 500 minutes later; to the right: earlier.
TEST(RowopsDragRules, TimeLineShift)
{
    EXPECT_EQ(timeLineDragUnits(300, 200, 5), 500);
    EXPECT_EQ(timeLineDragUnits(300, 400, 5), -500);
    EXPECT_EQ(timeLineDragUnits(300, 300, 15), 0);
    EXPECT_EQ(timeLineDragUnits(300, 299.5, 1), 0); // half a unit rounds to even
    EXPECT_EQ(timeLineDragUnits(300, 298.5, 1), 2);
}

// Paging stops at the last page going down and at the first row (1, never 0) going up.
TEST(RowopsDragRules, Paging)
{
    EXPECT_EQ(pageDownValue(1, 5, 20), 6);
    EXPECT_EQ(pageDownValue(16, 5, 20), 20);
    EXPECT_EQ(pageDownValue(20, 5, 20), 20);
    EXPECT_EQ(pageUpValue(6, 5), 1);
    EXPECT_EQ(pageUpValue(7, 5), 2);
    EXPECT_EQ(pageUpValue(5, 5), 1);
    EXPECT_EQ(pageUpValue(1, 5), 1);
}

// Beyond either side of the fixed column the column scrolls 20 pixels per step, clamped to its
// range; over the column it stays.
TEST(RowopsDragRules, HeadingAutoScroll)
{
    const auto step = [](double x, int value) {
        return headingAutoScrollValue(x, 2, 200, value, 100);
    };
    EXPECT_EQ(step(1, 50), 30);
    EXPECT_EQ(step(1, 20), 0);
    EXPECT_EQ(step(201, 50), 70);
    EXPECT_EQ(step(201, 80), 100);
    EXPECT_EQ(step(201, 100), 100);
    EXPECT_EQ(step(2, 50), std::nullopt);
    EXPECT_EQ(step(200, 50), std::nullopt);
}
