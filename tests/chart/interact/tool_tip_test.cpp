#include "event_recorder.h"

#include "interact/tool_tip.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "timescale/date_format.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using korvane::test::EventRecorder;

constexpr DateTime Day = 45000;
constexpr DateTime at(int hour, int minute = 0)
{
    return Day + (hour * 60 + minute) / 1440.0;
}

// A shown control with one row and two items (item 2 selected); tool tips in "hh:nn" so that
// captions read plainly.
class ToolTipTest : public ::testing::Test
{
protected:
    ToolTipTest() : recorder(ctl)
    {
        ctl.mp_SetNowSource([] { return at(6); });
        ctl.InitProperties();
        ctl.resize(800, 300);
        ctl.show();
        ctl.setToolTipFormatZoom0To9(QStringLiteral("hh:nn"));
        ctl.setToolTipFormatZoom10To15(QStringLiteral("d.m.yyyy"));
        ctl.Rows()->Add(QStringLiteral("R1"));
        ctl.GanttItems()->Add({}, "R1", at(8), at(10));
        ctl.GanttItems()->Add({}, "R1", at(11), at(12, 30));
        ctl.mp_SetSelectedGanttItemIndexRaw(2);
        recorder.clear();
    }

    [[nodiscard]] clsToolTipLabel &label() { return ctl.mp_oToolTip(); }
    [[nodiscard]] QString dateAt(int x) const
    {
        return FormatDate(ctl.mp_dtGetDateFromXCoordinate(x), QStringLiteral("hh:nn"));
    }

    TavoraChartCtl ctl;
    EventRecorder recorder;
};

// Each routine proposes its caption to the host through its own event, reports the position
// with CursorPositionChanged, and shows the label with that caption.
TEST_F(ToolTipTest, EachRoutineRaisesItsEventThenReportsThePosition)
{
    const int x = 300;
    const struct {
        const char *event;
        std::function<void()> call;
        QString caption;
        long index;
        bool selected;
    } cases[] = {
        {"ToolTipCanAddOrStretching", [&] { ctl.mp_TPCanAddOrStretching(x, 150); }, dateAt(x), 0,
         false},
        {"ToolTipHoveringOverGanttItem", [&] { ctl.mp_TPHoveringOverGanttItem(x, 150, 1); },
         "08:00 - 10:00", 1, false},
        {"ToolTipHoveringOverGanttItem", [&] { ctl.mp_TPHoveringOverGanttItem(x, 150, 2); },
         "11:00 - 12:30", 2, true},
        {"ToolTipMovingGanttItem", [&] { ctl.mp_TPMovingGanttItem(x, 150, at(9), at(11)); },
         "09:00 - 11:00", 2, true},
        {"ToolTipAddingGanttItem", [&] { ctl.mp_TPAddingGanttItem(at(10), at(7, 30)); },
         "10:00 - 07:30", 3, false},
        {"ToolTipStretchingGanttItem", [&] { ctl.mp_TPStretchingGanttItem(x); }, dateAt(x), 2,
         true},
    };
    for (const auto &c : cases) {
        recorder.clear();
        c.call();
        ASSERT_EQ(recorder.names(), QStringList({c.event, "CursorPositionChanged"})) << c.event;
        EXPECT_EQ(recorder.events[0].args[0].toString(), c.caption) << c.event;
        const QVariantList cursor = recorder.events[1].args;
        EXPECT_EQ(cursor[0].toString(), c.caption) << c.event;
        EXPECT_EQ(cursor[1].toInt(), TP_GANTTITEM) << c.event;
        EXPECT_EQ(cursor[2].toLongLong(), c.index) << c.event;
        EXPECT_EQ(cursor[3].toBool(), c.selected) << c.event;
        EXPECT_TRUE(label().isVisible()) << c.event;
        EXPECT_EQ(label().text(), c.caption) << c.event;
    }

    // The arguments of the range events are the dates as given.
    recorder.clear();
    ctl.mp_TPAddingGanttItem(at(10), at(7, 30));
    EXPECT_DOUBLE_EQ(recorder.events[0].args[1].toDouble(), at(10));
    EXPECT_DOUBLE_EQ(recorder.events[0].args[2].toDouble(), at(7, 30));
}

// Placement: above the pointer while dragging, just above a hovered item but not above the
// control, never past the time line's right end; adding and stretching leave it in place.
TEST_F(ToolTipTest, LabelPlacement)
{
    ctl.mp_TPMovingGanttItem(200, 150, at(9), at(11));
    EXPECT_EQ(label().pos(), QPoint(200, 130));

    ctl.mp_TPHoveringOverGanttItem(210, 150, 1);
    EXPECT_EQ(label().pos(), QPoint(210, 150 - label().height() - 1));
    ctl.mp_TPHoveringOverGanttItem(210, 4, 1);
    EXPECT_EQ(label().y(), 0);

    const long right = ctl.mt_TimeLineRight();
    ctl.mp_TPCanAddOrStretching(float(right - 2), 150);
    EXPECT_EQ(label().x() + label().width(), right);
    EXPECT_EQ(label().y(), 130);

    const QPoint before = label().pos();
    ctl.mp_TPAddingGanttItem(at(8), at(9));
    ctl.mp_TPStretchingGanttItem(400);
    EXPECT_EQ(label().pos(), before);
}

// The host may rewrite the caption (the label shows the host's text) or refuse the label for
// one position; the next position shows it again.
TEST_F(ToolTipTest, HostRewritesOrHidesTheLabel)
{
    bool refuse = false;
    QObject::connect(&ctl, &TavoraChartCtl::ToolTipHoveringOverGanttItem,
                     [&](QString &Caption, long Index, bool &DisplayToolTip) {
                         Caption += QStringLiteral("\r\nItem %1").arg(Index);
                         DisplayToolTip = !refuse;
                     });

    ctl.mp_TPHoveringOverGanttItem(200, 150, 1);
    EXPECT_TRUE(label().isVisible());
    EXPECT_EQ(label().text(), QStringLiteral("08:00 - 10:00\r\nItem 1"));
    EXPECT_EQ(recorder.of("CursorPositionChanged").back().args[0].toString(), label().text());

    refuse = true;
    ctl.mp_TPHoveringOverGanttItem(205, 150, 1);
    EXPECT_FALSE(label().isVisible());
    EXPECT_EQ(recorder.count("CursorPositionChanged"), 2);

    refuse = false;
    ctl.mp_TPHoveringOverGanttItem(210, 150, 1);
    EXPECT_TRUE(label().isVisible());
}

// With tool tips off the host hears no tool-tip event and sees no label, but the position is
// still reported with the caption.
TEST_F(ToolTipTest, ToolTipsOffStillReportThePosition)
{
    ctl.setToolTipsVisible(false);
    recorder.clear();
    ctl.mp_TPHoveringOverGanttItem(200, 150, 1);
    ctl.mp_TPMovingGanttItem(200, 150, at(9), at(11));
    EXPECT_EQ(recorder.names(), QStringList({"CursorPositionChanged", "CursorPositionChanged"}));
    EXPECT_EQ(recorder.events[0].args[0].toString(), QStringLiteral("08:00 - 10:00"));
    EXPECT_FALSE(label().isVisible());
}

// Zoom levels 10 to 15 format with the coarse format, unless views are in use.
TEST_F(ToolTipTest, CaptionFormatFollowsTheZoomLevel)
{
    ctl.setZoomFactor(12);
    ctl.mp_TPHoveringOverGanttItem(200, 150, 1);
    EXPECT_EQ(label().text(),
              FormatDate(at(8), "d.m.yyyy") + " - " + FormatDate(at(10), "d.m.yyyy"));
    ctl.setZoomFactor(3);
    ctl.mp_TPHoveringOverGanttItem(200, 150, 1);
    EXPECT_EQ(label().text(), QStringLiteral("08:00 - 10:00"));
}

// The label steps aside when the pointer reaches it; an item index that names nothing shows
// nothing and raises nothing.
TEST_F(ToolTipTest, PointerOnTheLabelHidesIt)
{
    ctl.mp_TPMovingGanttItem(200, 150, at(9), at(11));
    ASSERT_TRUE(label().isVisible());
    QTest::mouseMove(&label(), label().rect().center());
    EXPECT_FALSE(label().isVisible());

    recorder.clear();
    ctl.mp_TPHoveringOverGanttItem(200, 150, 9);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(label().isVisible());

    ctl.mp_TPMovingGanttItem(200, 150, at(9), at(11));
    ctl.mp_TPHide();
    EXPECT_FALSE(label().isVisible());
    ctl.mp_TPClearCursorPosition();
    ASSERT_EQ(recorder.count("CursorPositionChanged"), 2);
    const QVariantList none = recorder.of("CursorPositionChanged").back().args;
    EXPECT_TRUE(none[0].toString().isEmpty());
    EXPECT_EQ(none[1].toInt(), TP_NONE);
    EXPECT_EQ(none[2].toLongLong(), 0);
    EXPECT_FALSE(none[3].toBool());
}

// The label belongs to the pointer over the control: it goes when the pointer leaves the
// control, and when another window becomes the active one.
TEST_F(ToolTipTest, GoesWhenThePointerLeavesOrTheWindowIsNoLongerActive)
{
    ctl.mp_TPHoveringOverGanttItem(300, 150, 1);
    ASSERT_TRUE(label().isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&ctl, &leave);
    EXPECT_FALSE(label().isVisible());

    ctl.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ctl));
    ctl.mp_TPHoveringOverGanttItem(300, 150, 1);
    ASSERT_TRUE(label().isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(label().isVisible());
}

} // namespace
