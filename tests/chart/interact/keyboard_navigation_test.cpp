#include "interact/keyboard_navigation.h"

#include <gtest/gtest.h>

namespace {

// One row: item 4 at 9:00, items 2 and 7 both at 10:00 (in chart order), item 5 at 12:00.
const std::vector<KeyTarget> Row{{5, 1, 0.5}, {7, 1, 10.0 / 24}, {4, 1, 9.0 / 24}, {2, 1, 10.0 / 24}};

// Left and Right walk the row by start; equal starts keep the chart's order; the ends and an
// appointment not on the row go nowhere.
TEST(KeyboardNavigation, NeighbourOnTheRowByStart)
{
    struct Case {
        long current;
        int direction;
        long expected;
    };
    const Case cases[]{{4, 1, 2}, {2, 1, 7}, {7, 1, 5}, {5, 1, 0}, {5, -1, 7},
                       {2, -1, 4}, {4, -1, 0}, {9, 1, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(neighbourOnRow(Row, c.current, c.direction), c.expected)
            << c.current << " " << c.direction;
}

// Up and Down land on the start nearest to the selected one; of two starting together, the
// first in the chart.
TEST(KeyboardNavigation, NearestStartOnAnotherRow)
{
    struct Case {
        double hour;
        long expected;
    };
    const Case cases[]{{6, 4}, {9.4, 4}, {9.6, 2}, {10, 2}, {10.9, 2}, {11.5, 5}, {20, 5}};
    for (const Case &c : cases)
        EXPECT_EQ(nearestOnRow(Row, c.hour / 24), c.expected) << c.hour;
    EXPECT_EQ(nearestOnRow({}, 0.5), 0);
}

// Home and End: rows from the top, each from its earliest start.
TEST(KeyboardNavigation, FirstAndLastInReadingOrder)
{
    const std::vector<KeyTarget> view{{3, 2, 0.1}, {8, 1, 0.9}, {6, 2, 0.05}, {1, 3, 0.2}};
    EXPECT_EQ(firstInReadingOrder(view, false), 8);
    EXPECT_EQ(firstInReadingOrder(view, true), 1);
    EXPECT_EQ(firstInReadingOrder({}, true), 0);
}

} // namespace
