/*
 * Tests the weekly summary window: seven ctlDayView lists, Monday first, show the days of the ISO
 * week that holds the chosen date, under a label such as 11.KW 2025. As in the daily window, a
 * move only sets the wanted date and starts Timer1. showWeekOf and the tests call Timer1Tick to
 * rebuild, after which StoredDate holds that week's Monday. The fixture's time line start gives
 * the window a date before any move. Items added here reach the store only through ReadItems.
 */
#include "day_summary_fixture.h"

#include "common/clock.h"
#include "config/window_places.h"
#include "summaries/ctl_day_view.h"
#include "summaries/day_dates.h"
#include "summaries/frm_week_view.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace korvane::test {
namespace {

class WeekWindowTest : public DaySummaryTest
{
protected:
    WeekWindowTest() { chart.mp_SetTimeLineStartRaw(at(D, 7)); }
    ~WeekWindowTest() override { delete window; }

    void open()
    {
        window = new frmWeekView(*this);
        window->show();
    }

    void showWeekOf(const QDate &day)
    {
        window->MoveTo(DateOfCalendarDay(day));
        window->Timer1Tick();
    }

    [[nodiscard]] QDate dayShown(int index) const { return CalendarDayOf(window->ctDayView(index)->ThisDay()); }

    QPointer<frmWeekView> window;
};

TEST_F(WeekWindowTest, WeeksFollowTheIsoNumbering)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Weekly summary");
    EXPECT_TRUE(window->Timer1().isActive());
    struct Case {
        QDate day;
        QString label;
        QDate monday;
    };
    // 30 December 2024 falls in week 1 of 2025; 1 January 2021 falls in week 53 of 2020, with
    // Monday on 28 December; D falls in week 11, with Monday on 10 March.
    const Case cases[] = {
        {{2024, 12, 30}, "1.KW 2025", {2024, 12, 30}},
        {{2021, 1, 1}, "53.KW 2020", {2020, 12, 28}},
        {{2025, 3, 12}, "11.KW 2025", {2025, 3, 10}},
    };
    for (const Case &c : cases) {
        showWeekOf(c.day);
        EXPECT_EQ(window->WeekLabel()->text(), c.label);
        EXPECT_EQ(window->StoredDate(), DateOfCalendarDay(c.monday));
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(dayShown(i), c.monday.addDays(i)) << c.label.toStdString() << " day " << i;
    }
}

TEST_F(WeekWindowTest, NextWeekPassesIntoTheNextYear)
{
    open();
    // 16 December 2026 lies in week 51, and 2026 has 53 ISO weeks, so three steps reach week 53
    // and then week 1 of 2027, which starts on 4 January.
    showWeekOf({2026, 12, 16});
    QStringList labels{window->WeekLabel()->text()};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(window->NextButton(), Qt::LeftButton);
        window->Timer1Tick();
        labels << window->WeekLabel()->text();
    }
    EXPECT_EQ(labels, QStringList({"51.KW 2026", "52.KW 2026", "53.KW 2026", "1.KW 2027"}));
    EXPECT_EQ(dayShown(0), QDate(2027, 1, 4));

    // Two PageUps, one Previous and one PageDown, from any list, net two weeks back to week 52 of
    // 2026 with a single tick.
    QTest::keyClick(window->ctDayView(3)->Grid(), Qt::Key_PageUp);
    QTest::keyClick(window->ctDayView(3)->Grid(), Qt::Key_PageUp);
    QTest::mouseClick(window->PreviousButton(), Qt::LeftButton);
    QTest::keyClick(window->ctDayView(0)->Grid(), Qt::Key_PageDown);
    window->Timer1Tick();
    EXPECT_EQ(window->WeekLabel()->text(), "52.KW 2026");
}

TEST_F(WeekWindowTest, DayListsShowTheirDaysInSmallOneLineRows)
{
    addItem("mon", "R1", at(D - 2, 9), at(D - 2, 10));
    // D - 2 is Monday; wedToThu crosses midnight and shows in both the Wednesday and Thursday
    // lists; D + 4 is Sunday.
    addItem("wedToThu", "R2", at(D, 22), at(D + 1, 2));
    addItem("sun", "R1", at(D + 4, 9), at(D + 4, 10));
    store.ReadItems();
    open();
    window->Timer1Tick();
    QStringList perDay;
    for (int i = 0; i < 7; ++i) {
        QStringList keys;
        for (const auto &line : window->ctDayView(i)->List().Lines())
            keys << line.key();
        perDay << keys.join(',');
        EXPECT_DOUBLE_EQ(window->ctDayView(i)->Fontsize(), 6);
        // Each list uses a 6 point font and one-line rows.
        EXPECT_EQ(window->ctDayView(i)->RowHeight(), window->ctDayView(i)->OneLineRowHeight());
    }
    EXPECT_EQ(perDay, QStringList({"mon", "", "wedToThu", "wedToThu", "", "", "sun"}));

    // The lists are registered: a change shows at once.
    auto sun = chart.GanttItems()->Item("sun");
    sun->setStartDate(at(D + 3, 9));
    sun->setEndDate(at(D + 3, 10));
    // The item moves to Saturday; the lists are registered with the store, so list 5 shows it
    // without a tick.
    store.UpdateItem(sun, QString());
    EXPECT_TRUE(window->ctDayView(5)->List().Contains("sun"));
    EXPECT_FALSE(window->ctDayView(6)->List().Contains("sun"));
}

TEST_F(WeekWindowTest, WeekendShareTheThirdBandAfterAResize)
{
    open();
    window->resize(1000, 700);
    // Processing events lets the resize reach the layout before geometries are read.
    QCoreApplication::processEvents();
    const QRect wednesday = window->ctDayView(2)->geometry();
    const QRect thursday = window->ctDayView(3)->geometry();
    const QRect saturday = window->ctDayView(5)->geometry();
    const QRect sunday = window->ctDayView(6)->geometry();
    // Saturday and Sunday share the height of Wednesday's band, one half each, in Thursday's
    // column to the right of Monday's.
    EXPECT_EQ(saturday.top(), wednesday.top());
    EXPECT_EQ(sunday.bottom(), wednesday.bottom());
    EXPECT_NEAR(saturday.height(), wednesday.height() / 2.0, 1.0);
    EXPECT_NEAR(sunday.height(), wednesday.height() / 2.0, 1.0);
    EXPECT_EQ(saturday.left(), thursday.left());
    EXPECT_EQ(sunday.width(), thursday.width());
    EXPECT_NEAR(thursday.left(), window->ctDayView(0)->geometry().right() + 1, 0);
}

TEST_F(WeekWindowTest, CtrlTShowsTheWeekOfToday)
{
    // 5 June 2025 is a Thursday in week 23, whose Monday is 2 June.
    const ClockOverride clock(QDateTime(QDate(2025, 6, 5), QTime(10, 15)));
    open();
    QTest::keyClick(window->ctDayView(4)->Grid(), Qt::Key_T, Qt::ControlModifier);
    window->Timer1Tick();
    EXPECT_EQ(window->WeekLabel()->text(), "23.KW 2025");
    EXPECT_EQ(dayShown(0), QDate(2025, 6, 2));
}

// The main window keeps one of each and forgets it when it goes.
TEST_F(WeekWindowTest, TheMainWindowOpensOneOfEach)
{
    QPointer<frmWeekView> weekly;
    // ShowDaySummary returns the same window while one is open.
    frmWeekView *first = ShowDaySummary(*this, weekly);
    EXPECT_EQ(ShowDaySummary(*this, weekly), first);
    EXPECT_TRUE(first->isVisible());
    first->close();
    // Closing clears the QPointer at once, before the deferred delete runs.
    EXPECT_TRUE(weekly.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The new window is kept in window so the fixture's destructor deletes it.
    window = ShowDaySummary(*this, weekly);
    EXPECT_NE(window.data(), nullptr);
}

// The week's lists hold one line per row: a text too long for its cell is not wrapped into
// lines cut through, it shows its beginning and ends in an ellipsis. Lists of three-line rows
// still wrap.
TEST_F(WeekWindowTest, OneLineRowsEndLongTextsInAnEllipsis)
{
    open();
    for (int i = 0; i < frmWeekView::DayCount; ++i) {
        const QTableView *grid = window->ctDayView(i)->Grid();
        EXPECT_FALSE(grid->wordWrap()) << i;
        EXPECT_EQ(grid->textElideMode(), Qt::ElideRight) << i;
    }
    // A ctlDayView outside the week window keeps wrapping its rows.
    ctlDayView threeLines(*this);
    EXPECT_TRUE(threeLines.Grid()->wordWrap());
}

TEST_F(WeekWindowTest, NoEscapeAndThePlaceIsStored)
{
    open();
    window->setGeometry(30, 40, 820, 560);
    // Unlike the daily window, Escape on a list leaves the week window open.
    QTest::keyClick(window->ctDayView(0)->Grid(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    QSignalSpy unloaded(window.data(), &DaySummaryWindow::Unloaded);
    window->close();
    EXPECT_EQ(unloaded.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The place is stored under ScreenLayout/WeekView.
    const auto place = WindowPlace::fromText(ini.ReadProfileString("ScreenLayout", "WeekView", ""));
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(QRect(place->left, place->top, place->width, place->height), QRect(30, 40, 820, 560));
    // Every list left the store.
    store.Add(addItem("after", "R1", at(D, 14), at(D, 15)), QString());
}

} // namespace
} // namespace korvane::test
