/*
 * Exercises clsMath's arithmetic on serial DateTime values, where day 0 is 30 December 1899 and
 * the time of day is the fraction. Most tests run a table of cases and compare results as
 * formatted text. The tables cover date building and Qt conversion, DateAdd, DateDiff, the field
 * readers and next-boundary helpers, week numbering, integer and date rounding, and the errors
 * that surface as ChartError numbers.
 */
#include "model/chart_error.h"
#include "timescale/date_math.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

namespace {

const clsMath math;

// Hour, minute and second default to 0, so D(y, m, d) is midnight of that day.
DateTime D(int y, int m, int d, int h = 0, int n = 0, int s = 0)
{
    return math.dtNewDate(y, m, d, h, n, s);
}

// Dates compare as text so that a failure shows which calendar date came out.
QString text(DateTime value)
{
    // The text has whole seconds only, so a value less than half a second away from a boundary
    // compares equal to that boundary.
    return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Returns the Number of a ChartError thrown by the call, or 0 if the call returns normally;
// exceptions of any other type propagate.
long errorNumberOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ChartError &e) {
        return e.Number;
    }
    return 0;
}

} // namespace

// The time of day survives the calendar, including the days before 30 December 1899.
TEST(DateTimeTest, SerialValuesAndQtConversion)
{
    EXPECT_EQ(D(1899, 12, 30), 0.0);
    // 1 January 1900 is two days after day 0, and noon adds 0.5, giving 2.5.
    EXPECT_EQ(D(1900, 1, 1, 12), 2.5);
    // Before day 0 the fraction counts away from zero: 06:00 on day -1 is -1.25, not -1 + 0.25 =
    // -0.75.
    EXPECT_EQ(D(1899, 12, 29, 6), -1.25);
    EXPECT_EQ(text(-1.25), "1899-12-29 06:00:00");
    EXPECT_EQ(D(2024, 3, 14), 45365.0);
    EXPECT_EQ(fromQDateTime(toQDateTime(D(2024, 3, 14, 10, 30, 15))), D(2024, 3, 14, 10, 30, 15));
    // 23:59:59.6 reads as the next midnight.
    EXPECT_EQ(text(D(2024, 3, 14) + 86399.6 / 86400), "2024-03-15 00:00:00");
}

// Months clamp to their last day; time of day is kept; case of the interval does not matter.
TEST(DateMathTest, DateAddTable)
{
    struct Case {
        const char *interval;
        long number;
        DateTime date;
        DateTime expected;
    };
    // "y", "d" and "w" all add days, so 366 "y" steps from 1 January 2024 land on 1 January 2025.
    // "ww" adds weeks: -2 from 10 January gives 27 December.
    const Case cases[] = {
        {"m", 1, D(2024, 1, 31), D(2024, 2, 29)},
        {"m", 1, D(2023, 1, 31, 10, 30), D(2023, 2, 28, 10, 30)},
        {"M", 13, D(2023, 12, 15), D(2025, 1, 15)},
        {"m", -3, D(2024, 1, 15), D(2023, 10, 15)},
        {"yyyy", 1, D(2024, 2, 29), D(2025, 2, 28)},
        {"yyyy", 4, D(2024, 2, 29), D(2028, 2, 29)},
        {"q", -1, D(2024, 5, 31), D(2024, 2, 29)},
        {"d", -1, D(2024, 3, 1, 8), D(2024, 2, 29, 8)},
        {"y", 366, D(2024, 1, 1), D(2025, 1, 1)},
        {"w", 2, D(2024, 1, 6), D(2024, 1, 8)},
        {"ww", -2, D(2024, 1, 10), D(2023, 12, 27)},
        {"h", 25, D(2023, 12, 31, 23), D(2024, 1, 2)},
        {"n", -90, D(2024, 1, 1, 0, 30), D(2023, 12, 31, 23)},
        {"S", 86400, D(2024, 2, 28, 12), D(2024, 2, 29, 12)},
        {"h", -6, D(1899, 12, 30), D(1899, 12, 29, 18)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(math.dtDateAdd(c.interval, c.number, c.date)), text(c.expected))
            << c.interval << ' ' << c.number << ' ' << text(c.date).toStdString();
}

// Differences count the boundaries crossed, negative backwards, 0 for a date and itself.
TEST(DateMathTest, DateDiffTable)
{
    struct Case {
        const char *interval;
        DateTime from;
        DateTime to;
        long expected;
    };
    // "w" counts whole seven-day spans, so the 13 days from 1 to 14 January give 1. "ww" counts
    // Sundays crossed: from Saturday 30 December to 14 January it crosses 31 December, 7 and 14
    // January, giving 3. Seconds round, so 0.4 s gives 0 and 0.6 s gives 1.
    const Case cases[] = {
        {"yyyy", D(2023, 12, 31, 23, 59), D(2024, 1, 1), 1},
        {"yyyy", D(2024, 1, 1), D(2023, 12, 31), -1},
        {"q", D(2024, 3, 31), D(2024, 4, 1), 1},
        {"q", D(2024, 5, 1), D(2023, 12, 31), -2},
        {"m", D(2024, 1, 31), D(2024, 2, 1), 1},
        {"m", D(2024, 3, 1), D(2023, 2, 28), -13},
        {"d", D(2024, 1, 1, 23, 59), D(2024, 1, 2, 0, 1), 1},
        {"y", D(2024, 3, 1), D(2024, 2, 28, 23), -2},
        {"w", D(2024, 1, 1), D(2024, 1, 14), 1},
        {"w", D(2024, 1, 14), D(2024, 1, 1), -1},
        {"ww", D(2024, 1, 6), D(2024, 1, 7), 1},
        {"ww", D(2024, 1, 7), D(2024, 1, 13, 23), 0},
        {"ww", D(2024, 1, 7), D(2024, 1, 6), -1},
        {"ww", D(2023, 12, 30), D(2024, 1, 14), 3},
        {"h", D(2024, 1, 1, 10, 59, 59), D(2024, 1, 1, 11), 1},
        {"h", D(2024, 1, 2, 1), D(2024, 1, 1, 23, 59), -2},
        {"n", D(2024, 1, 1, 10, 0, 59), D(2024, 1, 1, 10, 1), 1},
        {"s", D(2024, 1, 1, 10), D(2024, 1, 1, 9, 59), -60},
        {"s", D(2024, 1, 1), D(2024, 1, 1) + 0.4 / 86400, 0},
        {"s", D(2024, 1, 1), D(2024, 1, 1) + 0.6 / 86400, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(math.dtDateDiff(c.interval, c.from, c.to), c.expected)
            << c.interval << ' ' << text(c.from).toStdString() << " -> " << text(c.to).toStdString();

    // For every unit listed, a date compared with itself gives 0.
    const DateTime date = D(2024, 7, 19, 13, 45, 10);
    for (const char *unit : {"yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s"})
        EXPECT_EQ(math.dtDateDiff(unit, date, date), 0) << unit;
}

// Unknown intervals and dates outside the years 100 to 9999 fail with the platform's numbers.
TEST(DateMathTest, ArithmeticFailures)
{
    // Both "x" and "hours" are unknown intervals.
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateAdd("x", 1, D(2024, 1, 1)); }), 5);
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateDiff("hours", 0, 1); }), 5);
    // 2024 + 8000 lies beyond year 9999, and 204 lies one day before year 100.
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateAdd("yyyy", 8000, D(2024, 1, 1)); }), 5);
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateAdd("d", -1, D(100, 1, 1)); }), 5);
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateDiff("d", D(99, 12, 31), 0); }), 5);
    // About 3.9 billion seconds lie between 1900 and 2024, and this count is reported as Overflow
    // rather than as 5.
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateDiff("s", D(1900, 1, 1), D(2024, 1, 1)); }),
              ChartErrorNumber::Overflow);
    // 31 December 9999 is still in range, so no error is raised.
    EXPECT_EQ(errorNumberOf([] { (void)math.dtDateAdd("d", 1, D(9999, 12, 30)); }), 0);
}

// Building dates rolls over; the readers and the "next" members land on midnight.
TEST(DateMathTest, FieldsAndNextBoundaries)
{
    // Out-of-range fields roll over: month 14 of 2024 is February 2025, and day 0 is the last day
    // of the month before.
    EXPECT_EQ(text(D(2024, 14, 1)), "2025-02-01 00:00:00");
    EXPECT_EQ(text(D(2024, 3, 0)), "2024-02-29 00:00:00");
    // 25:61:61 carries to 1 day, 2 h, 2 min and 1 s after 1 January, giving 2 January 02:02:01.
    EXPECT_EQ(text(D(2024, 1, 1, 25, 61, 61)), "2024-01-02 02:02:01");

    const DateTime d = D(2024, 8, 17, 21, 4, 59);
    EXPECT_EQ(math.GetYear(d), 2024);
    EXPECT_EQ(math.GetMonth(d), 8);
    EXPECT_EQ(math.GetQuarter(d), 3);
    EXPECT_EQ(math.GetDay(d), 17);
    // 17 August 2024 is a Saturday, and Sunday counts as 1.
    EXPECT_EQ(math.GetWeekDay(d), 7);
    EXPECT_EQ(math.GetHour(d), 21);
    EXPECT_EQ(math.GetMinute(d), 4);
    EXPECT_EQ(math.GetSecond(d), 59);

    struct Case {
        // A pointer to a const member lets one table drive all the "next" helpers.
        DateTime (clsMath::*next)(DateTime) const;
        DateTime date;
        DateTime expected;
    };
    // A date that is already on a boundary moves to the next one: Sunday 10 March goes to 17
    // March, and 1 January goes to 1 April.
    const Case cases[] = {
        {&clsMath::GetNextDay, D(2024, 2, 28, 23, 59), D(2024, 2, 29)},
        {&clsMath::GetNextDay, D(2024, 2, 29), D(2024, 3, 1)},
        {&clsMath::GetNextWeek, D(2024, 3, 10, 10), D(2024, 3, 17)},
        {&clsMath::GetNextWeek, D(2024, 3, 16, 23, 59), D(2024, 3, 17)},
        {&clsMath::GetNextMonth, D(2023, 12, 15, 10), D(2024, 1, 1)},
        {&clsMath::GetNextMonth, D(2024, 1, 31), D(2024, 2, 1)},
        {&clsMath::GetNextQuarter, D(2024, 1, 1), D(2024, 4, 1)},
        {&clsMath::GetNextQuarter, D(2024, 9, 30, 23), D(2024, 10, 1)},
        {&clsMath::GetNextQuarter, D(2024, 11, 2), D(2025, 1, 1)},
        {&clsMath::GetNextYear, D(2024, 1, 1), D(2025, 1, 1)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text((math.*c.next)(c.date)), text(c.expected)) << text(c.date).toStdString();
}

// Weeks start on Sunday and week 1 holds 1 January, so a leap year starting on Saturday has 54.
TEST(DateMathTest, WeekOfYearAcrossYearEnds)
{
    struct Case {
        DateTime date;
        int week;
    };
    // 1 January 2000 is a Saturday, so week 2 starts on 2 January and 31 December 2000 falls in
    // week 54.
    const Case cases[] = {
        {D(2000, 1, 1), 1},   {D(2000, 1, 2), 2},   {D(2000, 12, 31), 54},
        {D(2023, 12, 31), 53}, {D(2024, 1, 1), 1},  {D(2024, 1, 6), 1},
        {D(2024, 1, 7), 2},   {D(2024, 12, 31), 53}, {D(2021, 1, 2), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(math.GetWeek(c.date), c.week) << text(c.date).toStdString();

    // The Monday / four-day rule moves the days around New Year into the neighbouring year.
    const WeekRule iso{2, FWY_FIRSTFOURDAYS};
    // The cast keeps whole days. Sunday 3 January 2021 still belongs to week 53 of 2020, and
    // Monday 30 December 2024 opens week 1 of 2025.
    EXPECT_EQ(weekOfYear(static_cast<std::int64_t>(D(2021, 1, 3)), iso), 53);
    EXPECT_EQ(weekOfYear(static_cast<std::int64_t>(D(2024, 12, 30)), iso), 1);
    EXPECT_EQ(weekOfYear(static_cast<std::int64_t>(D(2024, 1, 7)), iso), 1);
    const WeekRule fullWeek{1, FWY_FIRSTFULLWEEK};
    // With Sunday as the first day and the first full week as week 1, 2024's week 1 starts on 7
    // January, so 6 January counts as week 53 of 2023.
    EXPECT_EQ(weekOfYear(static_cast<std::int64_t>(D(2024, 1, 6)), fullWeek), 53);
    EXPECT_EQ(weekOfYear(static_cast<std::int64_t>(D(2024, 1, 7)), fullWeek), 1);
}

// Integer rounding: ties go up, everything up to 0 gives 0; a factor below 1 leaves the number.
TEST(DateMathTest, IntegerRounding)
{
    // Each row is number, factor and expected result; {2023, 5, 2025} matches the five-year
    // date-rounding row below.
    const long cases[][3] = {{5, 10, 10}, {15, 10, 20}, {14, 10, 10}, {7, 3, 6},  {8, 3, 9},
                             {3, 3, 3},   {0, 10, 0},   {-7, 10, 0},  {20, 10, 20}, {1, 1, 1},
                             {2024, 1, 2024}, {2023, 5, 2025}, {7, 0, 7}, {7, -3, 7}};
    for (const auto &c : cases)
        EXPECT_EQ(math.Round(c[0], c[1]), c[2]) << c[0] << " to " << c[1];
    EXPECT_EQ(math.lAbs(-17), 17);
    EXPECT_EQ(math.lGetLastDigit(2024), 4);
    // The sign is dropped before the digit is taken, so -17 gives 7.
    EXPECT_EQ(math.lGetLastDigit(-17), 7);
    EXPECT_EQ(math.lGetLastDigit(0), 0);
}

// Rounding a date: each interval first rounds to the finer unit, then its own counter.
TEST(DateMathTest, RoundDateTable)
{
    struct Case {
        const char *interval;
        long number;
        DateTime date;
        DateTime expected;
    };
    // A coarse interval first rounds the finer unit. For 15 minutes, 10:07:31 becomes 10:08 and
    // then 10:15, and for one hour, 10:29:30 becomes 10:30 and then 11:00. For seven days, 3 March
    // rounds down to day 0 of March, which rolls back to 29 February.
    const Case cases[] = {
        {"s", 1, D(2024, 3, 13, 10) + 0.4 / 86400, D(2024, 3, 13, 10)},
        {"s", 15, D(2024, 3, 13, 10, 0, 8), D(2024, 3, 13, 10, 0, 15)},
        {"s", 15, D(2024, 3, 13, 10, 0, 7), D(2024, 3, 13, 10)},
        {"n", 1, D(2024, 3, 13, 10, 7, 30), D(2024, 3, 13, 10, 8)},
        {"n", 1, D(2024, 3, 13, 10, 7, 29), D(2024, 3, 13, 10, 7)},
        {"n", 15, D(2024, 3, 13, 10, 7, 31), D(2024, 3, 13, 10, 15)},
        {"n", 15, D(2024, 3, 13, 10, 52, 31), D(2024, 3, 13, 11)},
        {"h", 1, D(2024, 3, 13, 10, 29, 30), D(2024, 3, 13, 11)},
        {"h", 1, D(2024, 3, 13, 10, 29, 29), D(2024, 3, 13, 10)},
        {"h", 6, D(2024, 3, 13, 14), D(2024, 3, 13, 12)},
        {"h", 6, D(2024, 3, 13, 21), D(2024, 3, 14)},
        {"d", 1, D(2024, 3, 13, 11, 59, 59), D(2024, 3, 14)},
        {"d", 1, D(2024, 3, 13, 11, 29), D(2024, 3, 13)},
        {"d", 7, D(2024, 3, 10), D(2024, 3, 7)},
        {"d", 7, D(2024, 3, 3), D(2024, 2, 29)},
        {"ww", 1, D(2024, 3, 13, 12), D(2024, 3, 17)},
        {"ww", 1, D(2024, 3, 12, 11), D(2024, 3, 10)},
        {"ww", 1, D(2024, 3, 12, 23), D(2024, 3, 17)},
        {"ww", 2, D(2024, 1, 10), D(2024, 1, 21)},
        {"m", 1, D(2024, 3, 14, 10), D(2024, 3, 1)},
        {"m", 1, D(2024, 3, 14, 13), D(2024, 4, 1)},
        {"m", 1, D(2024, 12, 20), D(2025, 1, 1)},
        {"m", 3, D(2024, 2, 10), D(2024, 1, 1)},
        {"m", 3, D(2024, 5, 10), D(2024, 4, 1)},
        {"m", 3, D(2024, 6, 15), D(2024, 7, 1)},
        {"q", 1, D(2024, 5, 20), D(2024, 7, 1)},
        {"q", 9, D(2024, 2, 14), D(2024, 1, 1)},
        {"yyyy", 1, D(2024, 6, 30), D(2024, 1, 1)},
        {"yyyy", 1, D(2024, 7, 3), D(2025, 1, 1)},
        {"yyyy", 1, D(2023, 12, 14), D(2024, 1, 1)},
        {"yyyy", 1, D(2024, 1, 14), D(2024, 1, 1)},
        {"yyyy", 5, D(2023, 3, 1), D(2025, 1, 1)},
        {"n", 0, D(2024, 3, 13, 10, 7, 31), D(2024, 3, 13, 10, 8)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(math.dtRoundDate(c.interval, c.number, c.date)), text(c.expected))
            << c.interval << ' ' << c.number << ' ' << text(c.date).toStdString();

    // Unknown or upper-case intervals leave the date exactly as it was.
    const DateTime odd = D(2024, 3, 13, 10, 7) + 0.3 / 86400;
    // Upper-case "N" and the interval "y" are left untouched, and the 0.3-second fraction survives
    // exactly.
    EXPECT_EQ(math.dtRoundDate("N", 1, odd), odd);
    EXPECT_EQ(math.dtRoundDate("y", 5, odd), odd);
}
