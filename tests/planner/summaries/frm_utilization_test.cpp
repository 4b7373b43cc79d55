/*
 * Tests the utilization window. It is a grid with a date column and one column per resource row of
 * the host's chart, and each cell shows the hours booked out of 24 with a background from the
 * host's utilization colours. open builds frmUtilization with a fixed now of 10 March 2005 at
 * 15:00, expects Load to succeed, and shows the window. cell and text find a grid line by its day
 * through the model's table. Store notifications only start a recompute timer, and the tests fire
 * it through RecomputeTimerFired. Closing stores the window place and the widths of the date and
 * resource columns in the host's ini.
 */
#include "summary_fixture.h"

#include "config/settings_keys.h"
#include "model/rows.h"
#include "summaries/frm_utilization.h"

#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace korvane::test {
namespace {

class FrmUtilizationTest : public ::testing::Test
{
protected:
    // Opens the window on 10 March 2005 at 15:00.
    frmUtilization &open()
    {
        window = new frmUtilization(host);
        // A fixed now makes the current line predictable.
        window->setNowSource([] { return at(2005, 3, 10, 15); });
        // Load returns false when no resources exist, as NoResourcesGivesTheMessageAndCloses
        // shows.
        const bool loaded = window->Load();
        EXPECT_TRUE(loaded);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window;
    }

    [[nodiscard]] QModelIndex cell(DateTime day, int column) const
    {
        // LineOf maps a day to its grid line; column 0 is the date, and columns 1 and up are
        // resources.
        return window->Model().index(int(window->Model().Table().LineOf(day)), column);
    }
    [[nodiscard]] QString text(DateTime day, int column) const
    {
        return cell(day, column).data().toString();
    }

    void TearDown() override { delete window.data(); }

    FakeSummaryHost host;
    QPointer<frmUtilization> window;
};

TEST_F(FrmUtilizationTest, ShowsTextsAndLevelColoursOfTheCells)
{
    // A books 2.5 hours of 24 on R1, which is 10.42%.
    host.addAppointment("A", "R1", at(2005, 3, 1, 8), at(2005, 3, 1, 10, 30));
    // R1's booked cell takes level 1's colour and R2's empty cell takes level 0's, so 0x800000
    // becomes QColor(0, 0, 128).
    host.settings.setUtilizationColor(1, 0x00FF00); // green in 0x00BBGGRR
    host.settings.setUtilizationColor(0, 0x800000); // dark blue
    open();

    QTableView &grid = *window->Grid();
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Bay 1");
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Bay 2");
    EXPECT_EQ(window->Model().columnCount(), 3);
    // Both decimal separators are accepted because the text follows the locale.
    EXPECT_TRUE(text(at(2005, 3, 1), 1).startsWith("10.42% (2.50/24.00)")
                || text(at(2005, 3, 1), 1).startsWith("10,42% (2,50/24,00)"));
    EXPECT_EQ(cell(at(2005, 3, 1), 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 255, 0));
    EXPECT_EQ(cell(at(2005, 3, 1), 2).data(Qt::BackgroundRole).value<QColor>(), QColor(0, 0, 128));
    // The text follows its background: dark on the light green, light on the dark blue.
    EXPECT_EQ(cell(at(2005, 3, 1), 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(cell(at(2005, 3, 1), 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // In QLocale's numbering 1 is Monday, so dayName(2) is the short name for Tuesday.
    EXPECT_TRUE(text(at(2005, 3, 1), 0).endsWith(QLocale().dayName(2, QLocale::ShortFormat)))
        << text(at(2005, 3, 1), 0).toStdString(); // a Tuesday
    // With this now, the grid runs from 1 January 2004 to 31 December 2010.
    EXPECT_EQ(window->Model().Table().DayNumber(0), dayNumberFromCivil(2004, 1, 1));
    EXPECT_EQ(window->Model().Table().DayNumber(window->Model().rowCount() - 1),
              dayNumberFromCivil(2010, 12, 31));
}

// The day that contains the moment becomes current, also after noon.
TEST_F(FrmUtilizationTest, OpeningAndMoveToMakeTheDayOfTheMomentCurrent)
{
    open();
    EXPECT_EQ(window->Grid()->currentIndex().row(), window->Model().Table().LineOf(at(2005, 3, 10)));
    // A moment at 18:00 still makes its own day, 4 July, current.
    window->MoveTo(at(2006, 7, 4, 18));
    EXPECT_EQ(window->Grid()->currentIndex().row(), window->Model().Table().LineOf(at(2006, 7, 4)));
}

TEST_F(FrmUtilizationTest, DoubleClickOnALineMovesTheMainWindowButAHeadingDoesNot)
{
    open();
    QTableView &grid = *window->Grid();
    window->MoveTo(at(2005, 3, 10));
    const QModelIndex index = cell(at(2005, 3, 10), 1);
    grid.scrollTo(index);
    const QPoint centre = grid.visualRect(index).center();
    // A single click makes the cell current first; the double click then moves the host to that
    // line's day.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    ASSERT_EQ(host.movedTo.size(), 1u);
    EXPECT_EQ(host.movedTo[0], at(2005, 3, 10));

    QHeaderView &heading = *grid.horizontalHeader();
    // A double click on the heading of column 1 must not move the main window.
    QTest::mouseDClick(heading.viewport(), Qt::LeftButton, {},
                       QPoint(heading.sectionViewportPosition(1) + 10, heading.height() / 2));
    EXPECT_EQ(host.movedTo.size(), 1u);
}

TEST_F(FrmUtilizationTest, ResizingAColumnSizesTheOthers)
{
    open();
    QHeaderView &heading = *window->Grid()->horizontalHeader();
    // Resizing any column, the date column included, gives every column the same width: 77 first,
    // then 91.
    heading.resizeSection(2, 77);
    EXPECT_EQ(heading.sectionSize(1), 77);
    heading.resizeSection(0, 91);
    EXPECT_EQ(heading.sectionSize(1), 91);
    EXPECT_EQ(heading.sectionSize(2), 91);
    EXPECT_EQ(heading.sectionSize(0), 91);
}

// A burst of notifications starts the timer once; when it fires, one computation follows.
TEST_F(FrmUtilizationTest, ABurstOfChangesCostsOneComputation)
{
    open();
    const int before = window->ComputeCount();
    host.addAppointment("A", "R1", at(2005, 3, 1, 8), at(2005, 3, 1, 9));
    host.addAppointment("B", "R1", at(2005, 3, 1, 9), at(2005, 3, 1, 10));
    // Two additions and a rows change only start the timer, so the count stays unchanged.
    host.store.RowsChanged();
    EXPECT_TRUE(window->RecomputeTimer().isActive());
    EXPECT_EQ(window->ComputeCount(), before);
    // Firing the timer computes once and stops it; R1's cell then shows 2 booked hours.
    window->RecomputeTimerFired();
    EXPECT_EQ(window->ComputeCount(), before + 1);
    EXPECT_FALSE(window->RecomputeTimer().isActive());
    EXPECT_TRUE(text(at(2005, 3, 1), 1).contains("(2") ) << text(at(2005, 3, 1), 1).toStdString();
}

// Removing a row shifts no figures under another heading; a new row gets its own column.
TEST_F(FrmUtilizationTest, ColumnsFollowTheResources)
{
    // A books 6 hours on R2, which is 360 minutes.
    host.addAppointment("A", "R2", at(2005, 3, 1, 8), at(2005, 3, 1, 14));
    open();
    host.chart.Rows()->Add("R3", "Bay 3");
    host.chart.Rows()->Remove("R1");
    host.store.RowsChanged();
    window->RecomputeTimerFired();

    const auto &model = *window->Grid()->model();
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Bay 2");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Bay 3");
    // After R1 is removed, the first resource index is R2, and its 360 minutes stayed with it.
    EXPECT_EQ(window->Model().Table().Booked(window->Model().Table().LineOf(at(2005, 3, 1)), 0), 360);
    // The new column gets the width shared by the others.
    EXPECT_EQ(window->Grid()->horizontalHeader()->sectionSize(2),
              window->Grid()->horizontalHeader()->sectionSize(1));
}

TEST_F(FrmUtilizationTest, NoResourcesGivesTheMessageAndCloses)
{
    // Without rows, Load fails with a critical message, emits Unloaded, leaves the store's XArray
    // empty, and the window deletes itself.
    host.chart.Rows()->Clear();
    auto *lonely = new frmUtilization(host);
    QSignalSpy unloaded(lonely, &frmUtilization::Unloaded);
    EXPECT_FALSE(lonely->Load());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text, "No resources defined!");
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(host.store.XArray().RowCount(), 0);
    // The guard is taken after Load so the deferred delete can be seen to clear it.
    QPointer<frmUtilization> guard(lonely);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(FrmUtilizationTest, EscapeClosesAndStoresPlaceAndWidths)
{
    open();
    QSignalSpy unloaded(window.data(), &frmUtilization::Unloaded);
    window->Grid()->horizontalHeader()->resizeSection(0, 120);
    window->Grid()->horizontalHeader()->resizeSection(1, 95);
    // F1 on the grid is counted by the host's helpKeys.
    QTest::keyClick(window->Grid(), Qt::Key_F1);
    EXPECT_EQ(host.helpKeys, 1);
    QTest::keyClick(window->Grid(), Qt::Key_Escape);
    EXPECT_EQ(unloaded.count(), 1);

    const auto read = [this](const SettingsKey &key) {
        return host.ini.ReadProfileInt(key.section, key.key, -1);
    };
    // -1 is the default, so a missing key fails these checks.
    EXPECT_EQ(read(SettingsKeys::UtilizationDateColumn), 120);
    EXPECT_EQ(read(SettingsKeys::UtilizationResourceColumn), 95);
    EXPECT_FALSE(host.ini.ReadProfileString("ScreenLayout", "Utilization", {}).isEmpty());

    // The next window takes the widths back and no longer hears the store.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    // The new window restores both widths; section 2 also gets 95 because resource columns share
    // one width.
    EXPECT_EQ(window->Grid()->horizontalHeader()->sectionSize(0), 120);
    EXPECT_EQ(window->Grid()->horizontalHeader()->sectionSize(2), 95);
}

} // namespace
} // namespace korvane::test
