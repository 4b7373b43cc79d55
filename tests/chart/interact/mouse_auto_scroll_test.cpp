#include "pointer_fixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

namespace {

using namespace korvane::test;

constexpr DateTime OneHour = 1.0 / 24.0;

class MouseAutoScroll : public PointerTest
{
protected:
    [[nodiscard]] QPoint beyondRightEdge(long rowIndex, int by = 2) const
    {
        return {int(ctl.mt_TimeLineRight()) + by, point(0, rowIndex).y()};
    }

    // Whatever the control may have queued runs now; no timer of its own may be running.
    void letTimePass()
    {
        QCoreApplication::processEvents();
        for (const QTimer *timer : ctl.findChildren<QTimer *>())
            EXPECT_FALSE(timer->isActive()) << timer->objectName().toStdString();
    }
};

// Past the right edge the time line moves on by the next coarser unit (an hour at one minute
// per pixel) once per pointer movement; a pointer held still there scrolls nothing more.
TEST_F(MouseAutoScroll, AddPastTheEdgeScrollsOncePerMovementAndNeverByItself)
{
    moveTo(point(500, 2));
    press(point(500, 2));
    moveTo(beyondRightEdge(2));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + OneHour);
    letTimePass();
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + OneHour);

    moveTo(beyondRightEdge(2, 5));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + 2 * OneHour);
    EXPECT_EQ(operation(), MouseOperation::AddingItem);

    const QPoint inside(int(ctl.mt_TimeLineRight()) - 10, point(0, 2).y());
    moveTo(inside);
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + 2 * OneHour);
    release(inside);

    ASSERT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_DOUBLE_EQ(item(1)->StartDate(), at(500));
    EXPECT_DOUBLE_EQ(item(1)->EndDate(), ctl.mp_dtGetDateFromXCoordinate(inside.x()));
}

// A dragged item goes the same way: one step per movement past the right edge, none while the
// pointer is held still there.
TEST_F(MouseAutoScroll, MovePastTheEdgeScrollsOncePerMovementAndNeverByItself)
{
    const long moved = addItem(2, 30, 90);
    ctl.setSelectedGanttItemIndex(moved);
    hover(point(60, 2));
    press(point(60, 2));
    moveTo(point(80, 2));
    ASSERT_EQ(operation(), MouseOperation::MovingItem);

    for (int step = 1; step <= 2; ++step) {
        moveTo(beyondRightEdge(2, 2 + step));
        EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + step * OneHour) << step;
        letTimePass();
        EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + step * OneHour) << step;
        EXPECT_EQ(operation(), MouseOperation::MovingItem);
    }
    release(beyondRightEdge(2, 4));
}

// An add released outside the control ends where the last feedback frame was cut off by the
// time area's edge, on the time line the user last saw; the same holds for a stretch.
TEST_F(MouseAutoScroll, ReleasedOutsideTheControlCommitsOnlyWhatTheFrameShowed)
{
    const QPoint outside(ctl.width() + 40, point(0, 2).y());
    moveTo(point(500, 2));
    press(point(500, 2));
    moveTo(outside);
    letTimePass();
    release(outside);
    const DateTime shownEnd = ctl.mp_dtGetDateFromXCoordinate(ctl.mt_TimeLineRight());
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + OneHour);
    ASSERT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_DOUBLE_EQ(item(1)->StartDate(), at(500));
    EXPECT_DOUBLE_EQ(item(1)->EndDate(), shownEnd);

    // Stretching the new item's right end out of the control again.
    ctl.setSelectedGanttItemIndex(1);
    ctl.PositionTimeLine(TenOClock + 2 * OneHour);
    layout();
    const long edge = ctl.mp_lGetXCoordinateFromDate(item(1)->EndDate()) - 1;
    ASSERT_LT(edge, ctl.mt_TimeLineRight());
    hover({int(edge), point(0, 2).y()});
    ASSERT_EQ(hoverTarget(), HoverTarget::ItemStretchRight);
    drag({int(edge), point(0, 2).y()}, outside);
    EXPECT_DOUBLE_EQ(item(1)->EndDate(), ctl.mp_dtGetDateFromXCoordinate(ctl.mt_TimeLineRight()));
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

// Below the client area an item move scrolls the rows, one per pointer movement.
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
    letTimePass();
    EXPECT_EQ(ctl.FirstVisibleRow(), 2);

    moveTo(below + QPoint(0, 3));
    EXPECT_EQ(ctl.FirstVisibleRow(), 3);
    release(below + QPoint(0, 3));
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
