/*
 * Tests frmScheduleAppearance, the timetable appearance dialog, against the chart properties it
 * shows and writes. Combo boxes and check boxes are paired with chart getters through
 * member-function pointers, so one loop can check what each control shows and, after OK, what it
 * wrote. Colour rows are checked by caption and by which numbered buttons exist. Picking a colour,
 * as in the marker test, marks the dialog dirty, and the colour reaches the chart only on OK. The
 * last tests cover an unlisted marker length that survives saving, and Cancel, which writes
 * nothing.
 */
#include "config/dialogs/color_label.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_schedule_appearance.h"
#include "dialog_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace korvane::test;

namespace {

class AppearanceTest : public ChartDialogTest
{
protected:
    // The dialog member is built before this body runs, so every test starts with it already
    // shown.
    AppearanceTest() { activate(dialog); }

    frmScheduleAppearance dialog{chart};
};

using C = TavoraChartCtl;

} // namespace

// Each list and check box shows its chart property and writes its choice back with OK.
TEST_F(AppearanceTest, ListsAndChecksWriteTheirProperty)
{
    // For each combo box: the index shown on opening and an index to pick, which OK must then
    // store as the property's value.
    const struct {
        const char *control;
        long (C::*get)() const;
        long shown;
        int picked;
    } lists[] = {
        {"cboBorderStyle", &C::BorderStyle, 2, 0},
        {"cboTimeLineAppearance", &C::TimeLineAppearance, 2, 1},
        {"cboDividerAppearance", &C::DividerAppearance, 2, 0},
        {"cboTimeLineMarkerLength", &C::TimeLineMarkerLength, 0, 2},
    };
    const struct {
        const char *control;
        bool (C::*get)() const;
    } checks[] = {
        {"chkShowTimeLineNotches", &C::ShowTimeLineNotches},
        {"chkShowUpperStripe", &C::ShowUpperStripe},
        {"chkShowLowerStripe", &C::ShowLowerStripe},
    };
    EXPECT_EQ(dialog.windowTitle(), "Settings timetable");
    for (const auto &l : lists) {
        auto *list = child<QComboBox>(dialog, l.control);
        EXPECT_EQ(list->currentIndex(), l.shown) << l.control;
        pickEntry(list, l.picked);
    }
    for (const auto &c : checks) {
        // All three boxes start checked, so one click each clears them and the chart must read
        // false after OK.
        EXPECT_TRUE(child<QCheckBox>(dialog, c.control)->isChecked()) << c.control;
        click(child<QCheckBox>(dialog, c.control));
    }
    EXPECT_EQ(child<QComboBox>(dialog, "cboTimeLineMarkerLength")->itemText(2), "Both");
    click(dialog.osc().cmdOK());
    EXPECT_FALSE(dialog.isVisible());
    for (const auto &l : lists)
        EXPECT_EQ((chart.*l.get)(), l.picked) << l.control;
    for (const auto &c : checks)
        EXPECT_FALSE((chart.*c.get)()) << c.control;
}

// Only the marker colour changed: it is written, every other colour stays exactly as it was
// (system colours included).
TEST_F(AppearanceTest, OnlyTheMarkerColourChanges)
{
    // Snapshot of every colour the dialog shows except the marker colour, for comparison after OK.
    const OLE_COLOR before[] = {chart.TimeLineBackColor(), chart.TimeLineForeColor(), chart.BackColor(),
                                chart.GridLinesColor(), chart.TimeLineCoreStartColor(),
                                chart.TimeLineCoreEndColor()};
    // Pins the time line background to the value the snapshot must keep, so a rewrite of it cannot
    // pass unnoticed.
    ASSERT_EQ(chart.TimeLineBackColor(), 0x8000000Fu);
    dialogRecorder().colorAnswers.push_back(QColor(0x11, 0x22, 0x33));
    // Row 2 is the Time marker row, so its foreground button edits the marker colour.
    click(child<QPushButton>(dialog, "cmdForeground2"));
    EXPECT_TRUE(dialog.osc().Dirty());
    click(dialog.osc().cmdOK());

    // QColor 0x11,0x22,0x33 is stored with blue in the high byte as 0x332211.
    EXPECT_EQ(chart.TimeLineMarkerColor(), 0x332211u);
    const OLE_COLOR after[] = {chart.TimeLineBackColor(), chart.TimeLineForeColor(), chart.BackColor(),
                               chart.GridLinesColor(), chart.TimeLineCoreStartColor(),
                               chart.TimeLineCoreEndColor()};
    for (std::size_t i = 0; i < std::size(before); ++i)
        EXPECT_EQ(after[i], before[i]) << i;
}

// The colour rows: captions, which buttons each has and which colours its label shows.
TEST_F(AppearanceTest, ColourRowsShowTheirColours)
{
    // Row n owns buttons named cmdBackground n and cmdForeground n, each present only where the
    // row's flag is true.
    const struct {
        const char *label;
        const char *caption;
        bool back;
        bool fore;
    } rows[] = {
        {"lblTimeLine", "Time-Line", true, true},   {"lblBackground", "Background", true, false},
        {"lblTimeMarker", "Time marker", false, true}, {"lblGrid", "Grid", false, true},
        {"lblCoreTimeBegin", "Core time begin", false, true},
        {"lblCoreTimeEnd", "Core time end", false, true},
    };
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(child<QLabel>(dialog, rows[row].label)->text(), rows[row].caption);
        const QString n = QString::number(row);
        EXPECT_EQ(dialog.findChild<QPushButton *>("cmdBackground" + n) != nullptr, rows[row].back) << row;
        EXPECT_EQ(dialog.findChild<QPushButton *>("cmdForeground" + n) != nullptr, rows[row].fore) << row;
    }
    auto *core = child<ColorLabel>(dialog, "lblCoreTimeBegin");
    EXPECT_EQ(core->ForeColor(), chart.TimeLineCoreStartColor());
    EXPECT_EQ(child<ColorLabel>(dialog, "lblGrid")->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(child<ColorLabel>(dialog, "lblTimeLine")->BackColor(), 0x8000000Fu);
}

// A marker length without an entry opens quietly with no entry, and stays unless the user picks.
TEST_F(AppearanceTest, ValueWithoutEntryIsKept)
{
    // A length of 4 matches no entry of the combo box.
    chart.setTimeLineMarkerLength(4);
    frmScheduleAppearance fresh(chart);
    activate(fresh);
    EXPECT_TRUE(dialogRecorder().messages.empty());
    // With no matching entry the combo selects nothing instead of falling back to entry 0.
    EXPECT_EQ(child<QComboBox>(fresh, "cboTimeLineMarkerLength")->currentIndex(), -1);
    // Changing another control gives OK something to write, showing that the unlisted length
    // survives that write.
    click(child<QCheckBox>(fresh, "chkShowUpperStripe"));
    click(fresh.osc().cmdOK());
    EXPECT_EQ(chart.TimeLineMarkerLength(), 4);
    EXPECT_FALSE(chart.ShowUpperStripe());
}

TEST_F(AppearanceTest, CancelWritesNothing)
{
    dialogRecorder().colorAnswers.push_back(QColor(0x11, 0x22, 0x33));
    // Row 1 is Background, so this edits the chart's BackColor until Cancel discards it.
    click(child<QPushButton>(dialog, "cmdBackground1"));
    click(dialog.osc().cmdCancel());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chart.BackColor(), 0xFFFFFFu);
}
