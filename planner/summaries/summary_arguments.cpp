/*
 * Turns parsed command arguments into what the summary commands work on: the timetable read
 * without saving, the span of appointments read for a range of days, the named resource, optional
 * dates and ISO day texts. Failures that these helpers detect themselves are thrown as
 * CommandFailure, with the option they concern as subject.
 */
#include "summaries/summary_arguments.h"

#include "command_line/timetable_input.h"
#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/rows.h"
#include "timescale/date_time.h"

void readTimetableArgument(TavoraChartCtl &chart, const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    loadTimetableReadOnly(chart, arguments.positional().constFirst());
}

void readTimetableArgument(TavoraChartCtl &chart, const CommandArguments &arguments, std::int64_t firstDay,
                           std::int64_t lastDay)
{
    arguments.expectPositional(1);
    loadTimetableReadOnly(chart, arguments.positional().constFirst(), SpanOfDays(firstDay, lastDay));
}

ItemSpan SpanOfDays(std::int64_t firstDay, std::int64_t lastDay)
{
    // Widened by a day on each side. For days 10 to 12 this is DateTime(9) to DateTime(14): from
    // the start of day 9 up to the start of day 14, which takes in all of day 13.
    return {DateTime(firstDay - 1), DateTime(lastDay + 2)};
}

std::shared_ptr<clsRow> resourceArgument(TavoraChartCtl &chart, const QString &name)
{
    const ResourceLookup found = FindResource(*chart.Rows(), name);
    if (found.row)
        return found.row;
    // Both failures name the --resource option. The messages distinguish a caption that several
    // rows share from a name that nothing matches.
    const QString subject = QStringLiteral("--") + ResourceOptionName;
    if (found.ambiguous)
        throw CommandFailure(subject, QStringLiteral("several resources have the caption '%1'").arg(name));
    throw CommandFailure(subject, QStringLiteral("no resource has the key or caption '%1'").arg(name));
}

std::optional<DateTime> optionalDateOption(const CommandArguments &arguments, const QString &name)
{
    const std::optional<QString> text = arguments.option(name);
    if (!text)
        return std::nullopt;
    // Parsing, and any error for a malformed date, go through dateArgument under the option's
    // name.
    return dateArgument(name, *text);
}

void requireSortForDescending(const CommandArguments &arguments)
{
    // An empty --sort value counts as missing, just like no --sort at all.
    if (arguments.isSet(DescendingOptionName) && arguments.option(SortOptionName).value_or(QString()).isEmpty())
        throw CommandFailure(QStringLiteral("--") + DescendingOptionName, QStringLiteral("needs --sort"));
}

QString isoDayText(std::int64_t dayNumber)
{
    const CalendarDate date = civilFromDayNumber(dayNumber);
    // Zero-padded to four, two and two digits, so year 987 reads 0987 and 5 March reads 03-05.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}
