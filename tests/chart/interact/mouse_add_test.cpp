#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

using MouseAdd = PointerTest;

// Dragging to the left adds the item from the release date to the press date, selects it and
// tells the host in the order of the gesture.
TEST_F(MouseAdd, DraggedToTheLeftStartsAtTheReleaseDate)
{
    moveTo(point(120, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemAdd);
    EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    recorder->clear();

    press(point(120, 2));
    EXPECT_EQ(operation(), MouseOperation::AddingItem);
    moveTo(point(90, 2));
    moveTo(point(60, 2));
    release(point(60, 2));

    ASSERT_EQ(ctl.GanttItems()->Count(), 1);
    const auto added = item(1);
    EXPECT_DOUBLE_EQ(added->StartDate(), at(60));
    EXPECT_DOUBLE_EQ(added->EndDate(), at(120));
    EXPECT_EQ(added->RowKey(), QStringLiteral("R2"));
    EXPECT_EQ(added->Caption(), QString());
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 1);
    EXPECT_EQ(mainEvents(), QStringList({"ClientAreaMouseDown", "ClientAreaMouseUp",
                                         "GanttItemAdded", "ClientAreaClick"}));
    EXPECT_EQ(recorder->of("GanttItemAdded").front().args.at(0).value<long>(), 1);
    // Every step told the host the range dragged so far, in the order press .. pointer.
    const auto steps = recorder->of("ToolTipAddingGanttItem");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_DOUBLE_EQ(steps.back().args.at(1).toDouble(), at(120));
    EXPECT_DOUBLE_EQ(steps.back().args.at(2).toDouble(), at(60));
    EXPECT_EQ(operation(), MouseOperation::Idle);
}

// A press and release at one snapped point adds nothing and clears the selection, but the host
// still hears of the release and the click.
TEST_F(MouseAdd, PressAndReleaseAtOneSnappedPointAddsNothing)
{
    const long existing = addItem(1, 0, 30);
    ctl.setSelectedGanttItemIndex(existing);
    ctl.setSnapToGrid(true);
    recorder->clear();

    drag(point(61, 3), point(64, 3)); // both snap to 11:00 on the 15-minute grid

    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 0);
    EXPECT_EQ(mainEvents(),
              QStringList({"ClientAreaMouseDown", "ClientAreaMouseUp", "ClientAreaClick"}));
    // The events carry the pointer as it was, not as it snapped.
    const auto up = recorder->of("ClientAreaMouseUp").front();
    EXPECT_FLOAT_EQ(up.args.at(1).toFloat(), float(point(64, 3).x()));
}

// Over another item of the row the pointer shows no-drop and the release adds nothing; a range
// dragged to the left that ends on a neighbour's end only touches it and is added.
TEST_F(MouseAdd, ConflictingRangeIsRefusedTouchingRangeIsAdded)
{
    addItem(2, 60, 120);

    moveTo(point(150, 2));
    press(point(150, 2));
    moveTo(point(100, 2));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(point(100, 2));
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);

    drag(point(150, 2), point(120, 2));
    ASSERT_EQ(ctl.GanttItems()->Count(), 2);
    EXPECT_DOUBLE_EQ(item(2)->StartDate(), at(120));
    EXPECT_DOUBLE_EQ(item(2)->EndDate(), at(150));
}

// Rows that hold no items refuse an add only while conflicts are detected.
TEST_F(MouseAdd, NonContainerRowTakesItemsOnlyWithoutConflictDetection)
{
    row(4)->setGanttItemContainer(false);

    drag(point(10, 4), point(40, 4));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);

    ctl.setDetectConflicts(false);
    drag(point(10, 4), point(40, 4));
    ASSERT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_EQ(item(1)->RowKey(), QStringLiteral("R4"));
}

// In milestone mode the gesture adds nothing: the host hears of it and adds what it likes.
TEST_F(MouseAdd, MilestoneModeOnlyTellsTheHost)
{
    ctl.setAddMode(AT_MILESTONEADD);
    moveTo(point(30, 1));
    EXPECT_EQ(hoverTarget(), HoverTarget::MilestoneAdd);
    recorder->clear();

    drag(point(30, 1), point(80, 1));

    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(mainEvents(),
              QStringList({"ClientAreaMouseDown", "ClientAreaMouseUp", "ClientAreaClick"}));
}

} // namespace
