/*
 * Checks the zoom table, the mapping between dates and pixels on a time axis, the dates a time
 * line frame covers, and the parsing of grid interval texts. Each axis or range is built from a
 * TimeScale copied out of one zoom level's row. Dates are compared as formatted text, so a failure
 * prints a readable date.
 */
#include "model/chart_error.h"
#include "timescale/date_time.h"
#include "timescale/grid_interval.h"
#include "timescale/time_axis.h"
#include "timescale/zoom_table.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace {

const clsMath math;

DateTime D(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return math.dtNewDate(y, m, d, h, n, s);
}

QString text(DateTime value)
{
    return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

TimeScale scaleOfZoom(long zoom)
{
    const ZoomLevel &z = zoomLevel(zoom);
    return {z.zoomInterval, z.pixelFactor, z.notchInterval, z.notchFactor};
}

} // namespace

// Every zoom level: its row of the table, the notch spacing it gives and the date at the right
// edge of a 1000-pixel time line that starts on Sunday 17 March 2024 (a point of every grid).
TEST(ZoomTableTest, LevelsSpacingAndRightEdge)
{
    struct Row {
        const char *zoomInterval;
        int pixelFactor;
        const char *higher;
        const char *notchInterval;
        int notchFactor;
        long notchSpacing;
        const char *rightEdge;
    };
    // Rows are indexed by zoom level. Notch spacing is the notch length over the pixel length: at
    // zoom 6, five minutes a pixel, an hour is 12 pixels. The right edge is 1000 pixels of that
    // length, 5000 minutes or 3 days 11:20 after midnight.
    const Row rows[] = {
        {"s", 1, "n", "s", 15, 15, "2024-03-17 00:16:40"},
        {"s", 5, "n", "n", 1, 12, "2024-03-17 01:23:20"},
        {"s", 10, "n", "n", 1, 6, "2024-03-17 02:46:40"},
        {"s", 15, "n", "n", 5, 20, "2024-03-17 04:10:00"},
        {"s", 30, "n", "n", 5, 10, "2024-03-17 08:20:00"},
        {"n", 1, "h", "n", 5, 5, "2024-03-17 16:40:00"},
        {"n", 5, "h", "h", 1, 12, "2024-03-20 11:20:00"},
        {"n", 10, "h", "h", 1, 6, "2024-03-23 22:40:00"},
        {"n", 15, "h", "h", 1, 4, "2024-03-27 10:00:00"},
        {"n", 30, "h", "h", 1, 2, "2024-04-06 20:00:00"},
        {"h", 1, "d", "d", 1, 24, "2024-04-27 16:00:00"},
        {"h", 3, "d", "d", 1, 8, "2024-07-20 00:00:00"},
        {"h", 6, "d", "d", 1, 4, "2024-11-22 00:00:00"},
        {"h", 12, "d", "d", 1, 2, "2025-07-30 00:00:00"},
        {"d", 1, "ww", "d", 1, 1, "2026-12-12 00:00:00"},
        {"ww", 1, "m", "ww", 1, 1, "2043-05-17 00:00:00"},
    };
    const DateTime sunday = D(2024, 3, 17);
    for (long z = 0; z <= 15; ++z) {
        const Row &row = rows[z];
        const ZoomLevel &level = zoomLevel(z);
        EXPECT_STREQ(level.zoomInterval, row.zoomInterval) << z;
        EXPECT_EQ(level.pixelFactor, row.pixelFactor) << z;
        EXPECT_STREQ(level.higherInterval, row.higher) << z;
        EXPECT_STREQ(level.notchInterval, row.notchInterval) << z;
        EXPECT_EQ(level.notchFactor, row.notchFactor) << z;

        // The axis starts at x 40 and the range runs from 40 to 1040, so widths are measured
        // between the two pixel bounds and not from zero.
        const clsTimeAxis axis(math, scaleOfZoom(z), sunday, 40);
        const DateTime nextNotch = math.dtDateAdd(row.notchInterval, row.notchFactor, sunday);
        EXPECT_EQ(axis.x(nextNotch) - axis.x(sunday), row.notchSpacing) << z;

        const TimeLineRange range = computeTimeLineRange(math, scaleOfZoom(z), sunday, {}, 40, 1040);
        EXPECT_EQ(text(range.start), text(sunday)) << z;
        EXPECT_EQ(text(range.end), QString::fromLatin1(row.rightEdge)) << z;
    }
    // A level past the end of the table still reads a "ww" row.
    EXPECT_STREQ(zoomLevel(20).zoomInterval, "ww");
    EXPECT_EQ(clampZoomFactor(20), 15);
    EXPECT_EQ(clampZoomFactor(-3), 0);
}

// x of a date rounds halves to even; date(x) walks back; dates before the start lie left.
TEST(ZoomTableTest, DatesAndPixels)
{
    const DateTime start = D(2024, 3, 14, 10);
    const clsTimeAxis zoom5(math, scaleOfZoom(5), start, 130);
    // Zoom 5 is one minute a pixel, so 11:30 lies 90 pixels right of the 10:00 start and 9:00 lies
    // 60 pixels left of it.
    EXPECT_EQ(zoom5.x(start), 130);
    EXPECT_EQ(zoom5.x(D(2024, 3, 14, 11, 30)), 220);
    EXPECT_EQ(zoom5.x(D(2024, 3, 14, 9)), 70);
    EXPECT_EQ(text(zoom5.date(220)), "2024-03-14 11:30:00");
    EXPECT_EQ(zoom5.date(130), start);

    const clsTimeAxis zoom13(math, scaleOfZoom(13), D(2024, 3, 14), 0);
    EXPECT_EQ(zoom13.x(D(2024, 3, 15, 6)), 2);  // 30 hours: 2.5 pixels
    EXPECT_EQ(zoom13.x(D(2024, 3, 15, 18)), 4); // 42 hours: 3.5 pixels
}

// Each frame rounds the start to the notch grid; an enabled scroll bar places it first.
TEST(ZoomTableTest, FrameRange)
{
    const TimeLineRange rounded =
        computeTimeLineRange(math, scaleOfZoom(5), D(2024, 3, 14, 10, 7, 31), {}, 0, 600);
    // Zoom 5 notches every 5 minutes, so 10:07:31 lands on 10:10. 600 pixels at a minute each end
    // 10 hours later.
    EXPECT_EQ(text(rounded.start), "2024-03-14 10:10:00");
    EXPECT_EQ(text(rounded.end), "2024-03-14 20:10:00");

    TimeLineScrollState bar;
    bar.enabled = true;
    bar.start = D(2024, 1, 1);
    bar.interval = QStringLiteral("d");
    bar.factor = 2;
    bar.value = 5;
    // With the bar enabled the 2030 date is not used. The start is the bar start plus value times
    // factor days, 1 January plus 5 × 2 days. At one hour a pixel, 240 pixels span 10 days.
    const TimeLineRange scrolled =
        computeTimeLineRange(math, scaleOfZoom(10), D(2030, 1, 1), bar, 0, 240);
    EXPECT_EQ(text(scrolled.start), "2024-01-11 00:00:00");
    EXPECT_EQ(text(scrolled.end), "2024-01-21 00:00:00");
}

// GridInterval texts: leading digits are the factor, the rest one of the grid's units.
TEST(GridIntervalTest, ParseTable)
{
    struct Case {
        const char *text;
        long factor;
        const char *interval;
        long error;
    };
    // "30N" parses to "n", so unit letters are read in either case. A single "w", a leading zero
    // and a zero factor are refused with 50170, "n15" with 13.
    const Case cases[] = {
        {"15n", 15, "n", 0},     {"30N", 30, "n", 0},    {"2ww", 2, "ww", 0},
        {"1yyyy", 1, "yyyy", 0}, {"3x", 0, nullptr, 50170}, {"3w", 0, nullptr, 50170},
        {"5", 0, nullptr, 50170}, {"015n", 0, nullptr, 50170}, {"0n", 0, nullptr, 50170},
        {"n15", 0, nullptr, 13}, {"99999999999n", 0, nullptr, ChartErrorNumber::Overflow},
    };
    for (const Case &c : cases) {
        // A text that parses must belong to a row with error 0, and a thrown ChartError must carry
        // that row's number. ASSERT_TRUE ends the whole test at the first text that neither parses
        // nor throws.
        try {
            const auto spacing = parseGridInterval(QString::fromLatin1(c.text));
            ASSERT_TRUE(spacing) << c.text;
            EXPECT_EQ(c.error, 0) << c.text;
            EXPECT_EQ(spacing->factor, c.factor) << c.text;
            EXPECT_EQ(spacing->interval, QString::fromLatin1(c.interval)) << c.text;
        } catch (const ChartError &e) {
            EXPECT_EQ(e.Number, c.error) << c.text;
        }
    }
    // An empty text gives no value and raises no error. gridIntervalText writes the factor and
    // then the unit, the reverse of parsing.
    EXPECT_FALSE(parseGridInterval(QString()));
    EXPECT_EQ(gridIntervalText({30, QStringLiteral("n")}), "30n");
}
