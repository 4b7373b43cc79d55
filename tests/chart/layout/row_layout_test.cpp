#include "layout/row_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::function<long(long)> heights(std::vector<long> h)
{
    return [h = std::move(h)](long index) { return h.at(std::size_t(index - 1)); };
}

std::function<long(long)> uniform(long height, long *calls = nullptr)
{
    return [height, calls](long) {
        if (calls)
            ++*calls;
        return height;
    };
}

} // namespace

TEST(GeometryRowLayout, NoRowsLeavesTheRowsBottomAtTheClientTop)
{
    const RowLayout l = layoutRows(0, 3, 57, 400, uniform(40));
    EXPECT_EQ(l.firstVisibleRow, 0);
    EXPECT_EQ(l.lastVisibleRow, 0);
    EXPECT_EQ(l.rowsBottom, 57);
    EXPECT_TRUE(l.visibleRows.empty());
}

// Each row starts one pixel under the previous row's bottom and is Height pixels tall.
TEST(GeometryRowLayout, RowsStackUnderTheClientTop)
{
    const RowLayout l = layoutRows(3, 1, 57, 400, heights({40, 10, 25}));
    ASSERT_EQ(l.visibleRows.size(), 3u);
    EXPECT_EQ(l.visibleRows[0].top, 57);
    EXPECT_EQ(l.visibleRows[0].bottom, 97);
    EXPECT_EQ(l.visibleRows[1].top, 98);
    EXPECT_EQ(l.visibleRows[1].bottom, 108);
    EXPECT_EQ(l.visibleRows[2].top, 109);
    EXPECT_EQ(l.visibleRows[2].bottom, 134);
    EXPECT_EQ(l.lastVisibleRow, 3);
    EXPECT_EQ(l.rowsBottom, 134);
}

// The loop stops at the first row that reaches the surface's bottom: a long list costs only
// what is on screen.
TEST(GeometryRowLayout, StopsAtTheFirstRowReachingTheBottom)
{
    long calls = 0;
    const RowLayout l = layoutRows(100000, 500, 57, 400, uniform(40, &calls));
    // Tops 57, 98, ... 344 (row 507) and 385 (row 508, bottom 425 >= 400).
    EXPECT_EQ(l.firstVisibleRow, 500);
    EXPECT_EQ(l.lastVisibleRow, 508);
    EXPECT_EQ(l.rowsBottom, 425);
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(l.visibleRows.front().index, 500);

    // A bottom exactly on the surface height also ends the loop.
    const RowLayout exact = layoutRows(10, 1, 0, 40, uniform(40));
    EXPECT_EQ(exact.lastVisibleRow, 1);
}

TEST(GeometryRowLayout, FirstVisibleRowIsBroughtIntoRange)
{
    EXPECT_EQ(layoutRows(10, 99, 57, 400, uniform(40)).firstVisibleRow, 10);
    EXPECT_EQ(layoutRows(10, 99, 57, 400, uniform(40)).lastVisibleRow, 10);
    EXPECT_EQ(layoutRows(10, 0, 57, 400, uniform(40)).firstVisibleRow, 1);
}

TEST(GeometryRowLayout, ParkedRowsKeepTheirHeightOutsideTheView)
{
    const ParkedRow above = parkedRow(true, 40, 397);
    EXPECT_EQ(above.top, -200);
    EXPECT_EQ(above.bottom, -160);
    const ParkedRow below = parkedRow(false, 25, 397);
    EXPECT_EQ(below.top, 597);
    EXPECT_EQ(below.bottom, 622);
}

// Headings 100, 50, 200 wide in a fixed column from x 2 to 126: the third starts at 152, past
// the fixed column, and is invisible at 0; the second is trimmed at the fixed column's right.
TEST(GeometryRowLayout, HeadingsRunLeftToRightAndAreTrimmedToTheFixedColumn)
{
    const auto p = layoutRowHeadings({100, 50, 200}, 2, 126, 0);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(p[0].visible);
    EXPECT_EQ(p[0].left, 2);
    EXPECT_EQ(p[0].right, 102);
    EXPECT_EQ(p[0].leftTrim, 2);
    EXPECT_EQ(p[0].rightTrim, 102);
    EXPECT_TRUE(p[1].visible);
    EXPECT_EQ(p[1].left, 102);
    EXPECT_EQ(p[1].right, 152);
    EXPECT_EQ(p[1].rightTrim, 126);
    EXPECT_FALSE(p[2].visible);
    EXPECT_EQ(p[2].left, 0);
    EXPECT_EQ(p[2].right, 0);

    // Scrolled sideways by 110: the first heading ends left of the margin.
    const auto scrolled = layoutRowHeadings({100, 50}, 2, 126, 110);
    EXPECT_FALSE(scrolled[0].visible);
    EXPECT_TRUE(scrolled[1].visible);
    EXPECT_EQ(scrolled[1].left, -8);
    EXPECT_EQ(scrolled[1].leftTrim, 2);
}
