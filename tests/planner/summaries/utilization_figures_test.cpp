/*
 * Checks the utilization figures. UtilizationCell turns booked and available minutes into a
 * percent text with hours and a level. UtilizationLevel places a percent into its band, and a
 * German locale writes decimal commas. The fixture fills clsUtilizationTable from 2004-01-01 to
 * the end of 2005 for two resources. It checks that appointments are split over the days they
 * occupy, that each started minute counts, and that capacity follows the core times only for a row
 * tagged with the utilization mode.
 */
#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "summaries/utilization_figures.h"
#include "summaries/utilization_table.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

namespace {

// Cell texts and levels of booked minutes against available minutes.
TEST(UtilizationCellTest, TextsAndLevels)
{
    struct Case {
        long booked;
        long capacity;
        const char *text;
        int level;
    };
    // The text is the percent with two decimals, followed by booked/available in hours: 150
    // minutes are 2.50. With no capacity, 0 booked prints 0.00%, while any booking prints ">100%"
    // at level 5.
    const Case cases[]{
        {150, 480, "31.25% (2.50/8.00)", 2},
        {510, 480, "106.25% (8.50/8.00)", 5},
        {0, 1440, "0.00% (0.00/24.00)", 0},
        {0, 0, "0.00% (0.00/0.00)", 0},
        {120, 0, ">100% (2.00/0.00)", 5},
        {1, 1440, "0.07% (0.02/24.00)", 1},
        {480, 480, "100.00% (8.00/8.00)", 4},
        {1440 * 50, 1440, "5000.00% (1200.00/24.00)", 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const UtilizationFigure figure = UtilizationCell(c.booked, c.capacity, QLocale::c());
        EXPECT_EQ(figure.text, QString::fromUtf8(c.text));
        EXPECT_EQ(figure.level, c.level);
    }
}

// The bands reach a tenth past their round figure; 25.1 itself already counts as the second.
TEST(UtilizationCellTest, LevelBoundaries)
{
    // Each pair pins a percent just on one side of a band edge to its expected level.
    const std::pair<double, int> cases[]{
        {0, 0},     {0.0001, 1}, {25.0999, 1}, {25.1, 2},  {50.1, 2},    {50.1001, 3},
        {85.1, 3},  {85.1001, 4}, {100.1, 4},  {100.1001, 5},
    };
    for (const auto &[percent, level] : cases)
        EXPECT_EQ(UtilizationLevel(percent), level) << percent;
}

TEST(UtilizationCellTest, GermanLocaleUsesItsDecimalComma)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(UtilizationCell(150, 480, german).text, "31,25% (2,50/8,00)");
    EXPECT_EQ(UtilizationCell(1440 * 50, 1440, german).text, "5000,00% (1200,00/24,00)");
}

DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

class UtilizationTableTest : public ::testing::Test
{
protected:
    UtilizationTableTest()
    {
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
    }

    void add(const QString &row, DateTime start, DateTime end)
    {
        // The item has an empty caption and no key. Only its row and times matter to the table.
        chart.GanttItems()->Add({}, row, start, end);
    }

    // The table over January 2004 to December 2005.
    void compute()
    {
        table.Compute(*chart.GanttItems(), UtilizationResources(chart),
                      clsUtilizationTable::DefaultFirstDay(), dayNumberFromCivil(2005, 12, 31));
    }

    [[nodiscard]] long booked(DateTime day, int resource = 0) const
    {
        // LineOf maps any time of a day to that day's line.
        return table.Booked(table.LineOf(day), resource);
    }

    TavoraChartCtl chart;
    clsUtilizationTable table;
};

TEST_F(UtilizationTableTest, AppointmentsCountOnTheDaysTheyOccupy)
{
    add("R1", at(2005, 3, 1, 8), at(2005, 3, 1, 10, 30));   // 150
    add("R1", at(2005, 3, 1, 22), at(2005, 3, 2, 2));       // 120 + 120
    add("R1", at(2005, 3, 3, 22), at(2005, 3, 4));          // 120, nothing on the 4th
    add("R1", at(2005, 3, 5, 12), at(2005, 3, 7, 6));       // 720, 1440, 360
    // The row key is written in lowercase, yet its 60 minutes count for R2, resource 1.
    add("r2", at(2005, 3, 1, 9), at(2005, 3, 1, 10));       // key in another letter case
    add("R1", at(2003, 12, 30, 10), at(2003, 12, 31, 10));  // before the table
    // Of this item's 5 hours, 2 fall before the table. Only 180 minutes count on 1 January 2004.
    add("R1", at(2003, 12, 31, 22), at(2004, 1, 1, 3));     // crosses the first day
    // Only the 60 minutes up to midnight count on the table's last day.
    add("R1", at(2005, 12, 31, 23), at(2006, 1, 1, 5));     // crosses the last day
    compute();

    // 150 from the first item plus 120 from the evening of the one over midnight gives 270.
    EXPECT_EQ(booked(at(2005, 3, 1)), 270);
    EXPECT_EQ(booked(at(2005, 3, 2)), 120);
    EXPECT_EQ(booked(at(2005, 3, 3)), 120);
    EXPECT_EQ(booked(at(2005, 3, 4)), 0);
    EXPECT_EQ(booked(at(2005, 3, 5)), 720);
    EXPECT_EQ(booked(at(2005, 3, 6)), 1440);
    EXPECT_EQ(booked(at(2005, 3, 7)), 360);
    EXPECT_EQ(booked(at(2005, 3, 1), 1), 60);
    EXPECT_EQ(booked(at(2004, 1, 1)), 180);
    EXPECT_EQ(booked(at(2005, 12, 31)), 60);
    // Both ends are included, so the count is the difference of the day numbers plus one.
    EXPECT_EQ(table.DayCount(), dayNumberFromCivil(2005, 12, 31) - dayNumberFromCivil(2004, 1, 1) + 1);
}

TEST_F(UtilizationTableTest, MinutesAreBoundariesCrossed)
{
    // 08:00:30 to 08:01:10 lasts 40 seconds, but it crosses the 08:01 boundary once, so it counts
    // as one minute.
    add("R1", at(2005, 3, 1, 8) + 30.0 / 86400, at(2005, 3, 1, 8, 1) + 10.0 / 86400);
    compute();
    EXPECT_EQ(booked(at(2005, 3, 1)), 1);
}

TEST_F(UtilizationTableTest, LinesAndDays)
{
    compute();
    EXPECT_EQ(table.LineOf(at(2004, 1, 1)), 0);
    EXPECT_EQ(table.LineOf(at(2004, 1, 1, 23, 59)), 0);
    EXPECT_EQ(table.LineOf(at(2004, 1, 2, 13)), 1);
    EXPECT_EQ(table.LineOf(at(2003, 12, 31, 23)), -1);
    EXPECT_EQ(table.LineOf(at(2006, 1, 1)), -1);
    // For 13 December 2026, the default last day is 31 December 2031.
    EXPECT_EQ(clsUtilizationTable::DefaultLastDay(at(2026, 12, 13)), dayNumberFromCivil(2031, 12, 31));
}

TEST_F(UtilizationTableTest, CapacityFollowsTheCoreTimesWhenAsked)
{
    clsCoretimes &core = *chart.Coretimes();
    for (long weekday = 0; weekday < 7; ++weekday)
        for (long entry = 0; entry < clsCoretimes::Max(); ++entry) {
            core.setStartTime(weekday, entry, 0);
            core.setStopTime(weekday, entry, 0);
        }
    core.setStartTime(0, 0, 8 / 24.0);  // Monday 08:00-12:00 and 13:00-17:00
    core.setStopTime(0, 0, 12 / 24.0);
    core.setStartTime(0, 1, 13 / 24.0);
    core.setStopTime(0, 1, 17 / 24.0);
    core.setStartTime(1, 0, 10 / 24.0);  // Tuesday: a stop before its start counts nothing
    core.setStopTime(1, 0, 9 / 24.0);
    clsAddOnData mode;
    mode.setValue(UtilizationModeName, "1");
    chart.Rows()->Item("R1")->setTag(mode.AddOnData());

    add("R1", at(2005, 3, 6, 10), at(2005, 3, 6, 12));  // a Sunday
    compute();

    const long monday = table.LineOf(at(2005, 3, 7));
    // Monday's two core-time entries of 4 hours each give R1 480 minutes. Tuesday gets 0 because
    // its only entry is reversed.
    EXPECT_EQ(table.Capacity(monday, 0), 480);
    EXPECT_EQ(table.Capacity(monday + 1, 0), 0);
    // R2 carries no mode tag, so its capacity is the whole day.
    EXPECT_EQ(table.Capacity(monday, 1), 1440);
    const long sunday = table.LineOf(at(2005, 3, 6));
    // On Sunday, 120 minutes are booked against a capacity of 0.
    const UtilizationFigure figure = UtilizationCell(table.Booked(sunday, 0),
                                                     table.Capacity(sunday, 0), QLocale::c());
    EXPECT_EQ(figure.text, ">100% (2.00/0.00)");
    EXPECT_EQ(figure.level, 5);
}

} // namespace
