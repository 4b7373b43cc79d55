#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

using MouseSelect = PointerTest;

// Clicking an item that is not selected selects it; the click follows the release.
TEST_F(MouseSelect, ClickOnAnUnselectedItemSelectsIt)
{
    const long first = addItem(1, 30, 90);
    const long second = addItem(3, 30, 90);
    ctl.setSelectedGanttItemIndex(first);
    moveTo(point(60, 3));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemSelect);
    recorder->clear();

    press(point(60, 3));
    release(point(60, 3));

    EXPECT_EQ(ctl.SelectedGanttItemIndex(), second);
    EXPECT_EQ(mainEvents(), QStringList({"GanttItemMouseDown", "GanttItemSelected",
                                         "GanttItemMouseUp", "GanttItemClick"}));
    for (const char *name : {"GanttItemMouseDown", "GanttItemSelected", "GanttItemClick"})
        EXPECT_EQ(recorder->of(name).front().args.at(0).value<long>(), second) << name;
}

// The selected item reads as selected only from the second pointer position over it, and not
// at all once the selections were cleared or while editing is off.
TEST_F(MouseSelect, SelectedItemCountsFromTheSecondPositionOnly)
{
    const long index = addItem(2, 30, 90);
    ctl.setSelectedGanttItemIndex(index);
    moveTo(point(60, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemSelect);
    moveTo(point(61, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemMove);

    ctl.ClearSelections();
    moveTo(point(62, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemSelect);

    ctl.setSelectedGanttItemIndex(index);
    ctl.setAllowEdit(false);
    moveTo(point(63, 2));
    moveTo(point(64, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemSelect);
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
}

// With both snapping options on, selecting puts the item on the grid although it never moves.
TEST_F(MouseSelect, SelectingWithSnapRoundsTheDates)
{
    const long index = addItem(2, 7, 52);
    ctl.setSnapToGrid(true);
    drag(point(30, 2), point(30, 2));
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), index);
    EXPECT_NEAR(item(index)->StartDate(), at(0), 1e-9);
    EXPECT_NEAR(item(index)->EndDate(), at(45), 1e-9);
}

// A double click raises the click of the first release, then the double click, and no second
// click.
TEST_F(MouseSelect, DoubleClickOnAnItem)
{
    const long index = addItem(2, 30, 90);
    moveTo(point(60, 2));
    recorder->clear();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point(60, 2));

    EXPECT_EQ(mainEvents(), QStringList({"GanttItemMouseDown", "GanttItemSelected",
                                         "GanttItemMouseUp", "GanttItemClick",
                                         "GanttItemDblClick"}));
    EXPECT_EQ(recorder->of("GanttItemDblClick").front().args.at(0).value<long>(), index);
}

// The press dispatch follows the hover target: clicks where adding is not allowed and on a time
// line that may not scroll only tell the host.
TEST_F(MouseSelect, PressesThatOnlyTellTheHost)
{
    ctl.setAllowAdd(false);
    moveTo(point(40, 1));
    EXPECT_EQ(hoverTarget(), HoverTarget::ClientAreaNoAdd);
    recorder->clear();
    press(point(40, 1));
    release(point(40, 1));
    EXPECT_EQ(mainEvents(),
              QStringList({"ClientAreaMouseDown", "ClientAreaMouseUp", "ClientAreaClick"}));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);

    ctl.setAllowTimeLineScroll(false);
    const QPoint onTimeLine(point(40, 1).x(), int(ctl.mt_BottomHeadingArea()) - 5);
    moveTo(onTimeLine);
    EXPECT_EQ(hoverTarget(), HoverTarget::TimeLineFixed);
    recorder->clear();
    press(onTimeLine);
    release(onTimeLine);
    EXPECT_EQ(mainEvents(), QStringList({"TimeLineMouseDown", "TimeLineMouseUp", "TimeLineClick"}));
    EXPECT_DOUBLE_EQ(recorder->of("TimeLineClick").front().args.at(0).toDouble(), at(40));
}

} // namespace
