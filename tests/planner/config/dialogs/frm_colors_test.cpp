/*
 * Tests the stripe colour dialog frmColors against the shared table of four colour kinds:
 * weekdays, months, quarters and years. Each dialog test loads one kind into a dialog bound to the
 * fixture's chart and selects a row. It then feeds a queued colour answer to a button and checks
 * that the chart changes only once Apply, OK or a "Yes" on closing stores the edited entries. The
 * order is fixed: Load fills the list, and only then can a row be selected and a button act on it.
 * The last test grabs the list's viewport to check the owner-drawn rows pixel by pixel.
 */
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_colors.h"
#include "config/dialogs/stripe_color_kinds.h"
#include "dialog_test_support.h"
#include "render/colors.h"
#include "timescale/heading_stripes.h"
#include "timescale/views.h"

#include <QListWidget>
#include <QPushButton>

using namespace korvane::test;

namespace {

// Fixture that holds one frmColors for the chart supplied by ChartDialogTest; tests call open
// before anything touches the list.
class ColorsTest : public ChartDialogTest
{
protected:
    // Loads kind 0 to 3, where 2 is quarters and 3 is years, and only then shows the dialog, so
    // the list is filled before it is drawn.
    void open(int kind)
    {
        ASSERT_TRUE(dialog.Load(kind));
        activate(dialog);
    }
    void select(int row) { dialog.list()->setCurrentRow(row); }

    // Declared in the derived class, so it is built after the base's chart it refers to.
    frmColors dialog{chart};
};

} // namespace

// The four kinds: title, number of entries and their names.
TEST(StripeColorKinds, NamesAndCounts)
{
    // A fixed locale keeps the expected month and weekday names independent of the machine running
    // the test.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const struct {
        int kind;
        const char *title;
        qsizetype count;
        const char *first;
        const char *last;
    } cases[] = {
        {0, "Color settings weekdays", 7, "Sunday", "Saturday"},
        {1, "Color settings months", 12, "January", "December"},
        {2, "Color settings quarters", 4, "1. Quarter", "4. Quarter"},
        {3, "Color settings years", 10, "Last digit 0", "Last digit 9"},
    };
    for (const auto &c : cases) {
        ASSERT_NE(stripeColorKind(c.kind), nullptr);
        EXPECT_STREQ(stripeColorKind(c.kind)->title, c.title);
        const QStringList names = stripeColorEntryNames(c.kind, english);
        ASSERT_EQ(names.size(), c.count) << c.kind;
        EXPECT_EQ(names.first(), c.first);
        EXPECT_EQ(names.last(), c.last);
    }
    // The weekday list starts on Sunday at index 0, so index 3 falls on Wednesday.
    EXPECT_EQ(stripeColorEntryNames(0, english)[3], "Wednesday");
    // Any kind past the four rows of the table yields no entry rather than a wrapped or clamped
    // one.
    EXPECT_EQ(stripeColorKind(4), nullptr);
}

// Quarters in the chart's quarter colours; a new background for the second entry is written to
// the second quarter, the other entries exactly as read.
TEST_F(ColorsTest, QuarterBackgroundIsStored)
{
    // A marked foreground on the fourth quarter shows later that untouched fields are written back
    // unchanged.
    chart.SetStripeAppearance(ST_QUARTER, SC_FORECOLOR, 3, 0x80000008);
    open(2);
    EXPECT_EQ(dialog.windowTitle(), "Color settings quarters");
    ASSERT_EQ(dialog.list()->count(), 4);
    EXPECT_EQ(dialog.list()->item(1)->text(), "2. Quarter");
    // The dialog's working copy starts as an exact copy of the chart's backgrounds, indexed like
    // the quarters.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dialog.Entries()[std::size_t(i)].back, chart.GetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, i));

    select(1);
    // The next colour chooser takes this queued colour instead of asking a user.
    dialogRecorder().colorAnswers.push_back(QColor(0x01, 0x02, 0x03));
    click(child<QPushButton>(dialog, "cmdBackground"));
    EXPECT_TRUE(dialog.osc().Dirty());
    // Picking only marks the dialog dirty; the chart still holds the colour it had when loaded.
    EXPECT_EQ(chart.GetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, 1), 0xCEBCBBu) << "not yet";
    click(dialog.osc().cmdApply());

    EXPECT_FALSE(dialog.isVisible()) << "Apply stores and closes";
    // The stored value reverses the channel order: red 0x01 becomes the lowest byte and blue 0x03
    // the highest, giving 0x030201.
    EXPECT_EQ(chart.GetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, 1), 0x030201u);
    EXPECT_EQ(chart.GetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, 0), 0xDCCDCDu);
    EXPECT_EQ(chart.GetStripeAppearance(ST_QUARTER, SC_FORECOLOR, 3), 0x80000008u);
}

// Despite its caption, cmdFont picks the entry's foreground colour; row 11 of the months kind is
// December, and OK stores 0xAA,0xBB,0xCC as 0xCCBBAA.
TEST_F(ColorsTest, FontButtonSetsTheTextColour)
{
    open(1);
    select(11);
    dialogRecorder().colorAnswers.push_back(QColor(0xAA, 0xBB, 0xCC));
    click(child<QPushButton>(dialog, "cmdFont"));
    click(dialog.osc().cmdOK());
    EXPECT_EQ(chart.GetStripeAppearance(ST_MONTH, SC_FORECOLOR, 11), 0xCCBBAAu);
}

// The close box with changes asks "Save changes?": Yes stores and closes, No closes without
// storing, Cancel keeps the dialog open.
TEST_F(ColorsTest, CloseBoxAsksToSave)
{
    // Per answer to the save prompt: whether the dialog disappears, and the second weekday
    // background expected afterwards.
    const struct {
        QMessageBox::StandardButton answer;
        bool closes;
        OLE_COLOR stored;
    } cases[] = {
        {QMessageBox::Yes, true, 0x030201},
        {QMessageBox::No, true, 0xBF7372},
        {QMessageBox::Cancel, false, 0xBF7372},
    };
    for (const auto &c : cases) {
        // Clearing the recorder keeps the message count at one per case.
        dialogRecorder().reset();
        frmColors colors(chart);
        ASSERT_TRUE(colors.Load(0));
        activate(colors);
        colors.list()->setCurrentRow(1);
        dialogRecorder().colorAnswers.push_back(QColor(0x01, 0x02, 0x03));
        click(child<QPushButton>(colors, "cmdBackground"));
        // Queued before close, so the save prompt raised by close takes this answer.
        dialogRecorder().answers.push_back(c.answer);
        colors.close();

        ASSERT_EQ(dialogRecorder().messages.size(), 1u);
        EXPECT_EQ(dialogRecorder().messages[0].text, "Save changes?");
        EXPECT_EQ(dialogRecorder().messages[0].buttons,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(!colors.isVisible(), c.closes) << c.answer;
        EXPECT_EQ(chart.GetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 1), c.stored) << c.answer;
        // Restores the value that the No and Cancel cases expect, since the Yes case stored the
        // picked colour.
        chart.SetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 1, 0xBF7372);
    }
}

// The list draws itself: each entry filled with its background; the selected one with a white
// square at its left.
TEST_F(ColorsTest, ListIsDrawnInTheEntriesColours)
{
    open(3);
    select(2);
    QListWidget &list = *dialog.list();
    const QImage image = list.viewport()->grab().toImage();
    const QRect second = list.visualItemRect(list.item(1));
    const QRect third = list.visualItemRect(list.item(2));
    // Each row is four pixels taller than a line of the list's font.
    EXPECT_EQ(second.height(), list.fontMetrics().height() + 4);
    // Past the square and the text, only the fill shows.
    const QPoint fill(second.right() - 2, second.center().y());
    EXPECT_EQ(QColor(image.pixel(fill)), ConvertColor(chart.GetStripeAppearance(ST_YEAR, SC_BACKGROUNDCOLOR, 1)));
    // The unselected row's top-left corner shows its fill, so the square is drawn only on the
    // selected row.
    EXPECT_EQ(QColor(image.pixel(second.left() + 1, second.top() + 1)),
              ConvertColor(chart.GetStripeAppearance(ST_YEAR, SC_BACKGROUNDCOLOR, 1)));
    EXPECT_EQ(QColor(image.pixel(third.left() + 1, third.top() + 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(third.right() - 2, third.center().y())),
              ConvertColor(chart.GetStripeAppearance(ST_YEAR, SC_BACKGROUNDCOLOR, 2)));
}
