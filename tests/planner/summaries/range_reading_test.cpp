#include "day_summary_fixture.h"

#include "command_line/command_line.h"
#include "command_line/timetable_input.h"
#include "persist/sqlite_db.h"
#include "summaries/day_list.h"
#include "summaries/month_entries.h"
#include "summaries/summary_arguments.h"
#include "summaries/utilization_table.h"

namespace korvane::test {
namespace {

// A summary reads only the appointments of its days from the file; what it shows must be what
// it shows of the whole timetable. The timetable holds the awkward cases around Wednesday
// 12 March 2025 (D): across midnight, ending at midnight, over days, ending before it starts,
// a stored date whose day runs past its month's end (31 February is 3 March) and one written
// with a digit too many (the last fourteen count).
class RangeReadingTest : public DaySummaryTest
{
protected:
    RangeReadingTest()
    {
        addItem("night", "R1", at(D - 1, 22), at(D, 2));
        addItem("late", "R2", at(D - 1, 20), at(D, 0));
        addItem("span", "R1", at(D - 3, 8), at(D + 3, 8));
        addItem("backwards", "R2", at(D, 10), at(D - 5, 9));
        addItem("plain", "R2", at(D + 1, 9), at(D + 1, 10));
        addItem("far", "R1", at(D - 400, 9), at(D - 400, 10));
        addItem("carried", "R1", at(D, 0), at(D, 1));
        addItem("wide", "R2", at(D, 0), at(D, 1));
        file = dir.filePath("plan.rcd");
        chart.WriteXML(file + "|1");
        storeDates("carried", "20250231100000", "20250231120000");
        storeDates("wide", "320250312090000", "320250312093000");
    }

    void storeDates(const QString &key, const QString &start, const QString &end) const
    {
        SqliteDb db(file, SqliteDb::Mode::ReadWrite);
        SqliteStatement update =
            db.prepare("UPDATE [GanttItems] SET [StartDate] = ?1, [EndDate] = ?2 WHERE [Key] = ?3");
        update.bind(1, start);
        update.bind(2, end);
        update.bind(3, key);
        update.execute();
    }

    // Every line the day summary shows of the days, led by its day.
    [[nodiscard]] static QStringList dayLines(TavoraChartCtl &chart, std::int64_t first, std::int64_t last)
    {
        QStringList shown;
        clsDayList list;
        for (std::int64_t day = first; day <= last; ++day) {
            list.Rebuild(chart, day);
            for (const clsDayList::Line &line : list.Lines())
                shown << QString::number(day) + ' ' + clsDayList::ShownTexts(line).join('|');
        }
        return shown;
    }

    [[nodiscard]] static std::vector<long> booked(TavoraChartCtl &chart, std::int64_t first, std::int64_t last)
    {
        clsUtilizationTable table;
        table.Compute(*chart.GanttItems(), UtilizationResources(chart), first, last);
        std::vector<long> minutes;
        for (long line = 0; line < table.DayCount(); ++line)
            for (int resource = 0; resource < table.ResourceCount(); ++resource)
                minutes.push_back(table.Booked(line, resource));
        return minutes;
    }

    QString file;
};

TEST_F(RangeReadingTest, TheDaysReadAloneShowWhatTheWholeFileShows)
{
    TavoraChartCtl whole;
    loadTimetableReadOnly(whole, file);
    ASSERT_EQ(whole.GanttItems()->Count(), 8);

    // the fixture shows what it should: 3 March holds the carried item, D the widely written one
    EXPECT_EQ(dayLines(whole, D - 9, D - 9), QStringList{QString::number(D - 9) + " 10:00|12:00|Bay 1|Caption carried||"});
    EXPECT_TRUE(dayLines(whole, D, D).join('\n').contains("09:00|09:30|Bay 2|Caption wide"));

    for (std::int64_t day = D - 12; day <= D + 6; ++day) {
        TavoraChartCtl alone;
        loadTimetableReadOnly(alone, file, SpanOfDays(day, day));
        EXPECT_EQ(dayLines(alone, day, day), dayLines(whole, day, day)) << day;
        EXPECT_LT(alone.GanttItems()->Count(), whole.GanttItems()->Count()) << day;
    }

    const DateTime march = at(D - 11, 0);
    TavoraChartCtl month;
    loadTimetableReadOnly(month, file, SpanOfDays(D - 11, D + 19));
    for (const QString &resource : {QStringLiteral("R1"), QStringLiteral("R2")})
        EXPECT_EQ(MonthEntries(*month.GanttItems(), resource, march), MonthEntries(*whole.GanttItems(), resource, march));

    TavoraChartCtl days;
    loadTimetableReadOnly(days, file, SpanOfDays(D - 12, D + 6));
    EXPECT_EQ(booked(days, D - 12, D + 6), booked(whole, D - 12, D + 6));
}

TEST_F(RangeReadingTest, ADamagedDateFailsTheReadOfAnyDays)
{
    storeDates("far", "2024x101090000", "20240101100000");
    TavoraChartCtl whole;
    EXPECT_THROW(loadTimetableReadOnly(whole, file), CommandFailure);
    TavoraChartCtl alone;
    EXPECT_THROW(loadTimetableReadOnly(alone, file, SpanOfDays(D, D)), CommandFailure);
}

} // namespace
} // namespace korvane::test
