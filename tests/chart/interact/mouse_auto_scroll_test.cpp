#include "pointer_fixture.h"

#include <QScrollBar>
#include <QSignalSpy>

namespace {

using namespace korvane::test;

constexpr DateTime OneHour = 1.0 / 24.0;

// A control whose auto-scroll timer the test ticks by hand.
class MouseAutoScroll : public PointerTest
{
protected:
    MouseAutoScroll()
    {
        auto manual = std::make_unique<ManualTimer>();
        timer = manual.get();
        ctl.mp_SetAutoScrollTimer(std::move(manual));
    }

    [[nodiscard]] QPoint beyondRightEdge(long rowIndex) const
    {
        return {int(ctl.mt_TimeLineRight()) + 2, point(0, rowIndex).y()};
    }

    ManualTimer *timer = nullptr;
};

// Past the right edge the time line moves on by the next coarser unit (an hour at one minute
// per pixel) at every step and every tick; back inside, the timer stops.
TEST_F(MouseAutoScroll, AddDraggedPastTheEdgeScrollsTheTimeLine)
{
    moveTo(point(500, 2));
    press(point(500, 2));
    moveTo(beyondRightEdge(2));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + OneHour);
    EXPECT_TRUE(timer->isActive());

    ctl.mp_AutoScrollTick();
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + 2 * OneHour);
    EXPECT_EQ(operation(), MouseOperation::AddingItem);

    const QPoint inside(int(ctl.mt_TimeLineRight()) - 10, point(0, 2).y());
    moveTo(inside);
    EXPECT_FALSE(timer->isActive());
    release(inside);
    EXPECT_FALSE(timer->isActive());

    ASSERT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_DOUBLE_EQ(item(1)->StartDate(), at(500));
    EXPECT_DOUBLE_EQ(item(1)->EndDate(), ctl.mp_dtGetDateFromXCoordinate(inside.x()));
}

// While the time line has its scroll bar, auto-scroll moves the bar; the bar's change is the
// operation's own and does not end it.
TEST_F(MouseAutoScroll, ThroughTheTimeLineScrollBarTheOperationGoesOn)
{
    ctl.setHorizontalScrollBarMax(10);
    ctl.setHorizontalScrollBarEnabled(true);
    layout();
    ASSERT_FALSE(ctl.vsbHorizontal2()->isHidden());
    recorder->clear();

    moveTo(point(500, 2));
    press(point(500, 2));
    moveTo(beyondRightEdge(2));

    EXPECT_EQ(ctl.HorizontalScrollBarValue(), 1);
    EXPECT_EQ(recorder->count("Scroll"), 1);
    EXPECT_EQ(operation(), MouseOperation::AddingItem);
    release(beyondRightEdge(2));
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
}

// Scrolling that the operation did not start (the host, the wheel, the keyboard) abandons it.
TEST_F(MouseAutoScroll, ForeignScrollingCancelsTheOperation)
{
    moveTo(point(100, 2));
    press(point(100, 2));
    moveTo(point(150, 2));
    ctl.setFirstVisibleRow(2);
    EXPECT_EQ(operation(), MouseOperation::Idle);
    release(point(150, 2));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
}

// Below the client area an item move scrolls the rows, one per step and per tick.
TEST_F(MouseAutoScroll, MoveBelowTheRowsScrollsThemDown)
{
    for (int i = 6; i <= 30; ++i)
        ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
    const long moved = addItem(2, 30, 90);
    ctl.setSelectedGanttItemIndex(moved);
    hover(point(60, 2));
    recorder->clear();

    press(point(60, 2));
    const QPoint below(point(60, 2).x(), int(ctl.mt_ClientAreaBottomMargin()) + 1);
    moveTo(below);
    EXPECT_EQ(ctl.FirstVisibleRow(), 2);
    EXPECT_EQ(recorder->count("Scroll"), 1);
    EXPECT_EQ(operation(), MouseOperation::MovingItem);
    EXPECT_TRUE(timer->isActive());

    ctl.mp_AutoScrollTick();
    EXPECT_EQ(ctl.FirstVisibleRow(), 3);
    release(below);
    EXPECT_FALSE(timer->isActive());
}

// A raised error cannot travel through Qt's event handling: it ends in the handler, after it
// was reported. An unknown CurrentLayer fails the conflict test at every step of an add, which
// then finds no conflict.
TEST_F(MouseAutoScroll, RaisedErrorsEndInTheEventHandler)
{
    ctl.setErrorReports(RE_RAISE);
    ctl.setCurrentLayer(QStringLiteral("no such layer"));
    EXPECT_NO_THROW(drag(point(100, 2), point(150, 2)));
    EXPECT_EQ(operation(), MouseOperation::Idle);

    ctl.setErrorReports(RE_RAISEEVENT);
    QSignalSpy errors(&ctl, &TavoraChartCtl::TavoraError);
    drag(point(200, 3), point(250, 3));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.front().at(0).value<long>(), 50000);
    EXPECT_EQ(errors.front().at(2).toString(),
              QStringLiteral("KorvaneGanttControl.mp_bDetectConflict"));
    EXPECT_EQ(ctl.GanttItems()->Count(), 2);
}

} // namespace
