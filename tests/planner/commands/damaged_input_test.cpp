#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "support/damaged_timetables.h"
#include "support/program_run.h"
#include "timescale/date_time.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::alterTimetable;
using korvane::test::folderListing;
using korvane::test::runProgram;

namespace {

DateTime at(int year, int month, int day, int hour)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, 0, 0);
}

// A timetable with one appointment on one resource; `start` and `end` as given.
void writeTimetable(const QString &path, DateTime start, DateTime end, long rowHeight = 0)
{
    TavoraChartCtl chart;
    chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
    if (rowHeight > 0)
        chart.Rows()->Item(QStringLiteral("bay1"))->setHeight(rowHeight);
    chart.GanttItems()->Add(QStringLiteral("Service"), QStringLiteral("bay1"), start, end);
    chart.WriteXML(path + QStringLiteral("|1"));
}

// Every planner command that reads a timetable, with FILE standing for it and OUT for an output.
const QStringList ReadingCommands[] = {
    {"list", "FILE", "--copy"},
    {"list", "FILE", "-o", "OUT.csv"},
    {"--print", "FILE", "-o", "OUT.pdf"},
    {"ical", "FILE", "-o", "OUT.ics"},
    {"summary", "day", "FILE", "--date", "2024-03-04"},
    {"summary", "week", "FILE", "--date", "2024-03-04"},
    {"summary", "month", "FILE", "--resource", "bay1", "--month", "2024-03"},
    {"utilization", "FILE", "--from", "2024-03-01", "--to", "2024-03-31"},
    {"--series-dates", "--type", "Daily", "--interval", "1", "--count", "2", "--start", "2024-03-04 08:00",
     "--end", "2024-03-04 09:00", "--timetable", "FILE", "--resource", "Bay 1"},
};

QStringList withFile(QStringList arguments, const QString &file, const QString &folder)
{
    arguments.replaceInStrings(QStringLiteral("FILE"), file);
    arguments.replaceInStrings(QStringLiteral("OUT"), folder + QStringLiteral("/out"));
    return arguments;
}

} // namespace

// Damage that cost memory or time, or was misread, ends every command with one line, within the
// run's bound, and changes nothing: not the file, not the folder.
TEST(DamagedInput, EveryCommandRefusesItWithOneLine)
{
    for (const auto &damage : korvane::test::HostileDamages) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plan.rcd"));
        writeTimetable(file, at(2024, 3, 4, 8), at(2024, 3, 4, 10));
        ASSERT_TRUE(alterTimetable(file, damage.statements)) << damage.name;
        const QStringList before = folderListing(dir.path());
        for (const QStringList &command : ReadingCommands) {
            const QStringList arguments = withFile(command, file, dir.path());
            korvane::test::RunOptions bounded;
            bounded.timeoutMs = 60000;
            const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), arguments, bounded);
            const std::string what = std::string(damage.name) + ": " + arguments.join(' ').toStdString();
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_EQ(run.err.count('\n'), 1) << what << run.err.left(500).toStdString();
            EXPECT_EQ(folderListing(dir.path()), before) << what;
        }
    }
}

// A file in write-ahead mode is read like any other and nothing is left beside it.
TEST(DamagedInput, AWriteAheadFileLeavesNothingBesideIt)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plan.rcd"));
    writeTimetable(file, at(2024, 3, 4, 8), at(2024, 3, 4, 10));
    ASSERT_TRUE(alterTimetable(file, "PRAGMA journal_mode=WAL;"));
    const QStringList before = folderListing(dir.path());
    for (const QStringList &command : ReadingCommands) {
        if (command.contains(QStringLiteral("-o")))
            continue; // those add their output
        const QStringList arguments = withFile(command, file, dir.path());
        const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << run.err.toStdString();
        EXPECT_EQ(folderListing(dir.path()), before) << arguments.join(' ').toStdString();
    }
}

// --print on dates at the calendar's ends and on a resource of the largest height ends within the
// run's bound: with one line and exit 2, or with a PDF when the chart can lay the dates out.
TEST(DamagedInput, PrintEndsOnExtremeDatesAndHeights)
{
    const struct {
        const char *name;
        DateTime start;
        DateTime end;
        long rowHeight;
        int exitCode;
    } cases[] = {
        {"year 1", at(1, 1, 1, 8), at(1, 1, 1, 10), 0, 2},
        {"year 100", at(100, 1, 1, 8), at(100, 1, 1, 10), 0, 2},
        {"last day of 9999", at(9999, 12, 31, 8), at(9999, 12, 31, 10), 0, 0},
        {"a resource 2 147 483 647 pixels high", at(2024, 3, 4, 8), at(2024, 3, 4, 10), 2147483647, 2},
        {"a resource 2 000 000 000 pixels high", at(2024, 3, 4, 8), at(2024, 3, 4, 10), 2000000000, 2},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("plan.rcd"));
        const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
        writeTimetable(file, c.start, c.end, c.rowHeight);
        korvane::test::RunOptions bounded;
        bounded.timeoutMs = 60000;
        const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), {"--print", file, "-o", pdf}, bounded);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        QFile printed(pdf);
        if (c.exitCode == 0) {
            ASSERT_TRUE(printed.open(QIODevice::ReadOnly)) << c.name;
            EXPECT_TRUE(printed.readAll().startsWith("%PDF")) << c.name;
        } else {
            EXPECT_EQ(run.err.count('\n'), 1) << c.name << ": " << run.err.toStdString();
            EXPECT_FALSE(printed.exists()) << c.name;
        }
    }
}
