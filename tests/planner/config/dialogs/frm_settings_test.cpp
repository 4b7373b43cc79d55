#include "common/input_field.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_settings.h"
#include "dialog_test_support.h"
#include "model/coretimes.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

using namespace korvane::test;

namespace {

class SettingsDialogTest : public ChartDialogTest
{
protected:
    SettingsDialogTest()
    {
        chart.Coretimes()->setStartTime(0, 0, Hours(7));
        chart.Coretimes()->setStopTime(0, 0, Hours(16));
        chart.Coretimes()->setStartTime(4, 0, Hours(10));
        chart.setGridInterval(QStringLiteral("30n"));
        // The dialog takes its copy of the core times when it loads.
        window = std::make_unique<frmSettings>(chart, settings, store);
        activate(dialog());
    }

    QLineEdit *start(int i) { return child<QLineEdit>(dialog(), "txCoreTimeStart" + QString::number(i)); }
    QLineEdit *end(int i) { return child<QLineEdit>(dialog(), "txCoreTimeEnd" + QString::number(i)); }
    QAbstractButton *weekday(int w) { return child<QAbstractButton>(dialog(), "optWeekday" + QString::number(w)); }
    QAbstractButton *ok() { return dialog().osc().cmdOK(); }
    [[nodiscard]] DateTime chartStart(int weekday, int i) const { return chart.Coretimes()->StartTime(weekday, i); }
    [[nodiscard]] DateTime chartStop(int weekday, int i) const { return chart.Coretimes()->StopTime(weekday, i); }

    [[nodiscard]] frmSettings &dialog() const { return *window; }

    std::unique_ptr<frmSettings> window;
};

} // namespace

TEST_F(SettingsDialogTest, FirstActivationShowsTheChartsValues)
{
    EXPECT_EQ(dialog().windowTitle(), "Settings Current Timetable");
    EXPECT_EQ(dialog().ShownWeekday(), 0);
    EXPECT_TRUE(weekday(0)->isChecked());
    EXPECT_EQ(start(0)->text(), "07:00");
    EXPECT_EQ(end(0)->text(), "16:00");
    EXPECT_EQ(start(6)->text(), "00:00");
    auto *grid = child<QComboBox>(dialog(), "cboGridInterval");
    ASSERT_EQ(grid->count(), 15);
    EXPECT_EQ(grid->itemText(0), "5 Seconds");
    EXPECT_EQ(grid->itemText(14), "1 Day");
    EXPECT_EQ(grid->currentText(), "30 Minutes");
    EXPECT_EQ(child<QLabel>(dialog(), "lblLevel3")->toolTip(), "<=85%");
    EXPECT_FALSE(dialog().osc().Dirty());
}

// The edit of Monday's first interval survives OK, and also a switch to Friday first, since the
// switch stores the fields shown.
TEST_F(SettingsDialogTest, MondayEditedThenOK)
{
    typeInto(start(0), "8");
    click(ok());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_DOUBLE_EQ(chartStart(0, 0), Hours(8));
    EXPECT_DOUBLE_EQ(chartStop(0, 0), Hours(16));
}

TEST_F(SettingsDialogTest, MondayEditedThenFridayThenOK)
{
    typeInto(start(0), "9");
    click(weekday(4));
    EXPECT_EQ(dialog().ShownWeekday(), 4);
    EXPECT_EQ(start(0)->text(), "10:00");
    typeInto(end(1), "1730");
    click(ok());
    EXPECT_DOUBLE_EQ(chartStart(0, 0), Hours(9));
    EXPECT_DOUBLE_EQ(chartStop(4, 1), Hours(17.5));
}

TEST_F(SettingsDialogTest, EmptyFieldStoresMidnight)
{
    start(0)->setFocus();
    start(0)->clear();
    click(ok());
    EXPECT_DOUBLE_EQ(chartStart(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(chartStop(0, 0), Hours(16));
}

// Leaving a time field puts its text in the short time form; a text that is no time is kept and
// the field says what is wrong.
TEST_F(SettingsDialogTest, TimeFieldsAreNormalisedOnLeaving)
{
    const struct {
        QString typed;
        QString shown;
        QString problem;
    } cases[] = {{"8", "08:00", ""},
                 {"8.5", "08:30", ""},
                 {"17:45", "17:45", ""},
                 {"25:70", "25:70", "'25:70' is not a valid time!"},
                 {"830", "830", "'830' is not a valid time!"}};
    for (const auto &c : cases) {
        start(2)->setFocus();
        start(2)->setText(c.typed);
        end(2)->setFocus();
        EXPECT_EQ(start(2)->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(FieldProblem(start(2)), c.problem) << c.typed.toStdString();
        EXPECT_EQ(start(2)->toolTip().isEmpty(), c.problem.isEmpty()) << c.typed.toStdString();
    }
}

// A time that cannot be read is refused with what is wrong, on OK and on a switch of the day:
// nothing is stored and the day stays shown with the text as typed.
TEST_F(SettingsDialogTest, AnUnreadableTimeIsRefusedAndKept)
{
    typeInto(start(0), "25:70");
    click(weekday(4));
    EXPECT_EQ(dialog().ShownWeekday(), 0);
    EXPECT_TRUE(weekday(0)->isChecked());
    click(ok());
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(start(0)->text(), "25:70");
    EXPECT_TRUE(start(0)->hasFocus());
    ASSERT_EQ(dialogRecorder().messages.size(), 2u);
    EXPECT_EQ(dialogRecorder().messages[1].text, "'25:70' is not a valid time!");
    EXPECT_EQ(dialogRecorder().messages[1].icon, QMessageBox::Critical);
    EXPECT_DOUBLE_EQ(chartStart(0, 0), Hours(7));
}

TEST_F(SettingsDialogTest, ColourOnlyChangeEnablesApplyAndCancelStoresNothing)
{
    dialogRecorder().colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
    click(child<QPushButton>(dialog(), "cmdLevelColor2"));
    EXPECT_TRUE(dialog().osc().cmdApply()->isEnabled());
    click(dialog().osc().cmdCancel());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(settings.UtilizationColor(2), 0x4080FFu);
}

// A cancelled colour chooser changes nothing; a picked colour is stored as RGB, the other levels
// as they were read.
TEST_F(SettingsDialogTest, PickedColourIsSavedOthersKeepTheirValue)
{
    settings.setUtilizationColor(0, 0x8000000F);
    frmSettings fresh(chart, settings, store);
    activate(fresh);
    click(child<QPushButton>(fresh, "cmdLevelColor1"));
    EXPECT_FALSE(fresh.osc().Dirty());
    dialogRecorder().colorAnswers.push_back(QColor(0x12, 0x34, 0x56));
    click(child<QPushButton>(fresh, "cmdLevelColor1"));
    click(fresh.osc().cmdApply());
    EXPECT_EQ(settings.UtilizationColor(0), 0x8000000Fu);
    EXPECT_EQ(settings.UtilizationColor(1), 0x563412u);
    EXPECT_EQ(settings.UtilizationColor(2), 0x4080FFu);
}

// A grid no entry names shows none and stays as it is when other settings are saved.
TEST_F(SettingsDialogTest, UnlistedGridIsKept)
{
    chart.setGridInterval(QStringLiteral("4h"));
    frmSettings fresh(chart, settings, store);
    activate(fresh);
    EXPECT_EQ(child<QComboBox>(fresh, "cboGridInterval")->currentIndex(), -1);
    click(child<QCheckBox>(fresh, "chkSnapToGrid"));
    click(fresh.osc().cmdOK());
    EXPECT_EQ(chart.GridInterval(), "4h");
    EXPECT_EQ(chart.SnapToGrid(), true);
}

TEST_F(SettingsDialogTest, OKWithoutChangesWritesNothing)
{
    QSignalSpy changed(&chart, &TavoraChartCtl::PropertyChanged);
    click(weekday(2));
    click(ok());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(changed.count(), 0);
}
