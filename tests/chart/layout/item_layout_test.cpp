#include "layout/item_layout.h"

#include <gtest/gtest.h>

namespace {

// A row 40 pixels high at y 100..140 on a time line from TA 133 to RM 500, showing the days
// 10 to 11; x values are given as the geometry would compute them.
ItemLayoutInputs onRow(DateTime start, DateTime end, long startX, long endX)
{
    ItemLayoutInputs in;
    in.startDate = start;
    in.endDate = end;
    in.timeLineStart = 10;
    in.timeLineEnd = 11;
    in.startX = startX;
    in.endX = endX;
    in.rowTop = 100;
    in.rowBottom = 140;
    in.timeLineAreaLeft = 133;
    in.rightMargin = 500;
    return in;
}

} // namespace

// Edges are cut 100 pixels beyond the time line; trims keep to the time line itself.
TEST(ItemLayout, EdgesAndTrims)
{
    const struct {
        long startX, endX;
        long left, right, leftTrim, rightTrim;
    } cases[] = {
        {200, 300, 200, 300, 200, 300},
        {-14000, 300, -100, 300, 133, 300},
        {100, 9000, 100, 600, 133, 500},
    };
    for (const auto &c : cases) {
        const ObjectGeometry g = layoutGanttItem(onRow(10.2, 10.5, c.startX, c.endX));
        EXPECT_TRUE(g.visible);
        EXPECT_EQ(g.left, c.left);
        EXPECT_EQ(g.right, c.right);
        EXPECT_EQ(g.leftTrim, c.leftTrim);
        EXPECT_EQ(g.rightTrim, c.rightTrim);
        EXPECT_EQ(g.top, 100);
        EXPECT_EQ(g.bottom, 139);
    }
}

// Visible only when the dates overlap the range, the row is on screen and the edges are in order.
TEST(ItemLayout, Visibility)
{
    ItemLayoutInputs before = onRow(9.0, 9.5, -900, -400);
    ItemLayoutInputs after = onRow(11.5, 12, 900, 1200);
    ItemLayoutInputs touching = onRow(9.0, 10.0, -900, 133);
    ItemLayoutInputs offScreen = onRow(10.2, 10.5, 200, 300);
    offScreen.rowTop.reset();
    ItemLayoutInputs reversed = onRow(10.5, 10.2, 300, 200);
    EXPECT_FALSE(layoutGanttItem(before).visible);
    EXPECT_FALSE(layoutGanttItem(after).visible);
    EXPECT_TRUE(layoutGanttItem(touching).visible);
    EXPECT_FALSE(layoutGanttItem(offScreen).visible);
    EXPECT_FALSE(layoutGanttItem(reversed).visible);
}

// Offset placement: the bottom offset counts from the item's own top, and the band must start
// strictly inside the row.
TEST(ItemLayout, OffsetPlacement)
{
    const struct {
        long offsetTop, offsetBottom;
        bool visible;
        long top, bottom;
    } cases[] = {
        {5, 10, true, 105, 115},
        {45, 10, false, 0, 0},
        {0, 10, false, 0, 0},
        {38, 10, true, 138, 148},
        {39, 10, false, 0, 0},
    };
    for (const auto &c : cases) {
        ItemLayoutInputs in = onRow(10.2, 10.5, 200, 300);
        in.placement = {true, c.offsetTop, c.offsetBottom};
        const ObjectGeometry g = layoutGanttItem(in);
        EXPECT_EQ(g.visible, c.visible) << c.offsetTop;
        if (c.visible) {
            EXPECT_EQ(g.top, c.top);
            EXPECT_EQ(g.bottom, c.bottom);
        }
    }
}
