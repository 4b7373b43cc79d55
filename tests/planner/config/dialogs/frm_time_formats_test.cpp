/*
 * Tests frmTimeFormats, which builds one format field for each zoom level at which a stripe type
 * has a format, plus a time format field and a trim check box. The formats reach the chart only on
 * OK, while the font chosen with Font is applied to the chart at once and is kept when the dialog
 * is left with Back.
 */
#include "config/dialogs/frm_time_formats.h"
#include "dialog_test_support.h"
#include "timescale/views.h"

#include <QCheckBox>
#include <QPushButton>

using namespace korvane::test;

namespace {

class TimeFormatsTest : public ChartDialogTest
{
protected:
    TimeFormatsTest() { activate(dialog); }

    frmTimeFormats dialog{chart};
};

} // namespace

// Fields stand exactly where a stripe type has a format for the zoom level.
TEST_F(TimeFormatsTest, FieldsStandWhereTheTableHasThem)
{
    // Inclusive zoom range, out of 0 to 15, in which each column has a field.
    const struct {
        const char *prefix;
        int first;
        int last;
    } columns[] = {{"txYears", 15, 15}, {"txQuarters", 10, 15}, {"txMonths", 0, 14}, {"txDays", 0, 9}};
    for (const auto &c : columns) {
        for (int zoom = 0; zoom < 16; ++zoom) {
            const bool expected = zoom >= c.first && zoom <= c.last;
            EXPECT_EQ(dialog.findChild<QLineEdit *>(c.prefix + QString::number(zoom)) != nullptr, expected)
                << c.prefix << zoom;
        }
    }
    // One field per zoom level in each range: years 1, quarters 6 (10 to 15), months 15 (0 to 14)
    // and days 10 (0 to 9), 32 in all.
    EXPECT_EQ(dialog.FormatFields().size(), 1u + 6u + 15u + 10u);
    // The days column shows and writes the weekday stripe's formats.
    EXPECT_EQ(child<QLineEdit>(dialog, "txDays9")->text(), chart.GetStripeFormat(9, ST_WEEKDAY));
    EXPECT_EQ(child<QLineEdit>(dialog, "txYears15")->text(), chart.GetStripeFormat(15, ST_YEAR));
    EXPECT_EQ(child<QLineEdit>(dialog, "txTimes")->text(), chart.TimeFormat());
    EXPECT_EQ(child<QCheckBox>(dialog, "chkTrimTimeFormat")->text(), "Shrink time formats");
}

TEST_F(TimeFormatsTest, OKWritesTheFormats)
{
    typeInto(child<QLineEdit>(dialog, "txDays9"), "dd.mm");
    typeInto(child<QLineEdit>(dialog, "txQuarters12"), "q");
    typeInto(child<QLineEdit>(dialog, "txTimes"), "hh:nn");
    click(child<QCheckBox>(dialog, "chkTrimTimeFormat"));
    click(child<QPushButton>(dialog, "cmdOK"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chart.GetStripeFormat(9, ST_WEEKDAY), "dd.mm");
    EXPECT_EQ(chart.GetStripeFormat(12, ST_QUARTER), "q");
    // Zoom 8 had no edit, so it keeps its format after OK.
    EXPECT_EQ(chart.GetStripeFormat(8, ST_WEEKDAY), "ddd d");
    EXPECT_EQ(chart.TimeFormat(), "hh:nn");
    // The box starts checked, so one click turns trimming off.
    EXPECT_FALSE(chart.TrimTimeFormat());
}

// "Font" takes effect at once, on the heading's fonts too; "&Back" then writes no format.
TEST_F(TimeFormatsTest, FontThenBackKeepsTheFontAndTheOldFormats)
{
    const QString before = chart.GetStripeFormat(9, ST_WEEKDAY);
    QFont chosen(QStringLiteral("DejaVu Serif"), 13);
    dialogRecorder().fontAnswers.push_back(chosen);
    typeInto(child<QLineEdit>(dialog, "txDays9"), "dd");
    click(child<QPushButton>(dialog, "cmdFont"));
    click(child<QPushButton>(dialog, "cmdBack"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chart.GetStripeFormat(9, ST_WEEKDAY), before);
    // Font sets the chart's main font and the heading's three fonts at once, and Back does not
    // undo them.
    for (const QFont &font : {chart.Font(), chart.UpperStripeFont(), chart.LowerStripeFont(), chart.NotchFont()}) {
        EXPECT_EQ(font.family(), chosen.family());
        EXPECT_EQ(font.pointSize(), 13);
    }
}

TEST_F(TimeFormatsTest, CancelledFontChangesNothing)
{
    const QFont before = chart.UpperStripeFont();
    // No font answer is queued, so the chooser counts as cancelled.
    click(child<QPushButton>(dialog, "cmdFont"));
    EXPECT_EQ(chart.UpperStripeFont(), before);
}
