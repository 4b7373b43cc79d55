/*
 * Defines the two command-line summaries, "summary day" and "summary week". Each one reads FILE
 * into a chart of its own for the days it needs and rebuilds a clsDayList per day, as the summary
 * windows do. It prints the lines through PrintFields, and FinishCommand gives the exit code. The
 * options of each command are the QCommandLineOption lists built in daySummaryCommands.
 */
#include "summaries/day_commands.h"

#include "command_line/timetable_input.h"
#include "commands/command_table.h"
#include "control/tavora_chart_ctl.h"
#include "summaries/day_list.h"
#include "summaries/summary_arguments.h"
#include "summaries/week_of_year.h"
#include "timescale/date_time.h"
#include "timescale/local_time.h"


namespace {

const QString DateOption = QStringLiteral("date");
const QString MinutesOption = QStringLiteral("minutes");

// The minutes that really pass during a line's part of the day: a start of 00:00 is the day's
// first moment, an end of 00:00 its last.
QString minutesText(const clsDayList::Line &line, std::int64_t day)
{
    // An end of 0 is read as the following midnight, midnight + 1. So a line from 22:00 to 00:00
    // counts 120 minutes, not a span running backwards.
    const auto midnight = DateTime(day);
    return QString::number(
        ElapsedMinutes(midnight + line.start, line.end == 0 ? midnight + 1 : midnight + line.end));
}

// The day of the --date option, written YYYY-MM-DD.
std::int64_t dayOption(const CommandArguments &arguments)
{
    // dateArgument reads the text of the required --date option, and DayOf keeps only its day.
    return clsDayList::DayOf(dateArgument(DateOption, arguments.required(DateOption)));
}

// Reads the appointments of the days from FILE without changing it. Failures the chart would
// report later are raised, so that they end the command with their line.
void readFile(TavoraChartCtl &chart, const CommandArguments &arguments, std::int64_t firstDay,
              std::int64_t lastDay)
{
    readTimetableArgument(chart, arguments, firstDay, lastDay);
    // This is set after the read, so only the chart's later failures are raised, and they reach
    // the caller as exceptions.
    chart.setErrorReports(RE_RAISE);
}

// The order --sort and --descending ask for, as heading clicks on a rebuilt list give it.
void applySortOptions(clsDayList &list, const CommandArguments &arguments)
{
    // --descending without --sort is checked first, before any heading is looked at.
    requireSortForDescending(arguments);
    const std::optional<QString> heading = arguments.option(SortOptionName);
    if (!heading)
        return;
    const int column = clsDayList::ColumnOfHeading(*heading);
    if (column < 0) {
        throw CommandFailure(QStringLiteral("--sort"),
                             QStringLiteral("\"%1\" is no heading; one of %2")
                                 .arg(*heading, clsDayList::Headings().join(QStringLiteral(", "))));
    }
    // Sort without toggle sets the column as a rebuild does; the second call toggles it, as a
    // second heading click would.
    list.Sort(column, false);
    if (arguments.isSet(DescendingOptionName))
        list.Sort(column, true);
}

int summaryDay(const CommandArguments &arguments)
{
    const std::int64_t day = dayOption(arguments);
    TavoraChartCtl chart;
    readFile(chart, arguments, day, day);
    clsDayList list;
    list.Rebuild(chart, day);
    applySortOptions(list, arguments);
    const bool minutes = arguments.isSet(MinutesOption);
    // The Minutes heading is added only with --minutes, so the heading line and every data line
    // have the same number of fields.
    PrintFields(clsDayList::Headings() + (minutes ? QStringList{QStringLiteral("Minutes")} : QStringList()));
    for (const clsDayList::Line &line : list.Lines()) {
        QStringList fields = clsDayList::ShownTexts(line);
        if (minutes)
            fields << minutesText(line, day);
        PrintFields(fields);
    }
    return FinishCommand(ExitSuccess);
}

int summaryWeek(const CommandArguments &arguments)
{
    // The ISO week that holds the date; its Monday and the six days after it are read, Monday to
    // Sunday.
    const IsoWeek week = IsoWeekOf(dayOption(arguments));
    TavoraChartCtl chart;
    readFile(chart, arguments, week.monday, week.monday + 6);
    PrintFields({week.Label()});
    PrintFields({isoDayText(week.monday), isoDayText(week.monday + 6)});
    clsDayList list;
    // One list is rebuilt for each of the seven days. The week command takes no sort options, so
    // each day keeps the order a rebuild gives.
    for (std::int64_t day = week.monday; day < week.monday + 7; ++day) {
        list.Rebuild(chart, day);
        for (const clsDayList::Line &line : list.Lines())
            PrintFields(QStringList{isoDayText(day)} + clsDayList::ShownTexts(line));
    }
    return FinishCommand(ExitSuccess);
}

} // namespace

CommandTable daySummaryCommands()
{
    // The one option object is shared by both commands' option lists.
    const QCommandLineOption date(DateOption, QStringLiteral("The day, written YYYY-MM-DD."),
                                  QStringLiteral("YYYY-MM-DD"));

    Command day;
    day.name = QStringLiteral("summary day");
    day.usage = QStringLiteral("FILE --date YYYY-MM-DD [--sort HEADING [--descending]] [--minutes]");
    day.description = QStringLiteral(
        "Prints the appointments of a day as the daily summary lists them: a line of headings, "
        "then one tab-separated line per appointment.");
    day.options = {date,
                   QCommandLineOption(SortOptionName,
                                      QStringLiteral("Sorts by the column of that heading (Start, "
                                                     "End, Resource, Caption, Text, Tasks)."),
                                      QStringLiteral("HEADING")),
                   QCommandLineOption(DescendingOptionName, QStringLiteral("Sorts in descending order.")),
                   QCommandLineOption(MinutesOption,
                                      QStringLiteral("Adds a last column: the minutes that really "
                                                     "pass during the appointment's part of the day."))};
    day.run = summaryDay;

    Command week;
    week.name = QStringLiteral("summary week");
    week.usage = QStringLiteral("FILE --date YYYY-MM-DD");
    week.description = QStringLiteral(
        "Prints the week that holds the day as the weekly summary shows it: the week's label, its "
        "Monday and Sunday, then each day's appointments led by the day's date.");
    week.options = {date};
    week.run = summaryWeek;

    // The table holds the day command first, then the week command.
    return {day, week};
}
