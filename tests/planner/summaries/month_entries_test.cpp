/*
 * Tests how MonthEntries cuts a resource's appointments into parts of single days within the month
 * of a given time, and the month helpers DaysOfMonth, FirstOfMonth and AddMonths. The fixture
 * builds a chart with two rows and adds items with style "S1" and caption "Job " plus the key.
 */
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "summaries/month_entries.h"
#include "timescale/date_time.h"

#include <gtest/gtest.h>

namespace {

// Joins a day number and a time of day into one DateTime.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

DateTime clock(int hour, int minute = 0)
{
    // Time as a fraction of a day: clock(10, 30) is 630 / 1440 = 0.4375.
    return (hour * 60 + minute) / 1440.0;
}

// One day part: the day of the month and its start and end within that day, with 1.0 meaning it
// runs to midnight.
struct Span {
    int day;
    DateTime start;
    DateTime end;
};

class MonthEntriesTest : public ::testing::Test
{
protected:
    MonthEntriesTest()
    {
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
    }

    void add(const QString &key, DateTime start, DateTime end, const QString &row = "R1")
    {
        chart.GanttItems()->Add("Job " + key, row, start, end, key, "S1");
    }

    std::vector<Span> spans(DateTime month, const QString &resource = "R1")
    {
        std::vector<Span> result;
        for (const MonthEntry &entry : MonthEntries(*chart.GanttItems(), resource, month))
            result.push_back({entry.day, entry.start, entry.end});
        return result;
    }

    TavoraChartCtl chart;
};

void expectSpans(const std::vector<Span> &actual, const std::vector<Span> &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].day, expected[i].day) << "entry " << i;
        // Day fractions are computed doubles, hence the tolerance.
        EXPECT_NEAR(actual[i].start, expected[i].start, 1e-9) << "entry " << i;
        EXPECT_NEAR(actual[i].end, expected[i].end, 1e-9) << "entry " << i;
    }
}

// Each case: one appointment of resource R1 and the day parts it shows in March 2024.
TEST_F(MonthEntriesTest, DayPartsOfOneAppointment)
{
    struct Case {
        const char *name;
        DateTime start;
        DateTime end;
        std::vector<Span> expected;
    };
    // An end exactly at midnight gives no part on the next day, while a zero-length item at
    // midnight keeps {6, 0, 0}. Parts outside March are dropped, so an item ending at 1 March
    // 00:00 gives none.
    const std::vector<Case> cases{
        {"within a day", at(2024, 3, 5, 8), at(2024, 3, 5, 10, 30), {{5, clock(8), clock(10, 30)}}},
        {"over midnight", at(2024, 3, 5, 22), at(2024, 3, 6, 2),
         {{5, clock(22), 1.0}, {6, 0, clock(2)}}},
        {"ending at midnight", at(2024, 3, 5, 22), at(2024, 3, 6), {{5, clock(22), 1.0}}},
        {"zero length", at(2024, 3, 5, 9), at(2024, 3, 5, 9), {{5, clock(9), clock(9)}}},
        {"zero length at midnight", at(2024, 3, 6), at(2024, 3, 6), {{6, 0, 0}}},
        {"three days", at(2024, 3, 9, 12), at(2024, 3, 11, 6),
         {{9, clock(12), 1.0}, {10, 0, 1.0}, {11, 0, clock(6)}}},
        {"from the month before", at(2024, 2, 28, 10), at(2024, 3, 2, 4),
         {{1, 0, 1.0}, {2, 0, clock(4)}}},
        {"into the month after", at(2024, 3, 31, 20), at(2024, 4, 1, 8), {{31, clock(20), 1.0}}},
        {"ending at the month's first midnight", at(2024, 2, 29, 20), at(2024, 3, 1), {}},
        {"wholly outside", at(2024, 4, 1), at(2024, 4, 2), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chart.GanttItems()->Clear();
        add("A", c.start, c.end);
        // Any moment inside the month selects it; here 17 March at 15:00.
        expectSpans(spans(at(2024, 3, 17, 15)), c.expected);
    }
}

TEST_F(MonthEntriesTest, EntriesCarryTheAppointmentAndOnlyThatResource)
{
    add("A", at(2024, 3, 5, 8), at(2024, 3, 5, 9));
    add("B", at(2024, 3, 6, 8), at(2024, 3, 6, 9), "R2");
    add("C", at(2024, 3, 7, 8), at(2024, 3, 7, 9));
    auto series = chart.GanttItems()->Item("C");
    series->setSeriesID("{SERIES}");
    series->setText("Oil change");

    // The resource "r1" still matches R1, while B on R2 is left out.
    const auto entries = MonthEntries(*chart.GanttItems(), "r1", at(2024, 3, 1));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "Job A");
    EXPECT_EQ(entries[0].itemKey, "A");
    EXPECT_EQ(entries[0].styleIndex, "S1");
    // An item with a series ID gets "(S) " before its caption, and its text is carried along.
    EXPECT_EQ(entries[1].caption, "(S) Job C");
    EXPECT_EQ(entries[1].text, "Oil change");
}

TEST(MonthCalendar, MonthsAndTheirLengths)
{
    EXPECT_EQ(DaysOfMonth(at(2024, 2, 10)), 29);
    EXPECT_EQ(DaysOfMonth(at(2023, 2, 10)), 28);
    EXPECT_EQ(FirstOfMonth(at(2024, 2, 10, 13)), at(2024, 2, 1));
    // AddMonths gives the first of the target month, so 31 January plus one month is 1 February,
    // and it crosses years both ways.
    EXPECT_EQ(AddMonths(at(2024, 1, 31), 1), at(2024, 2, 1));
    EXPECT_EQ(AddMonths(at(2024, 1, 15), -1), at(2023, 12, 1));
    EXPECT_EQ(AddMonths(at(2023, 12, 15), 1), at(2024, 1, 1));
}

} // namespace
