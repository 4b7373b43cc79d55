/*
 * Drives the daily summary window through its fixture, whose chart holds one item on D and one on
 * D + 1, both read into the store. Each test opens a frmDayView on the fixture as its host and
 * changes the date with buttons, page keys, the picker or MoveTo. A move only changes the picker
 * and starts Timer1, and the list is rebuilt when Timer1Tick runs. The tests call Timer1Tick
 * directly instead of waiting for the timer. Closing leaves a deferred delete: processDeletions
 * flushes it, after which the QPointer is null and the stored place can be read back.
 */
#include "day_summary_fixture.h"

#include "common/clock.h"
#include "config/window_places.h"
#include "summaries/ctl_day_view.h"
#include "summaries/day_dates.h"
#include "summaries/frm_day_view.h"
#include "timescale/date_format.h"

#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace korvane::test {
namespace {

class DayWindowTest : public DaySummaryTest
{
protected:
    DayWindowTest()
    {
        // The time line start decides which day the window opens on; the first test expects D.
        chart.mp_SetTimeLineStartRaw(at(D, 7));
        addItem("today", "R1", at(D, 9), at(D, 10));
        addItem("tomorrow", "R1", at(D + 1, 9), at(D + 1, 10));
        // addItem alone leaves the store unaware of the items, so both are read in before any
        // window opens.
        store.ReadItems();
    }
    // If the window already deleted itself after closing, the QPointer is null and this delete
    // does nothing.
    ~DayWindowTest() override { delete window; }

    void open()
    {
        window = new frmDayView(*this);
        window->show();
    }

    [[nodiscard]] QDate pickerDate() const { return window->DatePicker()->date(); }
    [[nodiscard]] static QDate dayOf(std::int64_t day) { return CalendarDayOf(DateTime(day)); }

    // Windows that close destroy themselves through deleteLater; flushing the DeferredDelete
    // events makes that happen inside the test.
    static void processDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QPointer<frmDayView> window;
};

TEST_F(DayWindowTest, LoadShowsTheDayOfTheTimeLineOnceTheTimerFires)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Daily summary");
    EXPECT_EQ(pickerDate(), dayOf(D));
    EXPECT_EQ(window->DatePicker()->minimumDate(), QDate(1970, 1, 1));
    EXPECT_EQ(window->DatePicker()->maximumDate(), QDate(2199, 12, 31));
    EXPECT_TRUE(window->Timer1().isActive());
    EXPECT_EQ(window->Timer1().interval(), 100);
    EXPECT_TRUE(window->DayView()->List().Lines().empty());

    // Before the tick the list is empty; after it only "today" shows, since "tomorrow" lies on D +
    // 1.
    window->Timer1Tick();
    EXPECT_FALSE(window->Timer1().isActive());
    EXPECT_EQ(window->ShownDate(), DateTime(D));
    EXPECT_EQ(window->DateLabel()->text(), FormatDate(DateTime(D), "Long Date"));
    ASSERT_EQ(window->DayView()->List().Lines().size(), 1u);
    EXPECT_EQ(window->DayView()->List().Lines().front().key(), "today");
    EXPECT_EQ(window->PreviousButton()->toolTip(), "Show previous day");
    EXPECT_EQ(window->NextButton()->toolTip(), "Show next day");
}

TEST_F(DayWindowTest, QuickStepsCostOneRebuild)
{
    open();
    window->Timer1Tick();
    // dataShown is counted as one per rebuild of the list.
    QSignalSpy rebuilt(window->DayView(), &ctlDayView::dataShown);

    // The net of the six steps is +1 +1 +1 +1 -1 -1, so the picker ends on D + 2 with no rebuild
    // until the tick.
    QTest::mouseClick(window->NextButton(), Qt::LeftButton);
    QTest::mouseClick(window->NextButton(), Qt::LeftButton);
    QTest::keyClick(window->DatePicker(), Qt::Key_PageDown);
    // PageDown on the list's grid steps the day just as it does on the picker.
    QTest::keyClick(window->DayView()->Grid(), Qt::Key_PageDown);
    QTest::mouseClick(window->PreviousButton(), Qt::LeftButton);
    QTest::keyClick(window->DatePicker(), Qt::Key_PageUp);
    EXPECT_EQ(pickerDate(), dayOf(D + 2));
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_TRUE(window->Timer1().isActive());

    window->Timer1Tick();
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(window->ShownDate(), DateTime(D + 2));

    // The picker itself, and MoveTo.
    window->DatePicker()->setDate(dayOf(D + 1));
    EXPECT_TRUE(window->Timer1().isActive());
    window->Timer1Tick();
    ASSERT_EQ(window->DayView()->List().Lines().size(), 1u);
    EXPECT_EQ(window->DayView()->List().Lines().front().key(), "tomorrow");
    // The 15:00 time is dropped and day D - 10 is shown; the three rebuilds are the burst, the
    // picker change and this MoveTo.
    window->MoveTo(at(D - 10, 15));
    window->Timer1Tick();
    EXPECT_EQ(window->ShownDate(), DateTime(D - 10));
    EXPECT_EQ(rebuilt.count(), 3);
}

TEST_F(DayWindowTest, StepsBeyondThePickerLimitsLeaveTheDate)
{
    open();
    // The picker spans 1 January 1970 to 31 December 2199; steps past either end leave the date,
    // and a MoveTo before the start lands on the first day.
    window->MoveTo(DateOfCalendarDay(QDate(2199, 12, 31)));
    window->ShowNextDay();
    QTest::keyClick(window->DatePicker(), Qt::Key_PageDown);
    EXPECT_EQ(pickerDate(), QDate(2199, 12, 31));
    window->MoveTo(DateOfCalendarDay(QDate(1970, 1, 1)));
    window->ShowPreviousDay();
    EXPECT_EQ(pickerDate(), QDate(1970, 1, 1));
    window->MoveTo(DateOfCalendarDay(QDate(1969, 12, 31)));
    EXPECT_EQ(pickerDate(), QDate(1970, 1, 1));
}

TEST_F(DayWindowTest, EscapeClosesAndUnloadStoresThePlace)
{
    open();
    window->setGeometry(40, 50, 640, 420);
    QSignalSpy unloaded(window.data(), &DaySummaryWindow::Unloaded);
    ctlDayView *list = window->DayView();
    // The item shows in the open list without a timer tick, because the list is registered with
    // the store.
    store.Add(addItem("while open", "R1", at(D, 12), at(D, 13)), QString());
    EXPECT_TRUE(list->List().Contains("while open"));

    QTest::keyClick(window->DatePicker(), Qt::Key_Escape);
    EXPECT_EQ(unloaded.count(), 1);
    processDeletions();
    EXPECT_TRUE(window.isNull());
    // The place is stored under ScreenLayout/DayView and is read back as text.
    const auto place = WindowPlace::fromText(ini.ReadProfileString("ScreenLayout", "DayView", ""));
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(QRect(place->left, place->top, place->width, place->height), QRect(40, 50, 640, 420));

    // The list left the store with its window; the next window comes back at the stored place.
    store.Add(addItem("after", "R1", at(D, 14), at(D, 15)), QString());
    // The store.Add above must not reach the deleted window's list; the new window opens at the
    // stored geometry.
    open();
    EXPECT_EQ(window->geometry(), QRect(40, 50, 640, 420));
}

TEST_F(DayWindowTest, CtrlTShowsToday)
{
    // With the clock fixed, Ctrl+T shows 3 June 2025 instead of D.
    const ClockOverride clock(QDateTime(QDate(2025, 6, 3), QTime(10, 15)));
    open();
    QTest::keyClick(window->DayView()->Grid(), Qt::Key_T, Qt::ControlModifier);
    window->Timer1Tick();
    EXPECT_EQ(window->ShownDate(), DateOfCalendarDay(QDate(2025, 6, 3)));
}

TEST_F(DayWindowTest, HelpKeysGoToTheMainWindow)
{
    open();
    QTest::keyClick(window->DayView()->Grid(), Qt::Key_F1);
    QTest::keyClick(window->DatePicker(), Qt::Key_F1, Qt::ControlModifier);
    // Both F1 and Ctrl+F1 are counted by the host's helpKeys.
    EXPECT_EQ(helpKeys, 2);
    // Page keys with a modifier are the controls' own.
    QTest::keyClick(window->DayView()->Grid(), Qt::Key_PageDown, Qt::ControlModifier);
    // Ctrl+PageDown is not a day step, so the picker stays on D.
    EXPECT_EQ(pickerDate(), dayOf(D));
}

} // namespace
} // namespace korvane::test
