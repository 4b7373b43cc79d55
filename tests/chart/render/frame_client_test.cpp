#include "frame_fixture.h"

#include "model/coretimes.h"
#include "model/time_blocks.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace korvane::test;

namespace {

constexpr long FR = 126;
constexpr long TA = 133;
constexpr long TL = 135;
constexpr long CT = 57;
constexpr long RM = 637;
constexpr OLE_COLOR Green = 0x00FF00;

class FrameClient : public FrameTest
{
protected:
    FrameClient()
    {
        addRows(3);
        addFlatStyle(QStringLiteral("Bar"), Blue, Red);
    }
};

} // namespace

// The divider's six columns in the 3D look of normal buttons, top to bottom of the control.
TEST_F(FrameClient, DividerColumns)
{
    frame();
    const QRgb face = ctl.palette().color(QPalette::Button).rgb() & 0xFFFFFF;
    const QRgb expected[] = {face, rgbOf(White), face, face, 0x404040, 0x424142};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(int(FR) + 1 + i, 150), expected[i]) << i;
}

// Rows of 40 pixels, each bottom one pixel below the last: row 1 ends at CT + 40.
TEST_F(FrameClient, HorizontalGridLineAtTheRowBottom)
{
    ctl.setGridLinesColor(Green);
    frame();
    const auto row = ctl.Rows()->mp_oAt(1);
    ASSERT_EQ(row->Bottom(), CT + 40);
    EXPECT_EQ(at(TA, row->Bottom()), rgbOf(Green));
    EXPECT_EQ(at(RM - 1, row->Bottom()), rgbOf(Green));
    EXPECT_NE(at(300, row->Bottom() - 1), rgbOf(Green));
}

// A bar from 09:00 to 10:00 lies from TL + 60 to TL + 120 on its row, one pixel short of the
// row's bottom; fill, border and caption box at those pixels.
TEST_F(FrameClient, BarAtThePixelsTheGeometryGives)
{
    const auto item = addItem(QStringLiteral("R2"), 60, 60, QStringLiteral("Bar"));
    frame();
    const auto row = ctl.Rows()->mp_oAt(2);
    ASSERT_TRUE(item->Visible());
    EXPECT_EQ(item->Left(), TL + 60);
    EXPECT_EQ(item->Right(), TL + 120);
    EXPECT_EQ(item->Top(), row->Top());
    EXPECT_EQ(item->Bottom(), row->Bottom() - 1);
    EXPECT_EQ(at(TL + 90, (item->Top() + item->Bottom()) / 2), rgbOf(Blue));
    EXPECT_EQ(at(TL + 60, item->Top() + 5), rgbOf(Red));
    EXPECT_EQ(at(TL + 120, item->Top() + 5), rgbOf(Red));
    EXPECT_EQ(at(TL + 121, item->Top() + 5), rgbOf(White));
}

// Rows are found by key without regard to letter case: an item whose RowKey spells its row's
// key in other letters is drawn on that row and found under the pointer, while the conflict
// test keeps comparing the keys exactly.
TEST_F(FrameClient, AnItemWhoseRowKeyDiffersOnlyInCaseIsDrawn)
{
    const auto item = addItem(QStringLiteral("r2"), 60, 60, QStringLiteral("Bar"));
    frame();
    ASSERT_TRUE(item->Visible());
    EXPECT_EQ(item->Top(), ctl.Rows()->mp_oAt(2)->Top());
    EXPECT_EQ(at(TL + 90, (item->Top() + item->Bottom()) / 2), rgbOf(Blue));
    ASSERT_TRUE(ctl.mp_oHitTester().mp_bOverGanttItem(double(TL + 90), double(item->Top() + 5)));
    EXPECT_EQ(ctl.mp_oHitTester().ItemUnderPointer(), 1);
    EXPECT_TRUE(ctl.InConflict(start + 1.5 / 24, start + 1.6 / 24, QStringLiteral("r2")));
    EXPECT_FALSE(ctl.InConflict(start + 1.5 / 24, start + 1.6 / 24, QStringLiteral("R2")));
}

TEST_F(FrameClient, CaptionIsDrawnInsideTheBar)
{
    ctl.Styles()->Item(QStringLiteral("Bar"))->setCaptionVisible(true);
    ctl.Styles()->Item(QStringLiteral("Bar"))->setForeColor(White);
    const auto item = addItem(QStringLiteral("R1"), 60, 120, QStringLiteral("Bar"));
    frame();
    bool ink = false;
    for (long x = item->Left() + 1; x < item->Right(); ++x)
        for (long y = item->Top() + 1; y < item->Bottom(); ++y)
            ink = ink || at(int(x), int(y)) != rgbOf(Blue);
    EXPECT_TRUE(ink);
    EXPECT_EQ(at(int(item->Right()) + 3, int(item->Top()) + 20), rgbOf(White));
}

// An item from before the time line is cut at the time-line area's left; the divider stays.
TEST_F(FrameClient, ItemPartlyLeftOfTheTimeLineIsTrimmed)
{
    const auto item = addItem(QStringLiteral("R1"), -600, 660, QStringLiteral("Bar"));
    frame();
    ASSERT_TRUE(item->Visible());
    EXPECT_EQ(item->Left(), -100);
    EXPECT_EQ(item->LeftTrim(), TA);
    const long y = item->Top() + 10;
    EXPECT_EQ(at(TA, y), rgbOf(Blue));
    EXPECT_EQ(at(TA - 1, y), 0x424142u);
}

// Overlapping items are painted in collection order: the later one is on top.
TEST_F(FrameClient, LaterItemsArePaintedOverEarlierOnes)
{
    addFlatStyle(QStringLiteral("Top"), Green, Green);
    addItem(QStringLiteral("R1"), 60, 60, QStringLiteral("Bar"));
    addItem(QStringLiteral("R1"), 90, 60, QStringLiteral("Top"));
    frame();
    EXPECT_EQ(at(TL + 100, CT + 20), rgbOf(Green));
}

// Items that leave the view lose their geometry, so no hit test finds them.
TEST_F(FrameClient, ItemsLeavingTheViewAreReset)
{
    const auto item = addItem(QStringLiteral("R3"), 60, 60, QStringLiteral("Bar"));
    frame();
    ASSERT_TRUE(item->Visible());
    ctl.PositionTimeLine(start + 2);
    EXPECT_FALSE(item->Visible());
    EXPECT_EQ(item->Left(), 0);
    ctl.PositionTimeLine(start);
    ASSERT_TRUE(item->Visible());
    item->setRowKey(QStringLiteral("R1"));
    ctl.Rows()->Remove(QStringLiteral("R1"));
    frame();
    EXPECT_FALSE(item->Visible());
}

// The host that draws an item itself gets the clip on the item's visible rectangle.
TEST_F(FrameClient, CustomDrawnItemIsLeftToTheHost)
{
    const auto item = addItem(QStringLiteral("R1"), 60, 60, QStringLiteral("Bar"));
    std::vector<long> announced;
    QObject::connect(&ctl, &TavoraChartCtl::GanttItemDraw,
                     [&](bool &customDraw, long index, QPainter *hdc) {
                         announced.push_back(index);
                         customDraw = true;
                         hdc->fillRect(QRect(0, 0, Width, Height), QColor(0, 255, 0));
                     });
    frame();
    EXPECT_EQ(announced, std::vector<long>{1});
    EXPECT_TRUE(pixelsOf(Blue).empty());
    const PixelSet green = pixelsOf(Green);
    ASSERT_FALSE(green.empty());
    for (const auto &[x, y] : green) {
        EXPECT_GE(x, item->LeftTrim());
        EXPECT_LE(x, item->RightTrim());
        EXPECT_GE(y, item->Top());
        EXPECT_LE(y, item->Bottom());
    }
}

// Scrolling rows repaints the fixed column and the client area, not the heading; the frame
// then returns to repainting the whole control.
TEST_F(FrameClient, RowsScopeLeavesTheHeadingAlone)
{
    frame();
    QPainter(&ctl.mp_oWindowImage()).fillRect(QRect(0, 0, Width, Height), QColor(0, 255, 0));
    ctl.setFirstVisibleRow(2);
    EXPECT_EQ(at(300, 10), rgbOf(Green));
    EXPECT_NE(at(300, 200), rgbOf(Green));
    EXPECT_NE(at(50, 200), rgbOf(Green));
    EXPECT_EQ(ctl.mp_iRedrawScope(), TavoraChartCtl::RedrawScopeWhole);
}

TEST_F(FrameClient, WithoutAutomaticRedrawNothingChangesUntilRedraw)
{
    frame();
    QSignalSpy redrawn(&ctl, &TavoraChartCtl::ControlRedrawn);
    ctl.setAutomaticRedraw(false);
    ctl.setZoomFactor(6);
    EXPECT_EQ(redrawn.count(), 0);
    ctl.Redraw();
    EXPECT_EQ(redrawn.count(), 1);
}

// The window paint that follows a Redraw copies its frame instead of painting a second one; a
// paint the window system asks for on its own still paints a frame.
TEST_F(FrameClient, ARedrawIsPaintedOnce)
{
    frame();
    ctl.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ctl));
    ctl.repaint();
    QSignalSpy redrawn(&ctl, &TavoraChartCtl::ControlRedrawn);
    ctl.Redraw();
    ctl.repaint();
    EXPECT_EQ(redrawn.count(), 1);
    ctl.repaint();
    EXPECT_EQ(redrawn.count(), 2);
}

TEST_F(FrameClient, TimeLineChangedOnlyWhenTheRangeMoves)
{
    QSignalSpy changed(&ctl, &TavoraChartCtl::TimeLineChanged);
    frame();
    const int first = changed.count();
    frame();
    EXPECT_EQ(changed.count(), first);
    ctl.PositionTimeLine(start + 1);
    EXPECT_EQ(changed.count(), first + 1);
}

// Time blocks reach to the last row, or with TBB_CONTROLEXTENTS to the bottom margin.
TEST_F(FrameClient, TimeBlockReachesByBehaviour)
{
    ctl.TimeBlocks()->Add(start + 1.0 / 24, start + 2.0 / 24, {}, QStringLiteral("Bar"));
    const auto block = ctl.TimeBlocks()->mp_oAt(1);
    frame();
    ASSERT_TRUE(block->Visible());
    EXPECT_EQ(block->Bottom(), ctl.mt_RowsBottom());
    EXPECT_NE(at(TL + 90, int(ctl.mt_RowsBottom()) + 20), rgbOf(Blue));
    ctl.setTimeBlockBehaviour(TBB_CONTROLEXTENTS);
    frame();
    EXPECT_EQ(block->Bottom(), ctl.mt_BottomMargin());
    EXPECT_EQ(at(TL + 90, int(ctl.mt_RowsBottom()) + 20), rgbOf(Blue));
}

// The vertical grid: one line per grid step from the rounded start, down to the rows' bottom.
TEST_F(FrameClient, VerticalGridLinesAtGridSteps)
{
    ctl.setGridLinesColor(Green);
    ctl.setVerticalGridLinesVisible(true);
    ctl.setGridInterval(QStringLiteral("30n"));
    frame();
    EXPECT_EQ(at(TL + 30, 100), rgbOf(Green));
    EXPECT_EQ(at(TL + 60, 100), rgbOf(Green));
    EXPECT_NE(at(TL + 45, 100), rgbOf(Green));
    EXPECT_NE(at(TL + 30, int(ctl.mt_RowsBottom()) + 5), rgbOf(Green));
}

// Core times (07:00-12:00, 13:00-19:00 on weekdays) are marked at zoom 7 and below only.
TEST_F(FrameClient, CoreTimesAreMarkedUpToZoomSeven)
{
    ctl.setMarkCoretimes(true);
    ctl.setZoomFactor(7);
    ctl.PositionTimeLine(start);
    const QRgb startColour = ctl.mp_ResolvedColor(PropertyId::TimeLineCoreStartColor).rgb() & 0xFFFFFF;
    // The first day's scan ends at 07:00, before the 08:00 start; the next day's 07:00 shows.
    const long nextMorning = ctl.GetXCoordinateFromDate(start + 23.0 / 24);
    EXPECT_EQ(at(int(nextMorning), 200), startColour);
    const long firstAfternoon = ctl.GetXCoordinateFromDate(start + 5.0 / 24);
    EXPECT_NE(at(int(firstAfternoon), 200), startColour);
    ctl.setZoomFactor(8);
    ctl.Redraw();
    EXPECT_TRUE(pixelsOf(Green).empty());
}

// A failing box is reported under the item painter; the frame goes on to the border.
TEST_F(FrameClient, AFailingStepIsReportedAndTheFrameGoesOn)
{
    ctl.Rows()->mp_oAt(1)->RowValue(1)->setStyleIndex(QStringLiteral("Missing"));
    frame();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].number, 50239);
    EXPECT_EQ(errors[0].source, QStringLiteral("KorvaneGanttControl.mp_DrawItem"));
    EXPECT_EQ(at(0, 0), 0x808080u);
}

// In design mode a sample fixed column (FR = B + 124) with a heading and one row value stands
// in for the chart; the rows are not drawn.
TEST_F(FrameClient, DesignModeShowsTheSampleColumn)
{
    ctl.RowHeadings()->Clear();
    addItem(QStringLiteral("R1"), 60, 60, QStringLiteral("Bar"));
    ctl.setGridLinesColor(Green);
    ctl.mp_SetDesignMode(true);
    EXPECT_EQ(ctl.mt_BeforeFixedColumnPosition(), 126);
    EXPECT_TRUE(pixelsOf(Blue).empty());
    // The sample value box is a raised edge from CT to CT + 40 with the grid line beside it.
    EXPECT_EQ(at(50, CT), rgbOf(White));
    EXPECT_EQ(at(50, CT + 40), 0x404040u);
    EXPECT_EQ(at(300, CT + 40), rgbOf(Green));
    EXPECT_EQ(at(132, 150), 0x424142u);
    EXPECT_TRUE(ctl.vsbVertical()->isHidden());
}

// Dates decades away from the time line would overflow the pixel range at one pixel a second;
// they are placed just beyond it, and nothing is reported.
TEST_F(FrameClient, FarDatesStayOutOfTheWay)
{
    ctl.setZoomFactor(0);
    ctl.setTimeLineMarkerType(TLMT_USER);
    ctl.setTimeLineMarkerDate(start + 36500);
    const auto item = addItem(QStringLiteral("R1"), -1440.0 * 36500, 1440.0 * 73000, QStringLiteral("Bar"));
    frame();
    EXPECT_TRUE(errors.empty());
    ASSERT_TRUE(item->Visible());
    EXPECT_EQ(item->Left(), -100);
    EXPECT_EQ(item->Right(), RM + 100);
    EXPECT_EQ(at(300, int(item->Top()) + 10), rgbOf(Blue));
}
