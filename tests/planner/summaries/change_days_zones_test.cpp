/*
 * Runs each test once per zone of ZoneDaysFixture and drives the checks two ways: by reading the
 * timetable back into a TavoraChartCtl, or by starting the planner program with runProgram and
 * reading its output. SetUp writes the shared change-days timetable into a fresh temporary folder
 * before any test body runs, so each test starts from the same file. exportCalendar runs the
 * "ical" command and returns the written bytes. eventsByUid splits such an export into VEVENT
 * blocks keyed by UID, so that two exports can be compared event by event.
 */
#include "change_days_fixture.h"

#include "document/appointment_summary.h"
#include "summaries/ical_calendar.h"
#include "summaries/summary_arguments.h"
#include "summaries/utilization_table.h"
#include "support/program_run.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The summaries and the iCalendar export on the clock-change days, once per zone: minutes count
// the time that really passes, through the public API and through the headless commands.

using namespace korvane::test;

namespace {

class ChangeDaysTest : public ZoneDaysFixture<>
{
protected:
    void SetUp() override
    {
        ZoneDaysFixture::SetUp();
        // A skipped zone returns here, before the timetable is written, so its tests run on no
        // file.
        if (IsSkipped())
            return;
        // the days of a zone without changes: Berlin's
        if (!zone.changes)
            nameOfDays = QStringLiteral("Berlin");
        else
            nameOfDays = QString::fromLatin1(zone.zone).section(QLatin1Char('/'), 1);
        // The file lives in the temporary folder and goes away with the fixture; the second-export
        // test rewrites it in place.
        plan = dir.filePath(QStringLiteral("plan.rcd"));
        WriteChangeDaysTimetable(plan);
    }

    [[nodiscard]] std::int64_t forwardDay() const
    {
        return dayNumberFromCivil(zone.forwardYear, zone.forwardMonth, zone.forwardDay);
    }
    [[nodiscard]] std::int64_t backDay() const
    {
        return dayNumberFromCivil(zone.backYear, zone.backMonth, zone.backDay);
    }

    // KORVANE_PLANNER names the planner executable, which each command test starts as its own
    // process.
    [[nodiscard]] static ProgramRun run(const QStringList &arguments)
    {
        return runProgram(QStringLiteral(KORVANE_PLANNER), arguments);
    }

    [[nodiscard]] QByteArray exportCalendar(const QString &name) const
    {
        const QString out = dir.filePath(name);
        const ProgramRun result = run({"ical", plan, "-o", out});
        // EXPECT rather than ASSERT, so a failed export still returns, with empty bytes if no file
        // was written.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString nameOfDays;
    QTemporaryDir dir;
    QString plan;
};

// The VEVENT blocks of a file by UID.
QMap<QString, QByteArray> eventsByUid(const QByteArray &calendar)
{
    QMap<QString, QByteArray> events;
    // The lazy ".*?" with DotMatchesEverything stops each match at the first END:VEVENT, and the
    // UID must be the line right after BEGIN:VEVENT; on a repeated UID the later block replaces
    // the earlier one in the map.
    static const QRegularExpression block(QStringLiteral("BEGIN:VEVENT\r\nUID:([^\r]*)\r\n.*?END:VEVENT\r\n"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (const auto &match : block.globalMatch(QString::fromUtf8(calendar)))
        events.insert(match.captured(1), match.captured(0).toUtf8());
    return events;
}

} // namespace

TEST_F(ChangeDaysTest, UtilizationCountsTheRealMinutes)
{
    TavoraChartCtl chart;
    ASSERT_TRUE(chart.ReadXML(plan));
    clsUtilizationTable table;
    // The days run from the forward change day to one past the back change day; table lines are
    // day offsets from FirstDay.
    table.Compute(*chart.GanttItems(), UtilizationResources(chart), forwardDay(), backDay() + 1);
    const long forwardLine = long(forwardDay() - table.FirstDay());
    const long backLine = long(backDay() - table.FirstDay());
    EXPECT_EQ(table.Booked(forwardLine, 0), ForwardDayMinutes(zone));
    EXPECT_EQ(table.Booked(backLine, 0), BackDayMinutes(zone));
    // a whole-day resource has the day's real length
    EXPECT_EQ(table.Capacity(forwardLine, 0), zone.changes ? 1380 : 1440);
    EXPECT_EQ(table.Capacity(backLine, 0), zone.changes ? 1500 : 1440);
    EXPECT_EQ(table.Capacity(forwardLine + 1, 0), 1440);
}

TEST_F(ChangeDaysTest, CommandsPrintTheRealMinutes)
{
    for (const auto &[day, minutes, capacity] :
         {std::tuple{forwardDay(), ForwardDayMinutes(zone), zone.changes ? 1380 : 1440},
          std::tuple{backDay(), BackDayMinutes(zone), zone.changes ? 1500 : 1440}}) {
        const QString date = isoDayText(day);
        const ProgramRun utilization = run({"utilization", plan, "--from", date, "--to", date});
        ASSERT_EQ(utilization.exitCode, 0) << utilization.err.toStdString();
        // A utilization line starts with date, resource, booked minutes and capacity, separated by
        // tabs.
        EXPECT_TRUE(utilization.out.startsWith(
            QStringLiteral("%1\tBay 1\t%2\t%3\t").arg(date).arg(minutes).arg(capacity)))
            << utilization.out.toStdString();

        const ProgramRun summary = run({"summary", "day", plan, "--date", date, "--minutes"});
        ASSERT_EQ(summary.exitCode, 0) << summary.err.toStdString();
        const QStringList lines = summary.out.split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().endsWith(QStringLiteral("\tMinutes")));
        const auto bay1 = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.contains(QStringLiteral("\tBay 1\t"));
        });
        ASSERT_NE(bay1, lines.end()) << summary.out.toStdString();
        // The summary keeps Bay 1's wall-clock 01:00 to 04:00 while its last field carries the
        // real minutes.
        EXPECT_TRUE(bay1->startsWith(QStringLiteral("01:00\t04:00\t")));
        EXPECT_TRUE(bay1->endsWith(QStringLiteral("\t%1").arg(minutes))) << bay1->toStdString();
    }
}

TEST_F(ChangeDaysTest, ToolTipDurationIsTheRealTime)
{
    TavoraChartCtl chart;
    ASSERT_TRUE(chart.ReadXML(plan));
    const auto forward = chart.GanttItems()->Item(QStringLiteral("DST-F-") + nameOfDays);
    const auto back = chart.GanttItems()->Item(QStringLiteral("DST-B-") + nameOfDays);
    // 01:00 to 04:00 lasts two hours on the forward day, with one hour skipped, and four hours on
    // the back day, with one hour repeated.
    EXPECT_TRUE(AppointmentSummaryText(*forward).contains(zone.changes ? "(02:00)" : "(03:00)"));
    EXPECT_TRUE(AppointmentSummaryText(*back).contains(zone.changes ? "(04:00)" : "(03:00)"));
}

// The appointments keep their wall-clock times: the weekly 08:00 stays 08:00 in the file.
TEST_F(ChangeDaysTest, CalendarKeepsTheWallClock)
{
    const QByteArray calendar = exportCalendar(QStringLiteral("plan.ics"));
    const QString zoneId = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // These are the three SERIES appointments: 22 + 7 × week gives days 22, 29 and 36 of March,
    // and day 36 rolls over to 5 April.
    for (const char *day : {"20260322", "20260329", "20260405"}) {
        EXPECT_TRUE(calendar.contains(
            QStringLiteral("DTSTART;TZID=%1:%2T080000\r\n").arg(zoneId, QLatin1String(day)).toUtf8()))
            << day;
    }
    EXPECT_TRUE(calendar.contains(
        QStringLiteral("BEGIN:VTIMEZONE\r\nTZID:%1\r\n").arg(zoneId).toUtf8()));
    // The zone's definition holds a DAYLIGHT part exactly when the zone changes its clocks.
    EXPECT_EQ(calendar.count("BEGIN:DAYLIGHT") > 0, zone.changes);
}

TEST_F(ChangeDaysTest, SecondExportDiffersInTheMovedEventOnly)
{
    const QByteArray first = exportCalendar(QStringLiteral("first.ics"));
    {
        TavoraChartCtl chart;
        ASSERT_TRUE(chart.ReadXML(plan));
        const auto moved = chart.GanttItems()->Item(QStringLiteral("TEXTS"));
        // DateTime counts in days, so 1.0 / 24 moves TEXTS one hour later; the chart's scope
        // closes before the second export reads the file.
        moved->setStartDate(moved->StartDate() + 1.0 / 24);
        moved->setEndDate(moved->EndDate() + 1.0 / 24);
        chart.WriteXML(plan);
    }
    const QByteArray second = exportCalendar(QStringLiteral("second.ics"));
    const auto before = eventsByUid(first);
    const auto after = eventsByUid(second);
    ASSERT_EQ(before.keys(), after.keys());
    ASSERT_GT(before.size(), 10);
    for (const QString &uid : before.keys())
        EXPECT_EQ(before[uid] == after[uid], uid != QStringLiteral("texts@korvane-planner")) << uid.toStdString();
    // outside the events the files are the same
    QByteArray restBefore = first;
    QByteArray restAfter = second;
    restBefore.replace(before["texts@korvane-planner"], "");
    restAfter.replace(after["texts@korvane-planner"], "");
    EXPECT_EQ(restBefore, restAfter);
}
