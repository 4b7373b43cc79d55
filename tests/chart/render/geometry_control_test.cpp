#include "control/tavora_chart_ctl.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// 10:00 on 1 March 2024: on every notch boundary, so frames keep it as the time-line start.
constexpr DateTime TenOClock = 45352.0 + 10.0 / 24.0;

// An initialised control of 600 x 400 pixels with the default properties.
struct ChartFixture : ::testing::Test {
    ChartFixture()
    {
        ctl.resize(600, 400);
        ctl.InitProperties();
    }

    void addRows(int count)
    {
        for (int i = 1; i <= count; ++i)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
    }

    [[nodiscard]] const clsRow &row(long position) const { return *ctl.Rows()->mp_oAt(position); }

    TavoraChartCtl ctl;
};

} // namespace

using GeometryControl = ChartFixture;

// With the defaults the border is 2, the heading ends at 56 and the rows start at 57; without
// row headings at run time there is no fixed column and the time line starts at the border.
TEST_F(GeometryControl, DefaultAreasWithoutRowHeadings)
{
    EXPECT_EQ(ctl.mp_lBorderWidth(), 2);
    EXPECT_EQ(ctl.mt_BottomHeadingArea(), 56);
    EXPECT_EQ(ctl.mt_TopClientArea(), 57);
    EXPECT_EQ(ctl.HeadingAreaHeight(), 54);
    EXPECT_EQ(ctl.mt_BeforeFixedColumnPosition(), 0);
    EXPECT_EQ(ctl.mt_AfterFixedColumnPosition(), 2);
    EXPECT_EQ(ctl.mt_TimeLineLeft(), 4);
    EXPECT_EQ(ctl.mt_RightMargin(), 597);

    ctl.setButtonStyle(BT_LIGHTWEIGHT);
    EXPECT_EQ(ctl.mp_lBorderWidth(), 1);

    ctl.RowHeadings()->Add(QStringLiteral("Resource"), 100);
    EXPECT_EQ(ctl.mt_AfterFixedColumnPosition(), 1 + ctl.FixedColumnWidth() + 6);
}

TEST_F(GeometryControl, FixedColumnWidthIsReducedToTheHeadingsTotal)
{
    ctl.RowHeadings()->Add(QStringLiteral("Name"), 125);
    ctl.RowHeadings()->Add(QStringLiteral("Place"), 125);
    ctl.setFixedColumnWidth(100);
    EXPECT_EQ(ctl.FixedColumnWidth(), 100);

    QSignalSpy changed(&ctl, &TavoraChartCtl::PropertyChanged);
    ctl.setFixedColumnWidth(500);
    EXPECT_EQ(ctl.FixedColumnWidth(), 250);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("FixedColumnWidth"));

    // Widths up to 0 are ignored altogether.
    ctl.setFixedColumnWidth(0);
    ctl.setFixedColumnWidth(-20);
    EXPECT_EQ(ctl.FixedColumnWidth(), 250);
    EXPECT_EQ(changed.count(), 1);
}

// The setter clamps to the rows and scrolls even when the value stays.
TEST_F(GeometryControl, FirstVisibleRowIsClampedAndAlwaysScrolls)
{
    QSignalSpy scrolled(&ctl, &TavoraChartCtl::Scroll);
    ctl.setFirstVisibleRow(5);
    EXPECT_EQ(ctl.FirstVisibleRow(), 0) << "ignored without rows";
    EXPECT_EQ(scrolled.count(), 0);

    addRows(10);
    ctl.setFirstVisibleRow(0);
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    ctl.setFirstVisibleRow(99);
    EXPECT_EQ(ctl.FirstVisibleRow(), 10);
    ctl.setFirstVisibleRow(10);
    EXPECT_EQ(ctl.FirstVisibleRow(), 10);
    ASSERT_EQ(scrolled.count(), 3);
    EXPECT_EQ(scrolled.at(2).at(0).toInt(), 1);
    EXPECT_EQ(ctl.vsbVertical()->value(), 10);
    EXPECT_EQ(ctl.vsbVertical()->maximum(), 10);
}

// Three rows of 40 in a tall control all fit: the vertical bar is not needed and follows
// ScrollBarBehaviour.
TEST_F(GeometryControl, RowsThatFitAreAllVisible)
{
    addRows(3);
    ctl.Redraw();
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    EXPECT_EQ(ctl.LastVisibleRow(), 3);
    EXPECT_EQ(row(1).Top(), 57);
    EXPECT_EQ(row(1).Bottom(), 97);
    EXPECT_EQ(row(3).Top(), 139);
    EXPECT_EQ(ctl.mt_RowsBottom(), 179);
    EXPECT_TRUE(row(3).Visible());
    EXPECT_EQ(row(3).Left(), 2);
    EXPECT_TRUE(ctl.vsbVertical()->isHidden());

    ctl.setScrollBarBehaviour(SB_DISABLE);
    EXPECT_FALSE(ctl.vsbVertical()->isHidden());
    EXPECT_FALSE(ctl.vsbVertical()->isEnabled());
    EXPECT_EQ(ctl.mt_RightMargin(), 597 - ctl.vsbVertical()->width());
}

// Scrolling a long list lays out only the rows on screen; the rows that leave the view are
// parked above the surface or below the client area.
TEST_F(GeometryControl, ScrolledRowsAreParkedOutsideTheView)
{
    addRows(100);
    ctl.Redraw();
    EXPECT_EQ(ctl.LastVisibleRow(), 9); // tops 57 .. 385; row 9 reaches past 400
    ASSERT_FALSE(ctl.vsbVertical()->isHidden());
    EXPECT_TRUE(ctl.vsbVertical()->isEnabled());
    EXPECT_EQ(ctl.vsbVertical()->maximum(), 100);

    ctl.setFirstVisibleRow(50);
    EXPECT_EQ(ctl.FirstVisibleRow(), 50);
    EXPECT_EQ(ctl.LastVisibleRow(), 58);
    EXPECT_EQ(row(50).Top(), 57);
    EXPECT_TRUE(row(58).Visible());
    EXPECT_FALSE(row(1).Visible());
    EXPECT_EQ(row(1).Top(), -200);
    EXPECT_EQ(row(1).Bottom(), -160);
    EXPECT_FALSE(row(59).Visible());

    ctl.setFirstVisibleRow(1);
    const long clientBottom = ctl.mt_ClientAreaBottomMargin();
    EXPECT_FALSE(row(50).Visible());
    EXPECT_EQ(row(50).Top(), clientBottom + 200);
    EXPECT_EQ(row(50).Bottom(), clientBottom + 240);
    EXPECT_TRUE(row(1).Visible());
}

// Moving the vertical bar scrolls the rows, repaints and reports the scroll; ResetRows goes
// back to the first row.
TEST_F(GeometryControl, VerticalScrollBarChangeScrollsTheRows)
{
    addRows(100);
    ctl.Redraw();
    QSignalSpy scrolled(&ctl, &TavoraChartCtl::Scroll);
    ctl.vsbVertical()->setValue(20);
    EXPECT_EQ(ctl.FirstVisibleRow(), 20);
    EXPECT_EQ(row(20).Top(), 57);
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled.at(0).at(0).toInt(), 1);
    EXPECT_EQ(ctl.mp_iRedrawScope(), TavoraChartCtl::RedrawScopeWhole);

    ctl.ResetRows();
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    EXPECT_TRUE(row(1).Visible());
    EXPECT_EQ(scrolled.count(), 2);
}

// The time-line bar appears under the time line when it is enabled and shortens the client
// area; with ScrollBarsVisible off no bar is shown.
TEST_F(GeometryControl, TimeLineScrollBarPlacement)
{
    ctl.setHorizontalScrollBarEnabled(true);
    QScrollBar &bar = *ctl.vsbHorizontal2();
    ASSERT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.x(), ctl.mt_AfterFixedColumnPosition());
    EXPECT_EQ(bar.x() + bar.width() - 1, ctl.mt_RightMargin());
    EXPECT_EQ(bar.y() + bar.height(), 400 - 2);
    EXPECT_EQ(ctl.mt_ClientAreaBottomMargin(), 397 - bar.height());
    EXPECT_EQ(ctl.mt_FixedColBottomMargin(), 397);

    ctl.setScrollBarsVisible(false);
    ctl.Redraw();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(ctl.mt_ClientAreaBottomMargin(), 397);
}

// x of TimeLineStart is the time line's left at every zoom, and the date there is the start.
TEST_F(GeometryControl, TimeLineStartMapsToTheTimeLineLeftAtEveryZoom)
{
    ctl.RowHeadings()->Add(QStringLiteral("Resource"), 110);
    for (long zoom = 0; zoom <= 15; ++zoom) {
        ctl.setZoomFactor(zoom);
        ctl.PositionTimeLine(TenOClock + 0.37);
        const DateTime start = ctl.TimeLineStart();
        EXPECT_EQ(ctl.GetXCoordinateFromDate(start), ctl.mt_TimeLineLeft()) << zoom;
        EXPECT_DOUBLE_EQ(ctl.GetDateFromXCoordinate(ctl.mt_TimeLineLeft()), start) << zoom;
    }
}

TEST_F(GeometryControl, DatesAndPixelsAtOneMinutePerPixel)
{
    ctl.setZoomFactor(5);
    ctl.PositionTimeLine(TenOClock);
    const long left = ctl.mt_TimeLineLeft();
    EXPECT_EQ(ctl.GetXCoordinateFromDate(TenOClock + 90.0 / 1440.0), left + 90);
    EXPECT_EQ(ctl.GetXCoordinateFromDate(TenOClock - 30.0 / 1440.0), left - 30);
    EXPECT_NEAR(ctl.GetDateFromXCoordinate(left + 45), TenOClock + 45.0 / 1440.0, 1e-9);
}

// Snapping rounds the date under the nearest pixel to the grid (15 minutes by default), ties
// upwards; without SnapToGrid the position stays.
TEST_F(GeometryControl, SnappingToTheGrid)
{
    ctl.setZoomFactor(5);
    ctl.PositionTimeLine(TenOClock);
    const double left = double(ctl.mt_TimeLineLeft());
    EXPECT_DOUBLE_EQ(ctl.mp_fSnapX(left + 7.4), left + 7.4);

    ctl.setSnapToGrid(true);
    EXPECT_DOUBLE_EQ(ctl.mp_fSnapX(left + 7.4), left);
    EXPECT_DOUBLE_EQ(ctl.mp_fSnapX(left + 7.6), left + 15);
    EXPECT_DOUBLE_EQ(ctl.mp_fSnapX(left + 22.0), left + 15);
    EXPECT_DOUBLE_EQ(ctl.mp_fSnapX(left - 8.0), left - 15);
}

// The lookups by position and key answer only for what the last frame showed.
TEST_F(GeometryControl, RowAndHeadingLookups)
{
    ctl.RowHeadings()->Add(QStringLiteral("Name"), 60);
    ctl.RowHeadings()->Add(QStringLiteral("Place"), 50);
    addRows(20);
    ctl.setFirstVisibleRow(5);
    const long top = ctl.mt_TopClientArea();

    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(top), 5);
    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(top + 40), 5);
    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(top + 40.5), 0) << "between two rows";
    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(top + 41), 6);
    EXPECT_EQ(ctl.mp_lReturnRowIndexByPosition(top - 1), 0);

    EXPECT_EQ(ctl.ReturnRowIndexByKey(QStringLiteral("r6")), 6);
    EXPECT_EQ(ctl.ReturnRowIndexByKey(QStringLiteral("R2")), 0) << "scrolled out";
    EXPECT_EQ(ctl.ReturnRowIndexByKey(QStringLiteral("nobody")), 0);

    // Headings from the border: 2..62 and 62..112; the shared edge belongs to neither.
    EXPECT_EQ(ctl.mp_lReturnRowHeadingIndexByPosition(30), 1);
    EXPECT_EQ(ctl.mp_lReturnRowHeadingIndexByPosition(62), -1);
    EXPECT_EQ(ctl.mp_lReturnRowHeadingIndexByPosition(80), 2);
    EXPECT_EQ(ctl.mp_lReturnRowHeadingIndexByPosition(300), -1);
}

// Moving the enabled time-line bar places the next frame's start and reports one scroll; the
// HorizontalScrollBarValue setter reports its own scroll only once too.
TEST_F(GeometryControl, TimeLineScrollBarChangeMovesTheTimeLine)
{
    ctl.setHorizontalScrollBarStart(TenOClock);
    ctl.setHorizontalScrollBarInterval(QStringLiteral("h"));
    ctl.setHorizontalScrollBarMax(100);
    ctl.setHorizontalScrollBarEnabled(true);
    QSignalSpy scrolled(&ctl, &TavoraChartCtl::Scroll);

    ctl.vsbHorizontal2()->setValue(5);
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + 5.0 / 24.0);
    ASSERT_EQ(scrolled.count(), 1);
    EXPECT_EQ(scrolled.at(0).at(0).toInt(), 3);

    ctl.setHorizontalScrollBarValue(2);
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), TenOClock + 2.0 / 24.0);
    EXPECT_EQ(scrolled.count(), 2);
}

// A change of size repaints: the rows are laid out for the new height.
TEST_F(GeometryControl, ResizingLaysTheRowsOutAgain)
{
    addRows(100);
    ctl.show();
    ctl.Redraw();
    EXPECT_EQ(ctl.LastVisibleRow(), 9);
    ctl.resize(600, 200);
    EXPECT_EQ(ctl.LastVisibleRow(), 4); // tops 57, 98, 139, 180; row 4 reaches past 200
}
