/*
 * Runs the planner program as a separate process against a timetable file built in a temporary
 * folder, and checks its month summary, its utilization lines and how it fails on bad input. The
 * fixture builds a chart with three resources and core times, writes it to plan.rcd and keeps a
 * SHA-256 digest of the file. Each test passes command-line arguments to run() and compares the
 * exit code, stdout and stderr of the returned ProgramRun. It then uses expectFileUntouched() to
 * confirm that the program only read the file.
 */
#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "summaries/utilization_table.h"
#include "support/program_run.h"
#include "timescale/date_time.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using korvane::test::ProgramRun;
using korvane::test::runProgram;

namespace {

// Goes through the day number of the civil date, so a DateTime holds whole days plus the clock
// time; seconds are always zero.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

// Hashes the whole file content. If the file cannot be opened for reading, it returns an empty
// QByteArray instead.
QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

// A timetable of three resources: "Bay 1" available during the core times (08:00-12:00 and
// 13:00-17:00 on weekdays, nothing at weekends), "Bay 2" and "bay 2" the whole day.
class MonthlyCommandsTest : public ::testing::Test
{
protected:
    // Runs once, before any test of the suite, so every run() sees the same locale setting.
    static void SetUpTestSuite()
    {
        // English names and a decimal point in the program's output.
        qputenv("LC_ALL", "C");
    }

    // plan can use dir here because dir is declared first among the members and so is constructed
    // first.
    MonthlyCommandsTest() : plan(dir.filePath(QStringLiteral("plan.rcd")))
    {
        TavoraChartCtl chart;
        chart.setErrorReports(RE_RAISE);
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
        // "bay 2" differs from "Bay 2" only in letter case. A lookup that ignores case therefore
        // finds two resources, which the "BAY 2" case below relies on.
        chart.Rows()->Add("R3", "bay 2");
        clsAddOnData mode;
        // Only R1 gets this mode in its tag. In the utilization output, Bay 1 gets the 480
        // core-time minutes on weekdays, while the two other bays get 1440, the whole day.
        mode.setValue(UtilizationModeName, "1");
        chart.Rows()->Item("R1")->setTag(mode.AddOnData());
        clsCoretimes &core = *chart.Coretimes();
        // Every entry of every weekday is zeroed first, so no earlier core time survives. Weekdays
        // 5 and 6, the weekend, are then left empty.
        for (long weekday = 0; weekday < 7; ++weekday) {
            for (long entry = 0; entry < clsCoretimes::Max(); ++entry) {
                core.setStartTime(weekday, entry, 0);
                core.setStopTime(weekday, entry, 0);
            }
            if (weekday >= 5)
                continue;
            // Times are fractions of a day: 8/24 is 08:00. The two 4-hour entries add up to 480
            // minutes.
            core.setStartTime(weekday, 0, 8 / 24.0);
            core.setStopTime(weekday, 0, 12 / 24.0);
            core.setStartTime(weekday, 1, 13 / 24.0);
            core.setStopTime(weekday, 1, 17 / 24.0);
        }
        const auto add = [&chart](const QString &key, const QString &row, DateTime start, DateTime end) {
            chart.GanttItems()->Add("Job " + key, row, start, end, key);
            return chart.GanttItems()->Item(key);
        };
        add("A", "R1", at(2024, 3, 4, 8), at(2024, 3, 4, 10, 30));    // Monday, 150 of 480
        // The summary shows this item as two lines, 22:00-24:00 and 00:00-02:00, and the
        // utilization counts 120 minutes on each day.
        add("B", "R1", at(2024, 3, 5, 22), at(2024, 3, 6, 2));        // over midnight
        add("C", "R1", at(2024, 3, 7, 22), at(2024, 3, 8));           // ends at midnight
        add("D", "R1", at(2024, 3, 9, 10), at(2024, 3, 9, 12));       // Saturday, no capacity
        add("E", "R1", at(2024, 3, 11, 8), at(2024, 3, 11, 16, 30));  // 510 of 480
        // This item has a series ID and a caption holding a tab. The expected summary line shows
        // it with a "(S) " prefix and wrapped in double quotes.
        const auto series = add("G", "R1", at(2024, 3, 12, 9), at(2024, 3, 12, 10));
        series->setSeriesID("{SERIES}");
        series->setCaption("Tyres\tWinter");
        // Only its March part, 00:00-01:00 on the 1st, appears in the March summary.
        add("H", "R1", at(2024, 2, 29, 23), at(2024, 3, 1, 1));       // from February
        // The table starts on 2004-01-01, so this item shows up on no line of the table.
        add("F", "R1", at(2003, 12, 31, 10), at(2003, 12, 31, 11));   // before the table
        chart.WriteXML(plan);
        // The digest is taken after writing, as the baseline for expectFileUntouched().
        before = digest(plan);
    }

    [[nodiscard]] ProgramRun run(const QStringList &arguments) const
    {
        return runProgram(QStringLiteral(KORVANE_PLANNER), arguments);
    }

    // The program only read the file: same content, nothing new beside it.
    void expectFileUntouched() const
    {
        EXPECT_EQ(digest(plan), before);
        // Besides the unchanged content, no lock or other file may be left beside plan.rcd.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"plan.rcd"}));
    }

    QTemporaryDir dir;
    QString plan;
    QByteArray before;
};

TEST_F(MonthlyCommandsTest, MonthSummaryPrintsTheEntriesInDayOrder)
{
    // The resource is given in another letter case than its caption "Bay 1", and the month uses
    // the "--month=" form, while the bad-input cases pass the value as a separate argument.
    const ProgramRun result = run({"summary", "month", plan, "--resource", "bay 1", "--month=2024-03"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Lines are ordered by day and start time. An end exactly at midnight prints as 24:00 of the
    // same day.
    EXPECT_EQ(result.out, "Monthly summary Bay 1\n"
                          "March, 2024\n"
                          "2024-03-01\t00:00\t01:00\tJob H\n"
                          "2024-03-04\t08:00\t10:30\tJob A\n"
                          "2024-03-05\t22:00\t24:00\tJob B\n"
                          "2024-03-06\t00:00\t02:00\tJob B\n"
                          "2024-03-07\t22:00\t24:00\tJob C\n"
                          "2024-03-09\t10:00\t12:00\tJob D\n"
                          "2024-03-11\t08:00\t16:30\tJob E\n"
                          "2024-03-12\t09:00\t10:00\t\"(S) Tyres\tWinter\"\n");
    EXPECT_TRUE(result.err.isEmpty());
    expectFileUntouched();
}

TEST_F(MonthlyCommandsTest, UtilizationPrintsOneLinePerDayAndResource)
{
    // Both dates are included: 8 days times 3 resources gives 24 lines, ordered by day and then by
    // resource in row order.
    const ProgramRun result = run({"utilization", plan, "--from", "2024-03-04", "--to", "2024-03-11"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8 * 3);
    // 150/480 = 31.25%, shown in hours as 2.50/8.00, at level 2.
    EXPECT_EQ(lines[0], "2024-03-04\tBay 1\t150\t480\t31.25% (2.50/8.00)\t2");
    EXPECT_EQ(lines[1], "2024-03-04\tBay 2\t0\t1440\t0.00% (0.00/24.00)\t0");
    EXPECT_EQ(lines[2], "2024-03-04\tbay 2\t0\t1440\t0.00% (0.00/24.00)\t0");
    EXPECT_EQ(lines[3], "2024-03-05\tBay 1\t120\t480\t25.00% (2.00/8.00)\t1");
    EXPECT_EQ(lines[6], "2024-03-06\tBay 1\t120\t480\t25.00% (2.00/8.00)\t1");
    EXPECT_EQ(lines[9], "2024-03-07\tBay 1\t120\t480\t25.00% (2.00/8.00)\t1");
    // C ends exactly at midnight, so the 8th gets no booked minutes.
    EXPECT_EQ(lines[12], "2024-03-08\tBay 1\t0\t480\t0.00% (0.00/8.00)\t0");
    // Saturday has no core time. A capacity of 0 with 120 booked minutes prints ">100%" at the
    // highest level, 5.
    EXPECT_EQ(lines[15], "2024-03-09\tBay 1\t120\t0\t>100% (2.00/0.00)\t5");
    // E books 510 minutes against 480, which is 106.25%.
    EXPECT_EQ(lines[21], "2024-03-11\tBay 1\t510\t480\t106.25% (8.50/8.00)\t5");

    // This is the first day of the table. F lies before it, so Bay 1 books nothing.
    const ProgramRun first = run({"utilization", plan, "--from", "2004-01-01", "--to", "2004-01-01"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.startsWith("2004-01-01\tBay 1\t0\t480\t0.00% (0.00/8.00)\t0\n"));
    expectFileUntouched();
}

// Each bad input ends with exit code 2 and one line on stderr, and leaves the file alone.
TEST_F(MonthlyCommandsTest, BadInputFailsWithOneLine)
{
    const QString damaged = dir.filePath(QStringLiteral("damaged.rcd"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length 33 is passed explicitly because the literal holds an embedded NUL byte, after
        // which a length taken from the C string would stop.
        file.write("SQLite format 3\0 but nothing else", 33);
    }
    const QString missing = dir.filePath(QStringLiteral("missing.rcd"));
    // Each case pairs an argument list with a text that the single error line must contain.
    const struct {
        QStringList arguments;
        const char *mentions;
    } cases[] = {
        {{"summary", "month", missing, "--resource", "R1", "--month", "2024-03"}, "no such file"},
        {{"summary", "month", damaged, "--resource", "R1", "--month", "2024-03"}, "damaged.rcd"},
        {{"summary", "month", plan, "--resource", "R1", "--month", "2024-13"}, "--month"},
        {{"summary", "month", plan, "--resource", "R1", "--month", "March"}, "--month"},
        {{"summary", "month", plan, "--resource", "Bay 9", "--month", "2024-03"}, "Bay 9"},
        {{"summary", "month", plan, "--resource", "BAY 2", "--month", "2024-03"}, "several"},
        {{"summary", "month", plan, "--month", "2024-03"}, "resource"},
        {{"utilization", plan, "--from", "2024-02-30", "--to", "2024-03-01"}, "--from"},
        {{"utilization", plan, "--from", "2003-12-31", "--to", "2004-01-01"}, "2004-01-01"},
        {{"utilization", plan, "--from", "2024-03-02", "--to", "2024-03-01"}, "--from"},
        {{"utilization", plan, "--from", "2024-03-01", "--to", "2199-01-01"}, "--to"},
        {{"utilization", missing, "--from", "2024-03-01", "--to", "2024-03-01"}, "no such file"},
    };
    // SCOPED_TRACE tags every failure with the arguments of the case that caused it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.mentions)) << result.err.toStdString();
    }
    // After all the cases, plan is still unchanged, no lock file lies beside it, and the missing
    // file has not been created.
    EXPECT_EQ(digest(plan), before);
    EXPECT_FALSE(QFile::exists(plan + ".LOCK"));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
