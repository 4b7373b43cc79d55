/*
 * Runs the planner program with --series-dates and checks what it prints, its exit code and, with
 * a timetable, that the timetable file is left exactly as it was. Each test starts the program
 * through runProgram with a shared start and end plus its own type, interval, count, end date or
 * timetable. It then compares standard output line by line or, for bad input, expects exit code 2
 * with exactly one error line.
 */
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "support/program_run.h"
#include "timescale/date_time.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::runProgram;

namespace {

// Every call starts from Monday 2024-03-04 08:00 to 09:30, so generated dates begin on 5 March and
// each lasts 90 minutes; the extra options follow the fixed ones.
QStringList seriesArguments(const QStringList &extra)
{
    return QStringList{"--series-dates", "--start", "2024-03-04 08:00", "--end",
                       "2024-03-04 09:30"}
           + extra;
}

// A file that cannot be opened hashes to an empty array, so a vanished file compares unequal to a
// real digest taken earlier.
QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

} // namespace

TEST(SeriesCommand, PrintsOneLinePerDateThatCounts)
{
    // Count 3 would reach 7 March, but --until 2024-03-06 stops the series after two weekdays, so
    // the end date wins over the count; "--count=3" also shows the option is accepted in its
    // equals form.
    const auto run = runProgram(QStringLiteral(KORVANE_PLANNER),
                                seriesArguments({"--type", "MO-FR", "--interval", "1",
                                                 "--count=3", "--until", "2024-03-06"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2024-03-05 08:00\t2024-03-05 09:30\n"
                                      "2024-03-06 08:00\t2024-03-06 09:30\n"));
}

// The timetable's appointments collide and are skipped; the file stays as it was and no lock
// file appears beside it.
TEST(SeriesCommand, CollisionsInATimetableAreSkippedAndTheFileIsOnlyRead)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.rcd"));
    {
        TavoraChartCtl chart;
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
        chart.Rows()->Add(QStringLiteral("bay2"), QStringLiteral("Bay 2"));
        // DateTime is a day number plus a fraction of a day, so 9.0 / 24 and 10.0 / 24 place the
        // appointment at 09:00 to 10:00 on 6 March, overlapping only that day's 08:00 to 09:30
        // date.
        const DateTime day = joinDateTime(dayNumberFromCivil(2024, 3, 6), 0, 0, 0);
        chart.GanttItems()->Add(QStringLiteral("Oil change"), QStringLiteral("bay1"),
                                day + 9.0 / 24, day + 10.0 / 24);
        chart.WriteXML(plan);
    }
    // Taken after the chart has gone out of scope, so the hash and the file list describe the file
    // as written.
    const QByteArray before = digest(plan);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);

    // The resource is given as "bay 1" while the row's key is "bay1" and its caption "Bay 1"; the
    // expected skip on 6 March shows the program still finds that row.
    const auto run = runProgram(QStringLiteral(KORVANE_PLANNER),
                                seriesArguments({"--type", "Daily", "--interval", "1", "--count",
                                                 "3", "--timetable", plan, "--resource",
                                                 "bay 1"}));
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2024-03-05 08:00\t2024-03-05 09:30\n"
                                      "2024-03-06 08:00\t2024-03-06 09:30\tskipped\n"
                                      "2024-03-07 08:00\t2024-03-07 09:30\n"));
    EXPECT_EQ(digest(plan), before);
    // Comparing the whole file list catches any extra file, such as a lock file, left beside the
    // timetable.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files);
}

TEST(SeriesCommand, BadInputExitsWithTwoAndOneLine)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.rcd"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a timetable at all");
    file.close();

    // expected is a fragment the single error line must contain: the message for rule errors, the
    // option's name for option errors and the file's name for file errors.
    struct Case {
        QStringList arguments;
        const char *expected;
    } cases[] = {
        {seriesArguments({"--type", "Daily", "--interval", "0", "--count", "3"}),
         "The minimum interval is 1!"},
        {seriesArguments({"--type", "Daily", "--interval", "1"}),
         "Enter a number for iteration or a date for the last appointment"},
        {seriesArguments({"--type", "Fortnightly", "--interval", "1", "--count", "3"}),
         "--type"},
        {seriesArguments({"--type", "Daily", "--count", "3"}), "--interval"},
        {seriesArguments({"--type", "Daily", "--interval", "1", "--until", "2024-02-30"}),
         "--until"},
        {{"--series-dates", "--type", "Daily", "--interval", "1", "--count", "3", "--start",
          "2024-03-04 10:00", "--end", "2024-03-04 09:00"},
         "'Finish' must not be before 'Start'"},
        {seriesArguments({"--type", "Daily", "--interval", "1", "--count", "3", "--timetable",
                          dir.filePath(QStringLiteral("missing.rcd")), "--resource", "Bay 1"}),
         "missing.rcd"},
        {seriesArguments({"--type", "Daily", "--interval", "1", "--count", "3", "--timetable",
                          damaged, "--resource", "Bay 1"}),
         "damaged.rcd"},
    };
    // The end-before-start case is written out in full because seriesArguments would add its own
    // valid start and end.
    for (const Case &c : cases) {
        const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.expected;
        EXPECT_TRUE(run.out.isEmpty()) << c.expected;
        // Counting newlines requires exactly one line on standard error, so a message followed by
        // usage text would fail.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.expected))) << run.err.toStdString();
    }
}
