#include "rowops_fixture.h"

using korvane::test::EventRecorder;
using korvane::test::RowopsChart;

namespace {

// 10:00 on 1 March 2024.
constexpr DateTime TenOClock = 45352.0 + 10.0 / 24.0;
constexpr DateTime Minute = 1.0 / 1440.0;

struct RowopsTimeLine : RowopsChart {
    RowopsTimeLine()
    {
        addHeadings({100});
        addRows(3);
        ctl.setZoomFactor(6); // 5 minutes per pixel
        ctl.PositionTimeLine(TenOClock);
    }
    [[nodiscard]] QPoint inTimeLine(int x) const { return {x, 30}; }
};

} // namespace

// The time line does not follow the pointer; at the release it moves by the dragged pixels:
// 100 pixels to the left at 5 minutes per pixel bring the dates 500 minutes later into view.
TEST_F(RowopsTimeLine, DragMovesTheTimeLineAtTheRelease)
{
    DateTime startAtRelease = 0;
    QObject::connect(&ctl, &TavoraChartCtl::TimeLineMouseUp,
                     [&](DateTime, float, float, short) { startAtRelease = ctl.TimeLineStart(); });
    hover(inTimeLine(400));
    EXPECT_EQ(ctl.mp_oMouseState().hoverTarget, HoverTarget::TimeLineScroll);
    QTest::mousePress(&ctl, Qt::LeftButton, {}, inTimeLine(400));
    EXPECT_EQ(pointer(), PointerShape::ScrollTimeLine);
    QTest::mouseMove(&ctl, inTimeLine(300));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock);
    QTest::mouseRelease(&ctl, Qt::LeftButton, {}, inTimeLine(300));
    EXPECT_NEAR(startAtRelease, TenOClock + 500 * Minute, 1e-9);
    EXPECT_EQ(pointer(), PointerShape::Arrow);

    // To the right: earlier dates.
    ctl.PositionTimeLine(TenOClock);
    drag(inTimeLine(300), inTimeLine(312));
    EXPECT_NEAR(startAtRelease, TenOClock - 60 * Minute, 1e-9);
}

// While the time-line scroll bar is in use it alone scrolls the time line.
TEST_F(RowopsTimeLine, DragWithTheScrollBarInUseMovesNothing)
{
    ctl.setHorizontalScrollBarEnabled(true);
    ctl.Redraw();
    const DateTime start = ctl.TimeLineStart();
    EventRecorder events(ctl);
    drag(inTimeLine(400), inTimeLine(300));
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), start);
    EXPECT_EQ(events.count("TimeLineMouseDown"), 1);
    EXPECT_EQ(events.count("TimeLineMouseUp"), 1);
}
