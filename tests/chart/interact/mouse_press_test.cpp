#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

// Item 1 on row 2 from 10:30 to 11:30, not selected.
class MousePress : public PointerTest
{
protected:
    MousePress() { index = addItem(2, 30, 90); }

    long index = 0;
};

// A click selects the item; pressing again at once, with no movement between, grabs the item
// the click selected and moves it.
TEST_F(MousePress, PressRightAfterTheSelectingClickMovesTheItem)
{
    moveTo(point(60, 2));
    press(point(60, 2));
    release(point(60, 2));
    ASSERT_EQ(ctl.SelectedGanttItemIndex(), index);
    recorder->clear();

    press(point(60, 2));
    EXPECT_EQ(operation(), MouseOperation::MovingItem);
    moveTo(point(80, 3));
    release(point(80, 3));

    EXPECT_DOUBLE_EQ(item(index)->StartDate(), at(50));
    EXPECT_DOUBLE_EQ(item(index)->EndDate(), at(110));
    EXPECT_EQ(item(index)->RowKey(), QStringLiteral("R3"));
    EXPECT_EQ(mainEvents(),
              QStringList({"GanttItemMouseDown", "BeginGanttItemMove", "GanttItemMove",
                           "EndGanttItemMove", "CompleteGanttItemMove", "GanttItemChanged",
                           "GanttItemMouseUp", "GanttItemClick"}));
}

// The press reads the place under itself: after the selecting click an edge stretches, and a
// right button press raises the item's click with that button.
TEST_F(MousePress, PressFindsWhatLiesUnderItself)
{
    moveTo(point(89, 2));
    press(point(89, 2));
    release(point(89, 2));
    press(point(89, 2));
    EXPECT_EQ(operation(), MouseOperation::StretchingRight);
    moveTo(point(120, 2));
    release(point(120, 2));
    EXPECT_DOUBLE_EQ(item(index)->EndDate(), at(120));

    ctl.ClearSelections();
    layout();
    moveTo(point(60, 2));
    press(point(60, 2));
    release(point(60, 2));
    recorder->clear();
    press(point(60, 2), Qt::RightButton);
    release(point(60, 2), Qt::RightButton);
    const auto clicks = recorder->of("GanttItemClick");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front().args.at(0).value<long>(), index);
    EXPECT_EQ(clicks.front().args.at(3).value<short>(), short(MB_RIGHT));
}

// A narrower fixed column shifts the time area under the resting pointer: the press finds what
// the new frame put there, the empty row beyond the item, not the item it rested on before.
TEST_F(MousePress, PressAfterTheChartChangedUnderThePointer)
{
    ctl.setSelectedGanttItemIndex(index);
    hover(point(60, 2));
    ASSERT_EQ(hoverTarget(), HoverTarget::ItemMove);
    const QPoint rested = point(60, 2);
    ctl.setFixedColumnWidth(40);

    press(rested);
    EXPECT_EQ(operation(), MouseOperation::AddingItem);
    release(rested);
    EXPECT_DOUBLE_EQ(item(index)->StartDate(), at(30));
}

} // namespace
