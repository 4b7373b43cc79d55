/*
 * Registers two command-line commands, "summary month" and "utilization", in a CommandTable. Each
 * run function reads its options, loads the timetable into a fresh chart for just the days it
 * needs and prints one field list per line. It returns FinishCommand(ExitSuccess). Bad input is
 * thrown as a CommandFailure naming the offending option. The month summary reuses MonthEntries;
 * utilization reuses clsUtilizationTable and UtilizationCell.
 */
#include "summaries/monthly_commands.h"

#include "command_line/timetable_input.h"
#include "commands/command_table.h"
#include "control/tavora_chart_ctl.h"
#include "model/rows.h"
#include "summaries/month_entries.h"
#include "summaries/summary_arguments.h"
#include "summaries/utilization_figures.h"
#include "summaries/utilization_table.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

const QString &ResourceOption = ResourceOptionName;
const QString MonthOption = QStringLiteral("month");
const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");

// "YYYY-MM" as the first day of that month.
DateTime monthArgument(const QString &text)
{
    // A text that does not match, such as "2024-13", gives an invalid date and the failure below.
    const QDate first = QDate::fromString(text, QStringLiteral("yyyy-MM"));
    if (!first.isValid())
        throw CommandFailure(QStringLiteral("--") + MonthOption,
                             QStringLiteral("expects YYYY-MM, not '%1'").arg(text));
    return DateTime(dayNumberFromCivil(first.year(), first.month(), 1));
}

// A time of day as "hh:nn"; the end of the day reads "24:00".
QString clockTime(DateTime timeOfDay)
{
    // Rounds to the nearest minute: 0.5 gives "12:00", and 1.0, or a time a few seconds short of
    // it, gives "24:00".
    const long minutes = std::lround(timeOfDay * 1440.0);
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int runMonthSummary(const CommandArguments &arguments)
{
    const DateTime month = monthArgument(arguments.required(MonthOption));
    const QString resource = arguments.required(ResourceOption);
    TavoraChartCtl chart;
    const auto firstDay = std::int64_t(month);
    // Only the month's own days are loaded, from its first to its last day number.
    readTimetableArgument(chart, arguments, firstDay, firstDay + DaysOfMonth(month) - 1);
    const auto row = resourceArgument(chart, resource);

    std::vector<MonthEntry> entries = MonthEntries(*chart.GanttItems(), row->Key(), month);
    // MonthEntries lists an item's days together; a stable sort by day keeps the items' index
    // order within each day.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MonthEntry &a, const MonthEntry &b) { return a.day < b.day; });
    PrintFields({QStringLiteral("Monthly summary ") + row->Caption()});
    PrintFields({FormatDate(month, QStringLiteral("mmmm, yyyy"))});
    for (const MonthEntry &entry : entries)
        PrintFields({isoDayText(firstDay + entry.day - 1), clockTime(entry.start),
                     clockTime(entry.end), entry.caption});
    return FinishCommand(ExitSuccess);
}

int runUtilization(const CommandArguments &arguments)
{
    const auto from = std::int64_t(dateArgument(FromOption, arguments.required(FromOption)));
    const auto to = std::int64_t(dateArgument(ToOption, arguments.required(ToOption)));
    const std::int64_t first = clsUtilizationTable::DefaultFirstDay();
    const std::int64_t last = clsUtilizationTable::DefaultLastDay(currentDateTime());
    // Order is checked before the range, so reversed days fail on --from even when they also lie
    // outside the table.
    if (from > to)
        throw CommandFailure(QStringLiteral("--") + FromOption, QStringLiteral("lies after --to"));
    // The allowed span runs from the table's default first day to the default last day for the
    // current moment.
    if (from < first || to > last)
        throw CommandFailure(QStringLiteral("--from, --to"),
                             QStringLiteral("the table covers the days from %1 to %2")
                                 .arg(isoDayText(first), isoDayText(last)));
    TavoraChartCtl chart;
    readTimetableArgument(chart, arguments, from, to);

    // Each day's figures stand alone, so a table of just the days asked for gives the same lines.
    clsUtilizationTable table;
    table.Compute(*chart.GanttItems(), UtilizationResources(chart), from, to);
    // The default locale formats each cell's text, just as UtilizationCell receives it.
    const QLocale locale;
    // Lines run day by day and, within a day, resource by resource in the order of Resources().
    for (long line = 0; line < table.DayCount(); ++line) {
        for (int resource = 0; resource < table.ResourceCount(); ++resource) {
            const long booked = table.Booked(line, resource);
            const long capacity = table.Capacity(line, resource);
            const UtilizationFigure figure = UtilizationCell(booked, capacity, locale);
            PrintFields({isoDayText(table.DayNumber(line)),
                         table.Resources()[std::size_t(resource)].caption, QString::number(booked),
                         QString::number(capacity), figure.text, QString::number(figure.level)});
        }
    }
    return FinishCommand(ExitSuccess);
}

} // namespace

CommandTable monthlyCommands()
{
    Command month;
    month.name = QStringLiteral("summary month");
    month.usage = QStringLiteral("FILE --resource KEY|CAPTION --month YYYY-MM");
    month.description = QStringLiteral(
        "Prints one resource's monthly summary: the window title, the month, then one line per "
        "entry in day order (date, start, end, caption).");
    month.options = {
        QCommandLineOption(ResourceOption, QStringLiteral("The resource's key or caption."),
                           QStringLiteral("KEY|CAPTION")),
        QCommandLineOption(MonthOption, QStringLiteral("The month shown."),
                           QStringLiteral("YYYY-MM")),
    };
    month.run = runMonthSummary;

    Command utilization;
    utilization.name = QStringLiteral("utilization");
    utilization.usage = QStringLiteral("FILE --from YYYY-MM-DD --to YYYY-MM-DD");
    utilization.description = QStringLiteral(
        "Prints one line per day and resource: date, resource, booked minutes, available "
        "minutes, the cell text and its level 0-5.");
    utilization.options = {
        QCommandLineOption(FromOption, QStringLiteral("The first day."),
                           QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(ToOption, QStringLiteral("The last day."), QStringLiteral("YYYY-MM-DD")),
    };
    utilization.run = runUtilization;
    // Both commands share the option names above; the table lists the month summary first.
    return {month, utilization};
}
