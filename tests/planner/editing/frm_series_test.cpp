/*
 * Tests the series dialog frmSeries, which copies a master appointment at repeated dates into one
 * series. SetUp places the master from 08:00 to 09:00 on Monday 4 March 2024 on R1 and fixes the
 * UK English locale, so dates in messages and lists read as dd/MM/yyyy. A test names the master by
 * key with setItemID, fills the series type, interval, count and last date, and calls Update.
 * Update returns false on input errors and shows a critical message. The results are read back
 * through the series identifier the items share.
 */
#include "common/date_picker.h"
#include "editing/frm_series.h"
#include "planner/store/store_fixture.h"
#include "timescale/date_time.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using namespace korvane::test;

namespace {

// DateTime counts days, so one hour is a twenty-fourth of a day.
constexpr DateTime Hour = 1.0 / 24;
const DateTime Monday = joinDateTime(dayNumberFromCivil(2024, 3, 4), 0, 0, 0);

class SeriesDialogTest : public StoreTest
{
protected:
    void SetUp() override
    {
        // Set before any dialog exists, so that dates are formatted as "06/03/2024" in every
        // expected text.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        chart.InitProperties();
        master = addItem(QStringLiteral("m"), QStringLiteral("R1"), Monday + 8 * Hour,
                         Monday + 9 * Hour);
        master->setText(QStringLiteral("Check brakes"));
        master->setTag(QStringLiteral("tag"));
        master->setPhotoFile(QStringLiteral("/photos/car.jpg"));
        // Loads the chart's items into the store, so the master is already counted in
        // store.Count() before a series is made.
        store.ReadItems();
    }
    // Restores the system locale, so later tests do not inherit the UK format.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    std::vector<std::shared_ptr<clsGanttItem>> seriesOf(const QString &id)
    {
        // Gantt items are counted from 1, so the scan runs from 1 to Count() inclusive.
        std::vector<std::shared_ptr<clsGanttItem>> found;
        for (long p = 1; p <= chart.GanttItems()->Count(); ++p)
            if (chart.GanttItems()->mp_oAt(p)->SeriesID() == id)
                found.push_back(chart.GanttItems()->mp_oAt(p));
        return found;
    }

    // The last date defaults to empty, so a series is bounded by its count alone unless a date is
    // given.
    static void fill(frmSeries &dialog, const QString &type, const QString &interval,
                     const QString &count, const QString &until = {})
    {
        dialog.typeList()->setCurrentText(type);
        dialog.intervalField()->setText(interval);
        dialog.countField()->setText(count);
        dialog.untilField()->setText(until);
    }

    std::shared_ptr<clsGanttItem> master;
};

} // namespace

// One series identifier for the master and its copies, which carry the master's fields but not
// its picture file; the store holds them all; the chart redraws once.
TEST_F(SeriesDialogTest, GeneratesCopiesOfTheMasterInOneRedraw)
{
    frmSeries dialog(chart, store);
    dialog.setItemID(QStringLiteral("m"));
    // Daily with interval 1 and count 3 adds Tuesday to Thursday; with the master the series has
    // four members.
    fill(dialog, QStringLiteral("Daily"), QStringLiteral("1"), QStringLiteral("3"));
    QSignalSpy redrawn(&chart, &TavoraChartCtl::ControlRedrawn);
    ASSERT_TRUE(dialog.Update());

    const QString id = master->SeriesID();
    EXPECT_EQ(id.size(), 38);
    const auto series = seriesOf(id);
    ASSERT_EQ(series.size(), 4u);
    for (const auto &item : series) {
        if (item == master)
            continue;
        EXPECT_EQ(item->Caption(), master->Caption());
        EXPECT_EQ(item->Text(), QStringLiteral("Check brakes"));
        EXPECT_EQ(item->Tag(), QStringLiteral("tag"));
        EXPECT_TRUE(item->PhotoFile().isEmpty());
        EXPECT_NEAR(item->EndDate() - item->StartDate(), Hour, 1e-9);
    }
    EXPECT_EQ(store.Count(), 4);
    EXPECT_EQ(master->StartDate(), Monday + 8 * Hour);
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_TRUE(dialog.statusLine()->text().startsWith(QStringLiteral("checking appointments for ")));

    // Generating again from a member extends the same series.
    frmSeries again(chart, store);
    // The last copy is passed as the master, and its existing series identifier is reused, so two
    // weekly copies bring the series to six.
    again.setItemID(series.back()->Key());
    fill(again, QStringLiteral("Weekly"), QStringLiteral("1"), QStringLiteral("2"));
    ASSERT_TRUE(again.Update());
    EXPECT_EQ(seriesOf(id).size(), 6u);
}

// A collision asks; Cancel stops the series there.
TEST_F(SeriesDialogTest, CancelOnACollisionStops)
{
    // Blocks 08:30-09:00 on Wednesday, overlapping the Wednesday copy of 08:00-09:00.
    addItem(QStringLiteral("busy"), QStringLiteral("R1"), Monday + 2 + 8.5 * Hour,
            Monday + 2 + 9 * Hour);
    frmSeries dialog(chart, store);
    dialog.setItemID(QStringLiteral("m"));
    fill(dialog, QStringLiteral("Daily"), QStringLiteral("1"), QStringLiteral("5"));
    dialogRecorder().answers.push_back(QMessageBox::Cancel);
    ASSERT_TRUE(dialog.Update());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              QStringLiteral("Unable to store appointment for '06/03/2024 08:00:00' because there "
                             "is already an appointment for this date!"));
    // Only the master and the Tuesday copy stay, since Cancel at Wednesday drops Wednesday and
    // every later date.
    EXPECT_EQ(seriesOf(master->SeriesID()).size(), 2u);
}

TEST_F(SeriesDialogTest, InputErrorsShowTheirMessageAndKeepTheDialog)
{
    struct Case {
        const char *interval;
        const char *count;
        const char *message;
        // Which field must have the focus after the message: 0 for the interval, 1 for the count.
        int focused; // 0 interval, 1 count
    } cases[] = {
        {"0", "3", "The minimum interval is 1!", 0},
        {"", "3", "The minimum interval is 1!", 0},
        {"1", "", "Enter a number for iteration or a date for the last appointment", 1},
    };
    frmSeries dialog(chart, store);
    dialog.setItemID(QStringLiteral("m"));
    dialog.show();
    dialog.activateWindow();
    // Focus only moves inside an active window, so the focus checks below need this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const Case &c : cases) {
        dialogRecorder().reset();
        fill(dialog, QStringLiteral("Daily"), QString::fromLatin1(c.interval),
             QString::fromLatin1(c.count));
        EXPECT_FALSE(dialog.Update());
        ASSERT_EQ(dialogRecorder().messages.size(), 1u);
        EXPECT_EQ(dialogRecorder().messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
        QLineEdit *expected = c.focused == 0 ? dialog.intervalField() : dialog.countField();
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.message;
    }
    // None of the failed updates may have started a series, so the master still has no identifier.
    EXPECT_TRUE(master->SeriesID().isEmpty());

    dialogRecorder().reset();
    // No appointment has this key, so Update fails after the inputs are accepted.
    dialog.setItemID(QStringLiteral("gone"));
    fill(dialog, QStringLiteral("Daily"), QStringLiteral("1"), QStringLiteral("3"));
    EXPECT_FALSE(dialog.Update());
    ASSERT_FALSE(dialogRecorder().messages.empty());
    EXPECT_EQ(dialogRecorder().messages.back().text, QStringLiteral("Master appointment not found!"));
}

// The list shows the first dates the inputs give, an occupied one marked, as the user types.
TEST_F(SeriesDialogTest, ThePreviewFollowsTheInputs)
{
    // Blocks part of the next Monday, 11 March, at the master's time.
    addItem(QStringLiteral("busy"), QStringLiteral("R1"), Monday + 7 + 8.5 * Hour,
            Monday + 7 + 9 * Hour);
    frmSeries dialog(chart, store);
    dialog.setItemID(QStringLiteral("m"));
    fill(dialog, QStringLiteral("MO-FR"), QStringLiteral("1"), QString(), QStringLiteral("31/03/2024"));
    // The list is capped at PreviewDates entries even though the last date allows more.
    ASSERT_EQ(dialog.previewList()->count(), frmSeries::PreviewDates);
    EXPECT_EQ(dialog.previewList()->item(0)->text(), QStringLiteral("05/03/2024 08:00:00"));
    // Weekdays only, starting on Tuesday the 5th, so the fifth entry (index 4) is Monday the 11th,
    // the busy day.
    EXPECT_EQ(dialog.previewList()->item(4)->text(), QStringLiteral("11/03/2024 08:00:00  (occupied)"));
    dialog.countField()->setText(QStringLiteral("2"));
    // A count of 2 limits the list before the cap is reached.
    EXPECT_EQ(dialog.previewList()->count(), 2);
    dialog.intervalField()->setText(QStringLiteral("0"));
    // An interval of 0 is invalid, so the list is emptied.
    EXPECT_EQ(dialog.previewList()->count(), 0);
}

TEST_F(SeriesDialogTest, CtrlKOpensThePickerAndAClickedDateFillsTheField)
{
    frmSeries dialog(chart, store);
    dialog.show();
    dialog.untilField()->setFocus();
    QTest::keyClick(dialog.untilField(), Qt::Key_K, Qt::ControlModifier);
    QCalendarWidget *picker = OpenDatePicker(dialog.untilField());
    ASSERT_NE(picker, nullptr);
    emit picker->clicked(QDate(2024, 4, 30));
    EXPECT_EQ(dialog.untilField()->text(), QStringLiteral("30/04/2024"));
    // After a date is clicked the picker is closed, so no open picker is found for the field.
    EXPECT_EQ(OpenDatePicker(dialog.untilField()), nullptr);
}
