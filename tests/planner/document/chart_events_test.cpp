#include "chart_events_fixture.h"

#include "document/detail_panel.h"

#include <QMenu>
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
    // The second line names the appointment the copy would collide with: the moved one.
    EXPECT_EQ(recorder().messages.back().text,
              QStringLiteral("There is a conflict wiht an existing appointment. Cannot update!\n"
                             "Oil change, 04-Mar-24 13:30 - 15:30"));
}

// Escape while an appointment is being added, moved or stretched ends that operation: no
// question, no frame left, nothing changed, and the next movement hovers. Outside an operation
// Escape still asks to quit.
TEST_F(ChartEventsTest, EscapeDuringADragEndsItAndAsksNothing)
{
    options->setConfirmQuit(true);
    startEditing();
    const auto oil = item(QStringLiteral("oil"));
    const DateTime start = oil->StartDate();
    const DateTime end = oil->EndDate();
    const QPoint body = at(Morning.addSecs(1800));
    QTest::mouseMove(&chart(), body);
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, body);
    ASSERT_EQ(chart().SelectedGanttItemIndex(), 1);

    const struct {
        const char *what;
        QPoint from;
        QPoint to;
        MouseOperation operation;
    } cases[] = {
        {"add", at(Morning.addSecs(3 * 3600)), at(Morning.addSecs(5 * 3600)),
         MouseOperation::AddingItem},
        {"move", body, at(Morning.addSecs(4 * 3600)), MouseOperation::MovingItem},
        {"stretch", at(Morning.addSecs(3600)) - QPoint(1, 0), at(Morning.addSecs(3 * 3600)),
         MouseOperation::StretchingRight},
    };
    for (const auto &c : cases) {
        recorder().reset();
        QTest::mouseMove(&chart(), c.from + QPoint(0, 1));
        QTest::mouseMove(&chart(), c.from);
        QTest::mousePress(&chart(), Qt::LeftButton, {}, c.from);
        QTest::mouseMove(&chart(), c.to);
        ASSERT_EQ(chart().mp_oMouseState().operation, c.operation) << c.what;

        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_TRUE(recorder().messages.empty()) << c.what;
        EXPECT_TRUE(window->isVisible()) << c.what;
        EXPECT_FALSE(chart().mp_oGraphics().mp_bHasReversibleFrames()) << c.what;
        QTest::mouseMove(&chart(), c.to + QPoint(0, 1));
        EXPECT_EQ(chart().mp_oMouseState().operation, MouseOperation::Idle) << c.what;
        EXPECT_FALSE(chart().mp_oGraphics().mp_bHasReversibleFrames()) << c.what;
        QTest::mouseRelease(&chart(), Qt::LeftButton, {}, c.to + QPoint(0, 1));

        EXPECT_EQ(chart().GanttItems()->Count(), 1) << c.what;
        EXPECT_EQ(window->Items().Count(), 1) << c.what;
        EXPECT_EQ(oil->StartDate(), start) << c.what;
        EXPECT_EQ(oil->EndDate(), end) << c.what;
    }

    recorder().reset();
    recorder().answers = {QMessageBox::No};
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, QStringLiteral("Do you want to quit the timetable?"));
    EXPECT_TRUE(window->isVisible());
}

// Clicking an appointment to select it and then pressing and dragging it, with no movement
// between, moves it; with Ctrl held at that press a copy stays at the old place.
TEST_F(ChartEventsTest, PressRightAfterTheSelectingClickMovesAndWithCtrlCopies)
{
    startEditing();
    const auto oil = item(QStringLiteral("oil"));
    const DateTime start = oil->StartDate();
    const QPoint body = at(Morning.addSecs(1800));
    const QPoint later = at(Morning.addSecs(1800 + 3 * 3600));
    QTest::mouseMove(&chart(), body);
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, body);
    ASSERT_EQ(chart().SelectedGanttItemIndex(), 1);

    QTest::mousePress(&chart(), Qt::LeftButton, Qt::ControlModifier, body);
    QTest::mouseMove(&chart(), later);
    QTest::mouseRelease(&chart(), Qt::LeftButton, Qt::ControlModifier, later);
    EXPECT_GT(oil->StartDate(), start);
    ASSERT_EQ(chart().GanttItems()->Count(), 2);
    EXPECT_EQ(chart().GanttItems()->mp_oAt(2)->StartDate(), start);

    // Pressed again where the release left the pointer, without Ctrl: moved on, no copy.
    const DateTime moved = oil->StartDate();
    QTest::mousePress(&chart(), Qt::LeftButton, {}, later);
    QTest::mouseMove(&chart(), later + QPoint(30, 0));
    QTest::mouseRelease(&chart(), Qt::LeftButton, {}, later + QPoint(30, 0));
    EXPECT_GT(oil->StartDate(), moved);
    EXPECT_EQ(chart().GanttItems()->Count(), 2);
}

// The first right click after the left click that selected an appointment, at the same place,
// opens the appointment menu.
TEST_F(ChartEventsTest, FirstRightClickAfterALeftClickOpensTheMenu)
{
    startEditing();
    const QPoint body = at(Morning.addSecs(1800));
    QTest::mouseMove(&chart(), body);
    QTest::mouseClick(&chart(), Qt::LeftButton, {}, body);
    ASSERT_EQ(window->GantItemIndex(), 1);
    ASSERT_FALSE(window->appointmentMenu()->isVisible());

    QTest::mouseClick(&chart(), Qt::RightButton, {}, body);
    EXPECT_TRUE(window->appointmentMenu()->isVisible());
    window->appointmentMenu()->hide();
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
