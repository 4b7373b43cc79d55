#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

// Item 1 on row 2 from 10:30 to 11:30, selected, with the pointer resting on its body.
class MouseMove : public PointerTest
{
protected:
    MouseMove()
    {
        moved = addItem(2, 30, 90);
        ctl.setSelectedGanttItemIndex(moved);
        hover(point(60, 2));
        recorder->clear();
    }

    void expectUnchanged() const
    {
        EXPECT_DOUBLE_EQ(item(moved)->StartDate(), at(30));
        EXPECT_DOUBLE_EQ(item(moved)->EndDate(), at(90));
        EXPECT_EQ(item(moved)->RowKey(), QStringLiteral("R2"));
    }

    long moved = 0;
};

TEST_F(MouseMove, BodyOfTheSelectedItemOffersTheMove)
{
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemMove);
    EXPECT_EQ(cursorShape(), Qt::SizeAllCursor);
}

// Begin at the press, Move per step with the proposed dates, then End, Complete, Changed(1) and
// the button events; the item lands on the row under the pointer.
TEST_F(MouseMove, MovesInTimeAndAcrossRowsAndTellsEachStep)
{
    press(point(60, 2));
    EXPECT_EQ(operation(), MouseOperation::MovingItem);
    moveTo(point(70, 3));
    moveTo(point(80, 3));
    release(point(80, 3));

    EXPECT_DOUBLE_EQ(item(moved)->StartDate(), at(50));
    EXPECT_DOUBLE_EQ(item(moved)->EndDate(), at(110));
    EXPECT_EQ(item(moved)->RowKey(), QStringLiteral("R3"));
    EXPECT_EQ(mainEvents(),
              QStringList({"GanttItemMouseDown", "BeginGanttItemMove", "GanttItemMove",
                           "EndGanttItemMove", "CompleteGanttItemMove", "GanttItemChanged",
                           "GanttItemMouseUp", "GanttItemClick"}));

    const auto begin = recorder->of("BeginGanttItemMove").front().args;
    EXPECT_EQ(begin.at(0).value<E_GANTTMOVETYPE>(), GMT_MOVE);
    EXPECT_EQ(begin.at(1).value<long>(), 2);
    EXPECT_DOUBLE_EQ(begin.at(2).toDouble(), at(30));
    EXPECT_DOUBLE_EQ(begin.at(3).toDouble(), at(90));
    const auto steps = recorder->of("GanttItemMove");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.back().args.at(1).value<long>(), 3);
    EXPECT_DOUBLE_EQ(steps.back().args.at(2).toDouble(), at(50));
    EXPECT_DOUBLE_EQ(steps.back().args.at(3).toDouble(), at(110));
    const auto end = recorder->of("EndGanttItemMove").front().args;
    EXPECT_EQ(end.at(1).value<long>(), 3);
    const auto changed = recorder->of("GanttItemChanged").front().args;
    EXPECT_EQ(changed.at(0).value<long>(), moved);
    EXPECT_EQ(changed.at(1).value<long>(), long(CT_MOVED));
}

// A press on the selected item and a release without movement change nothing.
TEST_F(MouseMove, PressAndReleaseWithoutMovementOnlyClicks)
{
    press(point(60, 2));
    release(point(60, 2));

    expectUnchanged();
    EXPECT_EQ(mainEvents(), QStringList({"GanttItemMouseDown", "BeginGanttItemMove",
                                         "GanttItemMouseUp", "GanttItemClick"}));
}

// Onto a row where the item would overlap another: no-drop, and the release leaves the item.
TEST_F(MouseMove, OverlapOnAnotherRowShowsNoDropAndLeavesTheItem)
{
    addItem(3, 40, 100);
    press(point(60, 2));
    moveTo(point(60, 3));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(point(60, 3));

    expectUnchanged();
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 0);
    EXPECT_EQ(recorder->count("GanttItemMouseUp"), 1);
}

// An item bound to its row refuses every other row but moves freely along its own.
TEST_F(MouseMove, RestrictedToRowMovesOnlyAlongItsRow)
{
    item(moved)->setAllowedMovement(MT_RESTRICTEDTOROW);
    press(point(60, 2));
    moveTo(point(60, 4));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(point(60, 4));
    expectUnchanged();

    layout();
    hover(point(60, 2));
    drag(point(60, 2), point(100, 2));
    EXPECT_DOUBLE_EQ(item(moved)->StartDate(), at(70));
    EXPECT_EQ(item(moved)->RowKey(), QStringLiteral("R2"));
}

// A row that holds no items and a place outside the control are no places to drop.
TEST_F(MouseMove, NonContainerRowAndOutsideTheControlRefuseTheDrop)
{
    row(3)->setGanttItemContainer(false);
    press(point(60, 2));
    moveTo(point(60, 3));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    moveTo(point(70, 2));
    EXPECT_EQ(cursorShape(), Qt::SizeAllCursor);
    moveTo(QPoint(-20, point(70, 2).y()));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(QPoint(-20, point(70, 2).y()));
    expectUnchanged();
}

// With snapping, a move that ends where it began announces its end but changes nothing.
TEST_F(MouseMove, SnappedMoveEndingWhereItBeganChangesNothing)
{
    ctl.setSnapToGrid(true);
    press(point(60, 2));
    moveTo(point(80, 2));
    moveTo(point(62, 2));
    release(point(62, 2));

    expectUnchanged();
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 1);
    EXPECT_EQ(recorder->count("CompleteGanttItemMove"), 0);
    EXPECT_EQ(recorder->count("GanttItemChanged"), 0);
    EXPECT_EQ(recorder->count("GanttItemMouseUp"), 1);
}

// The start snaps to the grid and the end follows at the grabbed duration, although the end's
// own position would round to another length.
TEST_F(MouseMove, SnappedMoveKeepsTheGrabbedDuration)
{
    item(moved)->setStartDate(at(5));
    item(moved)->setEndDate(at(47));
    layout();
    ctl.setSnapToGrid(true);
    hover(point(20, 2));

    drag(point(20, 2), point(52, 2));

    EXPECT_DOUBLE_EQ(item(moved)->StartDate(), at(30));
    EXPECT_NEAR(item(moved)->EndDate(), at(72), 1e-9);
    const auto end = recorder->of("EndGanttItemMove").back().args;
    EXPECT_DOUBLE_EQ(end.at(2).toDouble(), item(moved)->StartDate());
    EXPECT_DOUBLE_EQ(end.at(3).toDouble(), item(moved)->EndDate());
}

// The host cancelling a step: the frame goes, the control is idle, later movement is ignored
// and the release commits nothing.
TEST_F(MouseMove, HostCancellingAStepAbandonsTheMove)
{
    const QImage before = ctl.mp_oWindowImage().copy();
    QObject::connect(&ctl, &TavoraChartCtl::GanttItemMove,
                     [](E_GANTTMOVETYPE, long, DateTime, DateTime, long, bool &Cancel) {
                         Cancel = true;
                     });
    press(point(60, 2));
    moveTo(point(80, 2));
    EXPECT_EQ(operation(), MouseOperation::Idle);
    EXPECT_EQ(ctl.mp_oWindowImage(), before);

    moveTo(point(90, 3));
    release(point(90, 3));
    expectUnchanged();
    EXPECT_EQ(mainEvents(),
              QStringList({"GanttItemMouseDown", "BeginGanttItemMove", "GanttItemMove"}));
    EXPECT_EQ(recorder->count("GanttItemMove"), 1);
}

// Cancelling at the begin or at the end leaves the item; a veto at the end still raises the
// button's release.
TEST_F(MouseMove, HostCancellingTheBeginOrTheEndLeavesTheItem)
{
    auto veto = QObject::connect(
        &ctl, &TavoraChartCtl::BeginGanttItemMove,
        [](E_GANTTMOVETYPE, long, DateTime, DateTime, long, bool &Cancel) { Cancel = true; });
    drag(point(60, 2), point(80, 2));
    expectUnchanged();
    EXPECT_EQ(recorder->count("GanttItemMove"), 0);
    QObject::disconnect(veto);

    layout();
    hover(point(60, 2));
    recorder->clear();
    QObject::connect(
        &ctl, &TavoraChartCtl::EndGanttItemMove,
        [](E_GANTTMOVETYPE, long, DateTime, DateTime, long, bool &Cancel) { Cancel = true; });
    drag(point(60, 2), point(80, 2));
    expectUnchanged();
    EXPECT_EQ(recorder->count("CompleteGanttItemMove"), 0);
    EXPECT_EQ(recorder->count("GanttItemMouseUp"), 1);
}

// A handler that removes the item mid-move ends the operation instead of touching a lost item.
TEST_F(MouseMove, ItemRemovedByTheHostEndsTheMove)
{
    QObject::connect(&ctl, &TavoraChartCtl::GanttItemMove,
                     [this](E_GANTTMOVETYPE, long, DateTime, DateTime, long Index, bool &) {
                         ctl.GanttItems()->Remove(QString::number(Index));
                     });
    drag(point(60, 2), point(80, 3));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(operation(), MouseOperation::Idle);
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 0);
}

} // namespace
