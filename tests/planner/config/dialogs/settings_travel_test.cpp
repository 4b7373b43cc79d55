/*
 * Checks that settings entered in the settings dialog come back unchanged after a save and a fresh
 * read. editAndSave fills the dialog's fields, confirms with OK, writes the settings into the
 * chart and writes the chart to an XML file. The test then reads a new chart from that file, loads
 * a new settings object from it and compares each value. The suite runs twice through a bool
 * parameter: once keeping the "Addon" style and once removing it before the dialog opens.
 */
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_settings.h"
#include "dialog_test_support.h"
#include "model/coretimes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace korvane::test;

namespace {

// Settings made in the dialog and saved with the timetable come back in a fresh chart read from
// the file, with or without an "Addon" style in the timetable before.
class SettingsTravelTest : public ChartDialogTest, public ::testing::WithParamInterface<bool>
{
protected:
    void editAndSave()
    {
        // When the parameter is false, the "Addon" style is removed first, so the save and the
        // read must also work when the timetable lacks it.
        if (!GetParam())
            chart.Styles()->Remove(QStringLiteral("Addon"));
        frmSettings dialog(chart, settings, store);
        activate(dialog);
        typeInto(child<QLineEdit>(dialog, "txDeleteAfterDays"), "30");
        typeInto(child<QLineEdit>(dialog, "txCoreTimeStart0"), "6");
        typeInto(child<QLineEdit>(dialog, "txCoreTimeEnd0"), "12");
        // After weekday option 5 is clicked, the start typed next is expected back as StartTime(5,
        // 1), while the two values typed before it are expected at day 0, slot 0.
        click(child<QAbstractButton>(dialog, "optWeekday5"));
        typeInto(child<QLineEdit>(dialog, "txCoreTimeStart1"), "18");
        auto *grid = child<QComboBox>(dialog, "cboGridInterval");
        grid->setCurrentIndex(grid->findText("2 Hours"));
        for (const char *check : {"chkShowGrid", "chkSnapToGrid", "chkMarkCoretimes"})
            child<QCheckBox>(dialog, check)->setChecked(true);
        child<QCheckBox>(dialog, "chkMoveWholeDay")->setChecked(false);
        // The recorder answers the colour dialog that cmdLevelColor4 opens; QColor(0x10, 0x20,
        // 0x30) comes back as 0x302010, with red in the low byte.
        dialogRecorder().colorAnswers.push_back(QColor(0x10, 0x20, 0x30));
        click(child<QPushButton>(dialog, "cmdLevelColor4"));
        click(dialog.osc().cmdOK());
        ASSERT_FALSE(dialog.isVisible());

        // The settings are written into the chart before the chart is written out, because the
        // test reads them back through the chart read from the file.
        settings.WriteData();
        chart.WriteXML(path() + "|1");
    }

    [[nodiscard]] QString path() const { return dir.filePath("travel.rcd"); }
};

} // namespace

TEST_P(SettingsTravelTest, SavedSettingsComeBackFromTheFile)
{
    ASSERT_NO_FATAL_FAILURE(editAndSave());

    TavoraChartCtl read;
    read.setErrorReports(RE_RAISE);
    ASSERT_TRUE(read.ReadXML(path()));
    clsSettings readSettings(read);
    readSettings.ReadData();

    EXPECT_EQ(readSettings.DeleteAfterDays(), 30);
    // Level 4 holds the colour picked in the dialog; level 3 was never edited and must keep its
    // value.
    EXPECT_EQ(readSettings.UtilizationColor(4), 0x302010u);
    EXPECT_EQ(readSettings.UtilizationColor(3), 0x004080u);
    EXPECT_DOUBLE_EQ(read.Coretimes()->StartTime(0, 0), Hours(6));
    EXPECT_DOUBLE_EQ(read.Coretimes()->StopTime(0, 0), Hours(12));
    EXPECT_DOUBLE_EQ(read.Coretimes()->StartTime(5, 1), Hours(18));
    // The "2 Hours" list entry is stored as the text "2h".
    EXPECT_EQ(read.GridInterval(), "2h");
    EXPECT_TRUE(read.VerticalGridLinesVisible());
    EXPECT_TRUE(read.SnapToGrid());
    EXPECT_TRUE(read.MarkCoretimes());
    EXPECT_FALSE(read.MoveWholeDay());
}

// ::testing::Bool() runs the test twice, with GetParam() false and then true.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutAddon, SettingsTravelTest, ::testing::Bool());
