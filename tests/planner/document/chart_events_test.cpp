#include "chart_events_fixture.h"

#include "document/detail_panel.h"

#include <QMessageBox>

using namespace korvane::test;

// Drawing across an empty stretch adds one appointment in edit mode, with its record and the
// window as origin; the click that ends the drawing leaves its detail shown. In view mode
// nothing stays.
TEST_F(ChartEventsTest, DrawingAddsAnAppointmentOnlyInEditMode)
{
    drag(at(Morning.addSecs(3 * 3600)), at(Morning.addSecs(5 * 3600)));
    EXPECT_EQ(chart().GanttItems()->Count(), 1);
    EXPECT_EQ(window->Items().Count(), 1);
    EXPECT_FALSE(window->Dirty());

    startEditing();
    drag(at(Morning.addSecs(3 * 3600)), at(Morning.addSecs(5 * 3600)));
    ASSERT_EQ(chart().GanttItems()->Count(), 2);
    EXPECT_EQ(window->Items().Count(), 2);
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(listener.added, QStringList{window->ID()});
    EXPECT_EQ(window->GantItemIndex(), 2);
    EXPECT_TRUE(window->detailPanel().isVisible());
}

// Moving in view mode changes nothing; in edit mode the record follows the appointment.
TEST_F(ChartEventsTest, MovesChangeTheRecordInEditModeOnly)
{
    const DateTime before = item(QStringLiteral("oil"))->StartDate();
    drag(at(Morning.addSecs(1800)), at(Morning.addSecs(1800 + 3 * 3600)));
    EXPECT_EQ(item(QStringLiteral("oil"))->StartDate(), before);

    startEditing();
    drag(at(Morning.addSecs(1800)), at(Morning.addSecs(1800 + 3 * 3600)));
    const DateTime moved = item(QStringLiteral("oil"))->StartDate();
    EXPECT_GT(moved, before);
    const auto &table = window->Items().XArray();
    EXPECT_NEAR(table.Value(0, clsItemTable::ColStartDate).toDouble()
                    + table.Value(0, clsItemTable::ColStartTime).toDouble(),
                moved, 1e-6);
}

// Ctrl held at the press of a move leaves a copy at the old place with caption, resource, times,
// style and picture file, but no text, add-on data or series; not for a stretch, not when the
// moved appointment still covers its old place. (The chart's own Ctrl+drag is a drag out of the
// control, so the move's events are raised here as the chart raises them.)
TEST_F(ChartEventsTest, CtrlMoveLeavesACopyAtTheOldPlace)
{
    startEditing();
    const auto oil = item(QStringLiteral("oil"));
    oil->setText(QStringLiteral("Synthetic"));
    oil->setTag(QStringLiteral("tag"));
    oil->setPhotoFile(QStringLiteral("/photos/car.jpg"));
    const DateTime start = oil->StartDate();
    const DateTime end = oil->EndDate();
    const auto moveBy = [&](E_GANTTMOVETYPE type, DateTime shift) {
        const QPoint press = at(Morning.addSecs(1800));
        QTest::mousePress(&chart(), Qt::LeftButton, Qt::ControlModifier, press);
        QTest::mouseRelease(&chart(), Qt::LeftButton, Qt::ControlModifier, press);
        bool cancel = false;
        emit chart().BeginGanttItemMove(type, 1, oil->StartDate(), oil->EndDate(), 1, cancel);
        ASSERT_FALSE(cancel);
        if (type != GMT_STRETCHRIGHT)
            oil->setStartDate(oil->StartDate() + shift);
        oil->setEndDate(oil->EndDate() + shift);
        emit chart().CompleteGanttItemMove(type, 1);
    };

    moveBy(GMT_MOVE, 3.0 / 24);
    ASSERT_EQ(chart().GanttItems()->Count(), 2);
    const auto copy = chart().GanttItems()->mp_oAt(2);
    EXPECT_NE(copy->Key(), QStringLiteral("oil"));
    EXPECT_EQ(copy->Caption(), QStringLiteral("Oil change"));
    EXPECT_EQ(copy->RowKey(), QStringLiteral("K1"));
    EXPECT_EQ(copy->StartDate(), start);
    EXPECT_EQ(copy->EndDate(), end);
    EXPECT_EQ(copy->StyleIndex(), QStringLiteral("Appointment"));
    EXPECT_EQ(copy->PhotoFile(), QStringLiteral("/photos/car.jpg"));
    EXPECT_TRUE(copy->Text().isEmpty());
    EXPECT_TRUE(copy->Tag().isEmpty());
    EXPECT_TRUE(copy->SeriesID().isEmpty());
    EXPECT_EQ(window->Items().Count(), 2);

    moveBy(GMT_STRETCHRIGHT, 1.0 / 24);
    EXPECT_EQ(chart().GanttItems()->Count(), 2);

    recorder().reset();
    moveBy(GMT_MOVE, 0.5 / 24);
    EXPECT_EQ(chart().GanttItems()->Count(), 2);
    ASSERT_FALSE(recorder().messages.empty());
    EXPECT_EQ(recorder().messages.back().text,
              QStringLiteral("There is a conflict wiht an existing appointment. Cannot update!"));
}

// The tool tip over an appointment shows its summary text.
TEST_F(ChartEventsTest, ToolTipShowsTheSummaryText)
{
    QString caption = QStringLiteral("chart's own");
    bool display = true;
    emit chart().ToolTipHoveringOverGanttItem(caption, 1, display);
    EXPECT_EQ(caption, QStringLiteral("04-Mar-24\r\n10:00 - 11:00 (01:00)\r\nOil change"));
}

// A selection from another window brings an appointment outside the shown range into view; the
// window's own selection does not move the time line.
TEST_F(ChartEventsTest, SelectionFromAnotherWindowBringsTheAppointmentIntoView)
{
    chart().PositionTimeLine(dt(Morning.addDays(20)));
    chart().Redraw();
    const DateTime shown = chart().TimeLineStart();
    window->Items().ItemSelected(item(QStringLiteral("oil")), window->ID());
    EXPECT_EQ(chart().TimeLineStart(), shown);
    window->Items().ItemSelected(item(QStringLiteral("oil")), QStringLiteral("other"));
    EXPECT_LE(chart().TimeLineStart(), dt(Morning));
    EXPECT_EQ(window->GantItemIndex(), 1);
}
