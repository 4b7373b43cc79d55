/*
 * Checks the series rule on its own: SeriesDates turns a SeriesRequest (kind, interval, count,
 * optional end date, master start and end) into dated entries. Along the way it calls a
 * SeriesQuestions set of callbacks that tell it whether a date is free, receive each created date
 * and decide whether to go on. The tests cover the date arithmetic of each kind, the kept time of
 * day and duration, skipping versus stopping on collisions, the default limits, the input messages
 * and the kind names. Times are compared as minute-precision text, so floating-point day fractions
 * never decide a result.
 */
#include "editing/series_rule.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Seconds are always zero; an omitted hour and minute give midnight, which the end dates in the
// cases rely on.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

// Formatting to whole minutes makes two values that differ only by rounding in their day fraction
// compare equal.
std::string text(DateTime value)
{
    return toQDateTime(value).toString(QStringLiteral("yyyy-MM-dd hh:mm")).toStdString();
}

// One table row: kind, interval, count with 0 for none, optional end date, the master's start and
// the expected starts, the master's own date not among them.
struct Case {
    const char *what;
    SeriesKind kind;
    long interval;
    long count;
    std::optional<DateTime> endDate;
    DateTime masterStart;
    std::vector<DateTime> expectedStarts;
};

// Every date counts from the previous one; filtered days neither count nor stop the series.
std::vector<DateTime> starts(const SeriesRequest &request, const std::set<int> &busy = {},
                             int stopAt = 0)
{
    // tested counts calls of the first callback, which answers false for a collision, so busy
    // lists the 1-based numbers of the tested dates that collide; the third callback answers
    // false, stopping the series, when tested equals stopAt.
    int tested = 0;
    SeriesQuestions questions{[&](DateTime, DateTime) { return !busy.count(++tested); },
                              {},
                              [&](DateTime) { return tested != stopAt; },
                              {}};
    std::vector<DateTime> result;
    for (const SeriesDate &date : SeriesDates(request, questions))
        result.push_back(date.start);
    return result;
}

} // namespace

TEST(SeriesRule, DatesFollowTheKindIntervalCountAndEndDate)
{
    // Monthly steps from the previous generated date, so 31 January 2024 gives 29 February and
    // then 29 March, not 31 March; SA-SU from Monday 4 March stops at 17 March because 18 March is
    // a Monday.
    const Case cases[] = {
        {"MO-FR from a Friday goes on from Monday", SeriesKind::MondayToFriday, 1, 5, {},
         at(2024, 3, 1, 8),
         {at(2024, 3, 4, 8), at(2024, 3, 5, 8), at(2024, 3, 6, 8), at(2024, 3, 7, 8),
          at(2024, 3, 8, 8)}},
        {"SA-SU from a Monday up to 14 days later", SeriesKind::Weekend, 1, 0, at(2024, 3, 18),
         at(2024, 3, 4, 8),
         {at(2024, 3, 9, 8), at(2024, 3, 10, 8), at(2024, 3, 16, 8), at(2024, 3, 17, 8)}},
        {"Monthly from 31 January of a leap year", SeriesKind::Monthly, 1, 2, {},
         at(2024, 1, 31, 9), {at(2024, 2, 29, 9), at(2024, 3, 29, 9)}},
        {"Monthly from 31 January of a common year", SeriesKind::Monthly, 1, 2, {},
         at(2023, 1, 31, 9), {at(2023, 2, 28, 9), at(2023, 3, 28, 9)}},
        {"Yearly, three", SeriesKind::Yearly, 1, 3, {}, at(2024, 5, 6, 7, 30),
         {at(2025, 5, 6, 7, 30), at(2026, 5, 6, 7, 30), at(2027, 5, 6, 7, 30)}},
        {"Weekly every second week", SeriesKind::Weekly, 2, 2, {}, at(2024, 3, 4, 8),
         {at(2024, 3, 18, 8), at(2024, 4, 1, 8)}},
        {"Quarterly", SeriesKind::Quarterly, 1, 2, {}, at(2024, 11, 30, 8),
         {at(2025, 2, 28, 8), at(2025, 5, 28, 8)}},
        {"a day equal to the end date is generated", SeriesKind::Daily, 2, 0, at(2024, 3, 8),
         at(2024, 3, 4, 8), {at(2024, 3, 6, 8), at(2024, 3, 8, 8)}},
        {"the count ends before the end date", SeriesKind::Daily, 1, 2, at(2024, 3, 30),
         at(2024, 3, 4, 8), {at(2024, 3, 5, 8), at(2024, 3, 6, 8)}},
        {"MO-SA skips only Sundays", SeriesKind::MondayToSaturday, 1, 2, {}, at(2024, 3, 8, 8),
         {at(2024, 3, 9, 8), at(2024, 3, 11, 8)}},
        {"an end date before the first step gives nothing", SeriesKind::Daily, 1, 5,
         at(2024, 3, 4), at(2024, 3, 4, 8), {}},
        {"a step past the calendar's last date ends the series", SeriesKind::Yearly, 1, 5,
         at(9999, 12, 31) + 1000, at(9998, 6, 1, 8), {at(9999, 6, 1, 8)}},
    };
    // The Daily case with end date 8 March at 00:00 still yields 8 March 08:00, so the end date
    // covers its whole day; the Yearly case from 9998 yields only 9999, since the next step leaves
    // the calendar.
    for (const Case &c : cases) {
        // Every request lasts one hour from the master start; only the starts are compared.
        SeriesRequest request{c.kind, c.interval, c.count, c.endDate, c.masterStart,
                              c.masterStart + 1.0 / 24};
        const std::vector<DateTime> got = starts(request);
        // A size mismatch ends the test here, before the element loop could read past the shorter
        // vector.
        ASSERT_EQ(got.size(), c.expectedStarts.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(text(got[i]), text(c.expectedStarts[i])) << c.what;
    }
}

TEST(SeriesRule, AGeneratedAppointmentKeepsTheTimeOfDayAndTheDuration)
{
    // 22:00 to 01:30 spans midnight; the generated copy must keep both the 22:00 start and the
    // 3.5-hour length, ending on 6 March.
    const SeriesRequest request{SeriesKind::Daily, 1, 1, {}, at(2024, 3, 4, 22),
                                at(2024, 3, 5, 1, 30)};
    // Both callbacks answer true, so no date collides and nothing stops the series.
    const auto dates = SeriesDates(request, {[](DateTime, DateTime) { return true; }, {},
                                             [](DateTime) { return true; }, {}});
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(text(dates[0].start), "2024-03-05 22:00");
    EXPECT_EQ(text(dates[0].end), "2024-03-06 01:30");
    EXPECT_FALSE(dates[0].skipped);
}

// A collision skips its date but counts it; answering Cancel stops there.
TEST(SeriesRule, ACollisionSkipsAndCountsOrStops)
{
    const SeriesRequest request{SeriesKind::Daily, 1, 3, {}, at(2024, 3, 4, 8), at(2024, 3, 4, 9)};
    int tested = 0;
    std::vector<DateTime> created;
    // The second tested date collides; with the go-on callback answering true it stays in the
    // result as skipped and still counts, so count 3 ends at 7 March and the creation callback
    // sees only the first and third starts.
    const SeriesQuestions goOn{[&](DateTime, DateTime) { return ++tested != 2; },
                               [&](DateTime start, DateTime) { created.push_back(start); },
                               [](DateTime) { return true; }, {}};
    const auto dates = SeriesDates(request, goOn);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_FALSE(dates[0].skipped);
    EXPECT_TRUE(dates[1].skipped);
    EXPECT_FALSE(dates[2].skipped);
    EXPECT_EQ(created, (std::vector<DateTime>{dates[0].start, dates[2].start}));

    tested = 0;
    // Answering false at the collision ends the series there: the colliding date is the last entry
    // returned, marked skipped, and the third date is never produced.
    const SeriesQuestions stop{[&](DateTime, DateTime) { return ++tested != 2; }, {},
                               [](DateTime) { return false; }, {}};
    const auto stopped = SeriesDates(request, stop);
    ASSERT_EQ(stopped.size(), 2u);
    EXPECT_TRUE(stopped[1].skipped);
}

TEST(SeriesRule, WithoutACountTheEndDateDecidesUpToTheLimit)
{
    // Count 0 with no end date: the number of dates is capped at MaximumSeriesDates.
    const SeriesRequest request{SeriesKind::Daily, 1, 0, {}, at(2024, 3, 4, 8), at(2024, 3, 4, 9)};
    EXPECT_EQ(starts(request).size(), size_t(MaximumSeriesDates));
    // A yearly series from 4 March 2197 yields 2198 and 2199 and nothing in 2200.
    const SeriesRequest late{SeriesKind::Yearly, 1, 0, {}, at(2197, 3, 4, 8), at(2197, 3, 4, 9)};
    EXPECT_EQ(starts(late).size(), 2u) << "the default end is 31 December 2199";
}

TEST(SeriesRule, InputErrorsAreTheDialogsMessages)
{
    // Interval 0 is rejected even though the count of 3 is valid.
    SeriesRequest request{SeriesKind::Daily, 0, 3, {}, at(2024, 3, 4, 8), at(2024, 3, 4, 9)};
    EXPECT_EQ(SeriesInputError(request), QStringLiteral("The minimum interval is 1!"));
    request.interval = 1;
    // Count 0 is accepted only together with an end date, as the next two checks show.
    request.count = 0;
    EXPECT_EQ(SeriesInputError(request),
              QStringLiteral("Enter a number for iteration or a date for the last appointment"));
    request.endDate = at(2024, 4, 1);
    EXPECT_EQ(SeriesInputError(request), std::nullopt);
}

TEST(SeriesRule, KindNamesAreTheTypeListInOrder)
{
    EXPECT_EQ(SeriesKindNames(),
              QStringList({"Daily", "MO-FR", "MO-SA", "SA-SU", "Weekly", "Monthly", "Quarterly",
                           "Yearly"}));
    // Lookup is by exact name: "SA-SU" maps to Weekend, while lower-case "daily" is not found.
    EXPECT_EQ(SeriesKindFromName(QStringLiteral("SA-SU")), SeriesKind::Weekend);
    EXPECT_EQ(SeriesKindFromName(QStringLiteral("daily")), std::nullopt);
}
