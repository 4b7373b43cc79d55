/*
 * Tests the control's time-scale properties through its public calls and its mp_ accessors. The
 * fixture pins the clock, initialises the control, sets errors to be raised as an event, and
 * clears the change spy. Counts of changes and errors therefore start with each test's own calls,
 * and lastError reads the newest error as number|description|source. Covered are the zoom table,
 * GridInterval, the time-line scroll bar, time-line range and moves, views, stripe formats and
 * colours, notch heights, and date arithmetic exposed to the host.
 */
#include "control/tavora_chart_ctl.h"
#include "timescale/date_time.h"
#include "timescale/heading_stripes.h"

#include "qstring_printer.h"
#include "support/dialog_recorder.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// An initialised control that reports through TavoraError, its clock pinned to
// Thursday 14 March 2024, 10:00.
class ControlTimeScaleTest : public ::testing::Test
{
protected:
    // Both spies are connected in the initialiser list, before the control is initialised.
    ControlTimeScaleTest() : errors(&ctl, &TavoraChartCtl::TavoraError), changes(&ctl, &TavoraChartCtl::PropertyChanged)
    {
        // Installed first, so every later request for the current time returns the member `now`.
        ctl.mp_SetNowSource([this] { return now; });
        ctl.InitProperties();
        ctl.setErrorReports(RE_RAISEEVENT);
        changes.clear();
    }

    [[nodiscard]] QString lastError() const
    {
        // Empty text when no error has been seen.
        if (errors.isEmpty())
            return {};
        const auto &args = errors.last();
        // The signal's first three arguments are joined as number, description and source, e.g.
        // "13|Type mismatch|KorvaneGanttControl.Let GridInterval".
        return QString::number(args[0].value<long>()) + '|' + args[1].toString() + '|' + args[2].toString();
    }

    [[nodiscard]] static QString text(DateTime value)
    {
        return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    // Adding 10/24 of a day puts the clock at 10:00.
    DateTime now = 45365.0 + 10.0 / 24;
    TavoraChartCtl ctl;
    QSignalSpy errors;
    QSignalSpy changes;
};

} // namespace

// ZoomFactor clamps to 0..15 and takes the five derived values from the table.
TEST_F(ControlTimeScaleTest, ZoomFactorSetsTheDerivedValues)
{
    ctl.setZoomFactor(20);
    EXPECT_EQ(ctl.ZoomFactor(), 15);
    EXPECT_EQ(ctl.mp_sZoomInterval(), "ww");
    EXPECT_EQ(ctl.mp_yZoomFactor(), 1);
    EXPECT_EQ(ctl.mp_sZoomHigherInterval(), "m");
    EXPECT_EQ(ctl.mp_sNotchInterval(), "ww");
    EXPECT_EQ(ctl.mp_yNotchFactor(), 1);
    // −3 clamps to the lowest row, 0.
    ctl.setZoomFactor(-3);
    EXPECT_EQ(ctl.ZoomFactor(), 0);
    EXPECT_EQ(ctl.mp_sNotchInterval(), "s");
    EXPECT_EQ(ctl.mp_yNotchFactor(), 15);
    ctl.setZoomFactor(13);
    EXPECT_EQ(ctl.mp_sZoomInterval(), "h");
    EXPECT_EQ(ctl.mp_yZoomFactor(), 12);
    // Each of the three setter calls fired one PropertyChanged, the clamped ones included.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.last()[0].toString(), "ZoomFactor");
    EXPECT_EQ(errors.count(), 0);
}

// GridInterval: factor and unit, read back as one text; a bad unit is reported and changes
// nothing, however the host hears of it.
TEST_F(ControlTimeScaleTest, GridIntervalAndItsErrors)
{
    EXPECT_EQ(ctl.GridInterval(), "15n");
    // The unit is stored in lower case, and the factor is read back separately as 30.
    ctl.setGridInterval("30N");
    EXPECT_EQ(ctl.GridInterval(), "30n");
    EXPECT_EQ(ctl.lGridFactor(), 30);
    EXPECT_EQ(ctl.sGridInterval(), "n");
    ctl.setGridInterval("2ww");
    EXPECT_EQ(ctl.GridInterval(), "2ww");
    // Empty text is ignored silently: the value stays "2ww" and no error is reported.
    ctl.setGridInterval("");
    EXPECT_EQ(ctl.GridInterval(), "2ww");
    EXPECT_EQ(errors.count(), 0);

    ctl.setGridInterval("3x");
    // An unknown unit gives 50170. Text that does not start with a number gives 13, and neither
    // call changes the value.
    EXPECT_EQ(lastError(), "50170|Invalid GridInterval|KorvaneGanttControl.Let GridInterval");
    ctl.setGridInterval("x3");
    EXPECT_EQ(lastError(), "13|Type mismatch|KorvaneGanttControl.Let GridInterval");
    EXPECT_EQ(ctl.GridInterval(), "2ww");

    // With message boxes, the recorder shows the source as the title and "number: description" as
    // the text.
    ctl.setErrorReports(RE_MSGBOX);
    auto &recorder = korvane::test::dialogRecorder();
    ctl.setGridInterval("3x");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].title, "KorvaneGanttControl.Let GridInterval");
    EXPECT_EQ(recorder.messages[0].text, "50170: Invalid GridInterval");

    ctl.setErrorReports(RE_RAISE);
    // With RE_RAISE the same failure throws a ChartError, carrying help context 170 here.
    try {
        ctl.setGridInterval("3x");
        FAIL() << "no error raised";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 50170);
        EXPECT_EQ(e.HelpContext, 170);
    }
    EXPECT_EQ(ctl.GridInterval(), "2ww");
}

// The time-line scroll bar's interval is checked; its value is clamped and reported as a scroll.
TEST_F(ControlTimeScaleTest, ScrollBarProperties)
{
    ctl.setHorizontalScrollBarInterval("h");
    EXPECT_EQ(ctl.HorizontalScrollBarInterval(), "h");
    // Unlike GridInterval and MoveTimeLine, this interval is case-sensitive: "H" is rejected.
    for (const char *bad : {"x", "hours", "H", ""}) {
        ctl.setHorizontalScrollBarInterval(bad);
        EXPECT_EQ(lastError(), "50171|Invalid HorizontalScrollBarInterval property value|"
                               "KorvaneGanttControl.Let HorizontalScrollBarInterval")
            << bad;
    }
    EXPECT_EQ(ctl.HorizontalScrollBarInterval(), "h");

    QSignalSpy scrolls(&ctl, &TavoraChartCtl::Scroll);
    ctl.setHorizontalScrollBarMax(10);
    // 25 clamps to the maximum 10 and −4 to 0. Each set emits one Scroll.
    ctl.setHorizontalScrollBarValue(25);
    EXPECT_EQ(ctl.HorizontalScrollBarValue(), 10);
    ctl.setHorizontalScrollBarValue(-4);
    EXPECT_EQ(ctl.HorizontalScrollBarValue(), 0);
    ASSERT_EQ(scrolls.count(), 2);
    EXPECT_EQ(scrolls.last()[0].toInt(), 3);
}

// The frame places the start: rounded to the notch grid, or taken from an enabled scroll bar,
// which makes PositionTimeLine invisible.
TEST_F(ControlTimeScaleTest, FrameRangeFollowsPositionOrScrollBar)
{
    ctl.PositionTimeLine(now + 7.5 / 1440);
    // 10:07:30 lands on 10:10:00. Pixels 100..699 give 600 one-minute steps, so the end is 10:10 +
    // 599 minutes = 20:09. 11:30 lies 80 minutes in, at x 100 + 80 = 180.
    ctl.mp_CalculateTimeLineRange(100, 699);
    EXPECT_EQ(text(ctl.TimeLineStart()), "2024-03-14 10:10:00");
    EXPECT_EQ(text(ctl.TimeLineEnd()), "2024-03-14 20:09:00");
    EXPECT_EQ(ctl.mp_oTimeAxis(100).x(now + 1.5 / 24), 180);

    ctl.setHorizontalScrollBarStart(45292.0);
    ctl.setHorizontalScrollBarInterval("d");
    ctl.setHorizontalScrollBarFactor(2);
    ctl.setHorizontalScrollBarMax(100);
    ctl.setHorizontalScrollBarEnabled(true);
    // With the scroll bar enabled, the start is the bar's start plus 5 × 2 days, ten days on.
    // PositionTimeLine(now) has no effect here.
    ctl.setHorizontalScrollBarValue(5);
    ctl.PositionTimeLine(now);
    ctl.mp_CalculateTimeLineRange(100, 699);
    EXPECT_EQ(text(ctl.TimeLineStart()), "2024-01-11 00:00:00");
}

// MoveTimeLine takes the interval in any case and rounds the number half to even.
TEST_F(ControlTimeScaleTest, MoveTimeLine)
{
    ctl.PositionTimeLine(now);
    // 2.5 rounds half to even to 2, so 10:00 becomes 12:00.
    ctl.MoveTimeLine("H", 2.5);
    EXPECT_EQ(text(ctl.TimeLineStart()), "2024-03-14 12:00:00");
    ctl.MoveTimeLine("ww", -1);
    EXPECT_EQ(text(ctl.TimeLineStart()), "2024-03-07 12:00:00");
    // "hours" is not an interval: the error is reported and the start stays where it was.
    ctl.MoveTimeLine("hours", 1);
    EXPECT_EQ(lastError(), "50176|Invalid MoveTimeLine interval|KorvaneGanttControl.MoveTimeLine");
    EXPECT_EQ(text(ctl.TimeLineStart()), "2024-03-07 12:00:00");
}

// UseViews needs a view; the current view then gives the scale and the stripe types.
TEST_F(ControlTimeScaleTest, ViewsReplaceTheZoomTable)
{
    ctl.setUseViews(true);
    // With no view defined, UseViews stays false.
    EXPECT_FALSE(ctl.UseViews());

    ctl.Views()->Add("h", 2, "d", 1, ST_YEAR, ST_CUSTOM, "days");
    ctl.Views()->Add("d", 1, "ww", 1, ST_MONTH, ST_WEEK, "weeks");
    ctl.setUseViews(true);
    EXPECT_TRUE(ctl.UseViews());
    // Views on but none chosen: the zoom table still gives the scale.
    EXPECT_EQ(ctl.mp_oActiveTimeScale().zoomInterval, "n");

    // A view is found by the key given as its last argument.
    ctl.setCurrentView("weeks");
    EXPECT_EQ(ctl.CurrentView(), "weeks");
    EXPECT_EQ(ctl.mp_oActiveTimeScale().notchInterval, "ww");
    EXPECT_EQ(ctl.mp_lBandStripeType(SP_LOWER), ST_WEEK);
    EXPECT_EQ(ctl.mp_sBandStripeFormat(ST_WEEK), "ww");
    EXPECT_EQ(ctl.mp_sBandStripeFormat(ST_QUARTER), "q\"Q\" yyyy");

    // A number as text selects by position: "1" is the first view added, whose second argument 2
    // shows as the pixel factor.
    ctl.setCurrentView("1");
    EXPECT_EQ(ctl.mp_oActiveTimeScale().pixelFactor, 2);
    ctl.setCurrentView("months");
    // An unknown key is reported, and the current view stays "1".
    EXPECT_EQ(lastError(), "50000|months\r\nView object not found, invalid key|KorvaneGanttControl.clsViews.Get m_oItem");
    EXPECT_EQ(ctl.CurrentView(), "1");

    ctl.setUseViews(false);
    // With views off, the scale and the upper stripe type come from the zoom table again.
    EXPECT_EQ(ctl.mp_oActiveTimeScale().zoomInterval, "n");
    EXPECT_EQ(ctl.mp_lBandStripeType(SP_UPPER), ST_MONTH);
    EXPECT_EQ(ctl.mp_sBandStripeFormat(ST_WEEKDAY), "dddd d\\ \\Www");

    ctl.setUseViews(true);
    // Clear removes the views and switches UseViews off, so "1" finds no view and CurrentView
    // stays empty.
    ctl.Clear();
    EXPECT_FALSE(ctl.UseViews());
    EXPECT_EQ(ctl.Views()->Count(), 0);
    ctl.setCurrentView("1");
    EXPECT_EQ(ctl.CurrentView(), "");
}

// Stripe formats exist only at the zoom levels where their type can occur.
TEST_F(ControlTimeScaleTest, StripeFormats)
{
    EXPECT_EQ(ctl.GetStripeFormat(15, ST_QUARTER), "q");
    EXPECT_EQ(ctl.GetStripeFormat(15, ST_YEAR), "yyyy");
    EXPECT_EQ(ctl.GetStripeFormat(0, ST_WEEK), "ww");
    EXPECT_EQ(ctl.GetStripeFormat(12, ST_MONTH), "mmmm");
    EXPECT_EQ(ctl.GetStripeFormat(6, ST_WEEKDAY), "dddd d\\ \\Www");
    EXPECT_EQ(ctl.GetStripeFormat(3, ST_CUSTOM), "");
    EXPECT_EQ(errors.count(), 0);

    struct Case {
        long zoom;
        long type;
        const char *error;
    };
    const Case cases[] = {
        {9, ST_QUARTER, "50391|Invalid ZoomFactor: quarter stripes are only available in zoom modes 10 through 15"},
        {10, ST_WEEKDAY, "50389|Invalid ZoomFactor: weekday stripes are only available in zoom modes 0 through 9"},
        {15, ST_MONTH, "50390|Invalid ZoomFactor: month stripes are only available in zoom modes 0 through 14"},
        {14, ST_YEAR, "50392|Invalid ZoomFactor: year stripes are only available in zoom mode 15"},
        {1, ST_WEEK, "50392|Invalid ZoomFactor: week stripes are only available in zoom mode 0"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ctl.GetStripeFormat(c.zoom, c.type), "");
        EXPECT_EQ(lastError(), QString::fromUtf8(c.error) + "|KorvaneGanttControl.GetStripeFormat");
        ctl.SetStripeFormat(c.zoom, c.type, "d");
        EXPECT_EQ(lastError(), QString::fromUtf8(c.error) + "|KorvaneGanttControl.SetStripeFormat");
    }

    ctl.SetStripeFormat(9, ST_WEEKDAY, "dd");
    EXPECT_EQ(ctl.GetStripeFormat(9, ST_WEEKDAY), "dd");
    // The weekday format for zoom 9 is stored as the DayFormat9 property. The year format for zoom
    // 15 is stored as YearFormat0.
    EXPECT_EQ(ctl.mp_sProperty(*propertyIdOf("DayFormat9")), "dd");
    ctl.SetStripeFormat(15, ST_YEAR, "yy");
    EXPECT_EQ(ctl.mp_sProperty(*propertyIdOf("YearFormat0")), "yy");
    // Each of the five bad cases was reported twice, once by Get and once by Set, and nothing else
    // was reported.
    EXPECT_EQ(errors.count(), 5 * 2);
}

// Stripe colours: checked in the order type, category, index; a rejected call changes nothing.
TEST_F(ControlTimeScaleTest, StripeAppearance)
{
    EXPECT_EQ(ctl.GetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 4), 0xA44035u);
    EXPECT_EQ(ctl.GetStripeAppearance(ST_WEEKDAY, SC_FORECOLOR, 4), 0xFFFFFFu);
    EXPECT_EQ(ctl.GetStripeAppearance(ST_MONTH, SC_BACKGROUNDCOLOR, 11), 0x8D7F7Eu);
    EXPECT_EQ(ctl.GetStripeAppearance(ST_YEAR, SC_BACKGROUNDCOLOR, 9), 0xCEBCBBu);

    ctl.SetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, 3, 0x123456);
    EXPECT_EQ(ctl.GetStripeAppearance(ST_QUARTER, SC_BACKGROUNDCOLOR, 3), 0x123456u);
    EXPECT_EQ(ctl.mp_clrProperty(*propertyIdOf("Quarter4BackColor")), 0x123456u);
    // The stored value is 0x00BBGGRR, so the colour's red comes from the low byte 0x56.
    EXPECT_EQ(ctl.mp_clrStripeColor(ST_QUARTER, SC_BACKGROUNDCOLOR, 3), QColor(0x56, 0x34, 0x12));
    // A value with the high bit set is resolved rather than read as RGB. Here it resolves to the
    // same colour as TimeLineBackColor.
    ctl.SetStripeAppearance(ST_WEEK, SC_FORECOLOR, 0, 0x80000000u + 15);
    EXPECT_EQ(ctl.mp_clrStripeColor(ST_WEEK, SC_FORECOLOR, 0),
              ctl.mp_ResolvedColor(PropertyId::TimeLineBackColor));
    EXPECT_EQ(errors.count(), 0);

    struct Case {
        long type;
        long category;
        long index;
        const char *getError;
        const char *setError;
    };
    // Type is checked first, so {0, 9, 99} reports only the type. Category comes before index, so
    // {ST_MONTH, 3, 99} reports the category. Weekday 7, month 12 and quarter 4 are each one past
    // the top index, year −1 is below zero, and week 10 is rejected.
    const Case cases[] = {
        {ST_CUSTOM, SC_FORECOLOR, 0, "50172|Invalid GetStripeAppearance StripeType", "50177|Invalid SetStripeAppearance StripeType"},
        {0, 9, 99, "50172|Invalid GetStripeAppearance StripeType", "50177|Invalid SetStripeAppearance StripeType"},
        {ST_MONTH, 3, 99, "50173|Invalid GetStripeAppearance StripeCategory", "50178|Invalid SetStripeAppearance StripeCategory"},
        {ST_WEEKDAY, SC_BACKGROUNDCOLOR, 7, "50174|Invalid GetStripeAppearance WeekDay StripeIndex", "50179|Invalid SetStripeAppearance Weekday StripeIndex"},
        {ST_MONTH, SC_FORECOLOR, 12, "50175|Invalid GetStripeAppearance Month StripeIndex", "50180|Invalid SetStripeAppearance Month StripeIndex"},
        {ST_QUARTER, SC_FORECOLOR, 4, "50253|Invalid GetStripeAppearance Quarter StripeIndex", "50251|Invalid SetStripeAppearance Quarter StripeIndex"},
        {ST_YEAR, SC_FORECOLOR, -1, "50254|Invalid GetStripeAppearance Year StripeIndex", "50252|Invalid SetStripeAppearance Year StripeIndex"},
        {ST_WEEK, SC_FORECOLOR, 10, "50254|Invalid GetStripeAppearance Week StripeIndex", "50252|Invalid SetStripeAppearance Week StripeIndex"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ctl.GetStripeAppearance(c.type, c.category, c.index), 0u);
        EXPECT_EQ(lastError(), QString::fromUtf8(c.getError) + "|KorvaneGanttControl.GetStripeAppearance");
        ctl.SetStripeAppearance(c.type, c.category, c.index, 0x00FF00);
        EXPECT_EQ(lastError(), QString::fromUtf8(c.setError) + "|KorvaneGanttControl.SetStripeAppearance");
    }
    // The rejected sets left weekday index 6 at its default.
    EXPECT_EQ(ctl.GetStripeAppearance(ST_WEEKDAY, SC_BACKGROUNDCOLOR, 6), 0xBF837Cu);
}

// Notch heights by type; other types read 0 and are not stored. Date arithmetic for the host
// raises its failures to the caller.
TEST_F(ControlTimeScaleTest, NotchHeightsAndHostArithmetic)
{
    EXPECT_EQ(ctl.GetNotchHeight(TLT_BIG), 12);
    EXPECT_EQ(ctl.GetNotchHeight(TLT_MEDIUM), 9);
    EXPECT_EQ(ctl.GetNotchHeight(TLT_SMALL), 7);
    ctl.SetNotchHeight(TLT_MEDIUM, 4);
    // 3 is not a notch type: nothing is stored, and it reads back as 0.
    ctl.SetNotchHeight(3, 40);
    EXPECT_EQ(ctl.GetNotchHeight(TLT_MEDIUM), 4);
    EXPECT_EQ(ctl.GetNotchHeight(3), 0);

    // Adding a month lands on 29 February 2024, a leap year.
    EXPECT_EQ(text(ctl.DateAdd("m", 1, 45322.0)), "2024-02-29 00:00:00");
    // Two serials one day apart count as one week when a week boundary lies between them.
    EXPECT_EQ(ctl.DateDiff("ww", 45297.0, 45298.0), 1);
    EXPECT_EQ(ctl.GetWeek(36891.0), 54);
    // The pinned Thursday reads as weekday 5.
    EXPECT_EQ(ctl.GetWeekDay(now), 5);
    // Here a half rounds up: 15 to the nearest 10 is 20, unlike MoveTimeLine's rounding half to
    // even.
    EXPECT_EQ(ctl.Round(15, 10), 20);
    EXPECT_EQ(text(ctl.RoundDate("m", 1, now)), "2024-03-01 00:00:00");
    // The failure is thrown even though the fixture set errors to be raised as an event.
    EXPECT_THROW((void)ctl.DateAdd("x", 1, now), ChartError);
}
