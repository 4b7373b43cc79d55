#include "interact/tool_tip.h"

#include <gtest/gtest.h>

namespace {

// The coarse format is used at zoom levels 10 to 15 only, and never with views.
TEST(ToolTipFormat, CoarseFormatOnlyForLevelsTenToFifteenWithoutViews)
{
    const struct {
        bool useViews;
        long zoom;
        const char *expected;
    } cases[] = {
        {false, 0, "fine"}, {false, 9, "fine"}, {false, 10, "coarse"},
        {false, 15, "coarse"}, {true, 9, "fine"}, {true, 12, "fine"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toolTipDateFormat(c.useViews, c.zoom, "fine", "coarse"), c.expected)
            << c.useViews << " " << c.zoom;
}

// The label starts at the pointer unless it would run past the time line's right end; above
// an item it keeps one pixel of air but never leaves the control at the top.
TEST(ToolTipPlacement, LeftStaysInsideTheTimeLineAndTopInsideTheControl)
{
    EXPECT_EQ(toolTipLeft(100, 50, 400), 100);
    EXPECT_EQ(toolTipLeft(350, 50, 400), 350); // ends exactly on the right end
    EXPECT_EQ(toolTipLeft(351, 50, 400), 350);
    EXPECT_EQ(toolTipLeft(390, 50, 400), 350);

    EXPECT_EQ(toolTipTopWhileDragging(100), 80);
    EXPECT_EQ(toolTipTopOverItem(100, 15), 84);
    EXPECT_EQ(toolTipTopOverItem(16, 15), 0);
    EXPECT_EQ(toolTipTopOverItem(5, 15), 0);
}

} // namespace
