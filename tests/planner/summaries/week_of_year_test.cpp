/*
 * Checks IsoWeekOf for each sample day: its label, week, week year and Monday. The week and week
 * year are compared with QDate::weekNumber. It also checks how WeekBandRects splits an area into
 * seven bands.
 */
#include "summaries/week_bands.h"
#include "summaries/week_of_year.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

namespace {

// ISO weeks: the week holding the year's first Thursday is week 1 of the year of its Thursday.
TEST(WeekOfYearTest, WeeksAndWeekYearsFollowTheFirstThursday)
{
    struct Case {
        QDate day;
        QString label;
        QDate monday;
    };
    // 1 January 2021 is a Friday. Its week holds no Thursday of 2021, so it belongs to week 53 of
    // 2020.
    const Case cases[] = {
        {{2024, 12, 30}, "1.KW 2025", {2024, 12, 30}},
        {{2025, 1, 5}, "1.KW 2025", {2024, 12, 30}},
        {{2021, 1, 1}, "53.KW 2020", {2020, 12, 28}},
        {{2021, 1, 3}, "53.KW 2020", {2020, 12, 28}},
        {{2021, 1, 4}, "1.KW 2021", {2021, 1, 4}},
        {{2025, 1, 29}, "5.KW 2025", {2025, 1, 27}},
        {{2026, 12, 31}, "53.KW 2026", {2026, 12, 28}},
        {{2027, 1, 1}, "53.KW 2026", {2026, 12, 28}},
        {{2019, 12, 30}, "1.KW 2020", {2019, 12, 30}},
        {{1970, 1, 1}, "1.KW 1970", {1969, 12, 29}},
    };
    for (const Case &c : cases) {
        const IsoWeek week = IsoWeekOf(dayNumberFromCivil(c.day.year(), c.day.month(), c.day.day()));
        EXPECT_EQ(week.Label(), c.label) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(week.monday, dayNumberFromCivil(c.monday.year(), c.monday.month(), c.monday.day()))
            << c.day.toString(Qt::ISODate).toStdString();
        // Qt's own ISO week numbering agrees.
        int year = 0;
        // weekNumber returns the week and writes the week year through its pointer argument.
        EXPECT_EQ(week.week, c.day.weekNumber(&year));
        EXPECT_EQ(week.year, year);
    }
}

TEST(WeekBandsTest, TwoColumnsOfThreeBandsWithTheWeekendSharingTheLast)
{
    // The 800x600 area starts at y 30. It splits into two columns 400 wide with three bands 200
    // high each, and the last band of the second column is halved into two bands 100 high.
    const auto bands = WeekBandRects(QRect(0, 30, 800, 600));
    const QRect expected[] = {
        {0, 30, 400, 200},   {0, 230, 400, 200}, {0, 430, 400, 200}, {400, 30, 400, 200},
        {400, 230, 400, 200}, {400, 430, 400, 100}, {400, 530, 400, 100},
    };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(bands[std::size_t(i)], expected[i]) << i;
}

} // namespace
