/*
 * Tests the monthly summary window for one resource. Each test builds a frmMonthView on a
 * FakeSummaryHost whose chart holds appointments A and B on R1 and C on R2. open loads the window,
 * picks resource R1 and a month, and shows it. The window lists that resource's appointments in
 * its own chart cntAC, with one row per day keyed by MonthRowKey, and an appointment crossing
 * midnight is split over two day rows. entries reads that chart back as row, minutes from midnight
 * and caption. dayPoint and doubleClick send real pointer events to a spot on a day row.
 */
#include "summary_fixture.h"

#include "interact/tool_tip.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "summaries/frm_month_view.h"
#include "summaries/month_chart.h"
#include "timescale/date_format.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace korvane::test {
namespace {

class FrmMonthViewTest : public ::testing::Test
{
protected:
    FrmMonthViewTest()
    {
        host.chart.Styles()->Add("Red");
        // The style's colour is set on the host's chart; the first test checks that the window's
        // chart carries the same value.
        host.chart.Styles()->Item("Red")->setBackColor(0x0000FF);
        // A runs from 22:00 to 02:00 the next day, so it appears as two entries.
        host.addAppointment("A", "R1", at(2024, 3, 5, 22), at(2024, 3, 6, 2));
        host.addAppointment("B", "R1", at(2024, 3, 20, 9), at(2024, 3, 20, 11))->setStyleIndex("Red");
        // C belongs to R2 and never shows while R1 is the resource.
        host.addAppointment("C", "R2", at(2024, 3, 7, 9), at(2024, 3, 7, 10));
    }

    frmMonthView &open(DateTime month = at(2024, 3, 17, 8))
    {
        window = new frmMonthView(host);
        // The order is Load, then the resource, then the month, and only then show.
        window->Load();
        window->setRessourceID("R1");
        window->setThisMonth(month);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    // "row start-end caption" of every entry in the window's chart.
    [[nodiscard]] QStringList entries() const
    {
        QStringList result;
        clsGanttItems &items = *window->cntAC().GanttItems();
        // Item positions are 1-based and run up to Count inclusive.
        for (long position = 1; position <= items.Count(); ++position) {
            const auto item = items.mp_oAt(position);
            result << QStringLiteral("%1 %2-%3 %4")
                          .arg(item->RowKey())
                          .arg(qRound(item->StartDate() * 1440))
                          .arg(qRound(item->EndDate() * 1440))
                          .arg(item->Caption());
        }
        return result;
    }

    [[nodiscard]] QString dayCaption(int day) const
    {
        return window->cntAC().Rows()->Item(MonthRowKey(day))->RowValue(1)->Caption();
    }

    // The centre of a day row's time line in the chart.
    [[nodiscard]] QPoint dayPoint(int day) const
    {
        const auto row = window->cntAC().Rows()->Item(MonthRowKey(day));
        // x lies 20 pixels inside the chart's right edge, and y lies midway between the row's top
        // and bottom.
        return {window->cntAC().width() - 20, int(row->Top() + row->Bottom()) / 2};
    }

    // A real double click on the chart, through the window system, after the pointer came there.
    void doubleClick(QPoint onChart) const
    {
        QWindow *handle = window->windowHandle();
        // Events go to the top-level window handle, so the chart point is mapped into window
        // coordinates.
        const QPoint point = window->cntAC().mapTo(window.data(), onChart);
        // The pointer moves there first so the chart sees it over the spot before the double
        // click.
        QTest::mouseMove(handle, point);
        QTest::mouseDClick(handle, Qt::LeftButton, {}, point);
    }

    void TearDown() override { delete window.data(); }

    FakeSummaryHost host;
    QPointer<frmMonthView> window;
};

TEST_F(FrmMonthViewTest, ShowsTheResourcesEntriesOnTheirDayRows)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Monthly summary Bay 1");
    EXPECT_EQ(window->findChild<QLabel *>("lblMonth")->text(),
              QLocale().monthName(3) + ", 2024");
    // A is split into 1320-1440 on the 5th and 0-120 on the 6th; B's 9:00-11:00 gives 540-660; C
    // is absent.
    EXPECT_EQ(entries(), QStringList({"~r05 1320-1440 Job A", "~r06 0-120 Job A",
                                      "~r20 540-660 Job B"}));
    const auto item = window->cntAC().GanttItems()->mp_oAt(3);
    EXPECT_EQ(item->StyleIndex(), "Red");
    EXPECT_EQ(item->SeriesID(), "B");
    EXPECT_EQ(window->cntAC().Styles()->Item("Red")->BackColor(), 0x0000FFu);
    EXPECT_TRUE(dayCaption(31).startsWith(FormatDate(at(2024, 3, 31), "DDDDD")));

    // A whole day wide, all 31 rows visible.
    EXPECT_LE(window->cntAC().TimeLineStart(), 0.0);
    EXPECT_GE(window->cntAC().TimeLineEnd(), 1.0);
    EXPECT_GE(window->cntAC().LastVisibleRow(), 31);
}

TEST_F(FrmMonthViewTest, ArrowsAndPageKeysPageTheMonths)
{
    open();
    window->findChild<QPushButton *>("cmdNext")->click();
    EXPECT_EQ(window->ThisMonth(), at(2024, 4, 1));
    // April has no entries and only 30 days, so row 31's caption is empty.
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(dayCaption(31).isEmpty());
    QTest::keyClick(&window->cntAC(), Qt::Key_PageUp);
    QTest::keyClick(&window->cntAC(), Qt::Key_PageUp);
    // Two PageUps from April reach February 2024, a leap year: row 29 has a caption and row 30 is
    // empty.
    EXPECT_EQ(window->ThisMonth(), at(2024, 2, 1));
    EXPECT_FALSE(dayCaption(29).isEmpty());
    EXPECT_TRUE(dayCaption(30).isEmpty());
    QTest::keyClick(&window->cntAC(), Qt::Key_PageDown);
    // PageDown goes to March and Previous comes back to February.
    window->findChild<QPushButton *>("cmdPrevious")->click();
    EXPECT_EQ(window->ThisMonth(), at(2024, 2, 1));
}

TEST_F(FrmMonthViewTest, DoubleClickOnAnEntrySelectsItsAppointment)
{
    SelectionListener listener;
    // The listener is local, so it is removed again at the end of the test.
    host.store.AddMessenger(listener);
    open();
    const auto entry = window->cntAC().GanttItems()->mp_oAt(3);
    const QPoint centre(int(entry->Left() + entry->Right()) / 2, int(entry->Top() + entry->Bottom()) / 2);
    doubleClick(centre);
    // A double click on an entry selects its appointment in the store and sets no active date; the
    // listener hears "B" followed by the window's ID.
    EXPECT_EQ(host.store.SelectedItem(), "B");
    EXPECT_TRUE(listener.selected.contains("B " + window->ID())) << listener.selected.join('|').toStdString();
    EXPECT_TRUE(host.actDates.empty());
    host.store.RemoveMessenger(listener);
}

// A day row gives the main window its date; February's rows past the month's end do nothing.
TEST_F(FrmMonthViewTest, DoubleClickOnADaySetsTheActiveDate)
{
    open();
    doubleClick(dayPoint(12));
    ASSERT_EQ(host.actDates.size(), 1u);
    EXPECT_EQ(host.actDates[0], at(2024, 3, 12));

    window->setThisMonth(at(2023, 2, 1));
    // February 2023 has 28 days: row 28 gives a date, while rows 29 and 31 add nothing.
    doubleClick(dayPoint(28));
    EXPECT_EQ(host.actDates.size(), 2u);
    doubleClick(dayPoint(29));
    doubleClick(dayPoint(31));
    ASSERT_EQ(host.actDates.size(), 2u);
    EXPECT_EQ(host.actDates[1], at(2023, 2, 28));
}

TEST_F(FrmMonthViewTest, ToolTipAddsCaptionAndText)
{
    host.chart.GanttItems()->Item("B")->setText("Brakes");
    open();
    TavoraChartCtl &chart = window->cntAC();
    const auto entry = chart.GanttItems()->mp_oAt(3);
    // The tooltip joins the time range, the caption and the item's text with CRLF.
    chart.mp_TPHoveringOverGanttItem(150, 100, 3);
    EXPECT_EQ(chart.mp_oToolTip().text(),
              chart.mp_sTPRange(entry->StartDate(), entry->EndDate()) + "\r\nJob B\r\nBrakes");
}

TEST_F(FrmMonthViewTest, StoreNotifications)
{
    open();
    // Another resource's new appointment leaves the entries alone, even stale ones.
    host.chart.GanttItems()->Item("A")->setCaption("Renamed");
    host.addAppointment("D", "R2", at(2024, 3, 8, 9), at(2024, 3, 8, 10));
    EXPECT_EQ(entries().first(), "~r05 1320-1440 Job A");

    // UpdateItem on A refreshes its entry with the new caption.
    host.store.UpdateItem(host.chart.GanttItems()->Item("A"), QString());
    EXPECT_EQ(entries().first(), "~r05 1320-1440 Renamed");

    // The resource key "r1" still matches R1, so E appears as an entry.
    host.addAppointment("E", "r1", at(2024, 3, 1, 8), at(2024, 3, 1, 9));
    EXPECT_EQ(entries().last(), "~r01 480-540 Job E");

    // Reading all items again makes the window close and delete itself.
    host.store.ReadItems();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(FrmMonthViewTest, PrintWritesAPdfPageWithTheWindowTitle)
{
    open();
    window->findChild<QPushButton *>("cmdPrint")->click();
    ASSERT_EQ(host.printTitles.size(), 1u);
    EXPECT_EQ(host.printTitles[0], "Monthly summary Bay 1");
    // The page is printed under the window title, not fitted, on one page, into a file that starts
    // with %PDF.
    EXPECT_FALSE(host.printFitted[0]);
    EXPECT_EQ(host.printedPages, 1);
    QFile pdf(host.pdfPath());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(FrmMonthViewTest, EscapeClosesAndUnregisters)
{
    open();
    QTest::keyClick(&window->cntAC(), Qt::Key_Escape);
    // Escape closes the window, and flushing the deferred delete destroys it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // With the window gone the store notifies nobody who could crash.
    host.addAppointment("F", "R1", at(2024, 3, 2, 8), at(2024, 3, 2, 9));
}

} // namespace
} // namespace korvane::test
