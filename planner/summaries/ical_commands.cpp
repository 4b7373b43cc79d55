/*
 * Runs the headless `ical` command: it checks the output path and the date options, reads the
 * timetable, narrows the appointments by resource and days, and writes them as an iCalendar file.
 * runIcal fills a CalendarChoice from the options, chosenEvents passes each of the chart's
 * appointments through that choice into CalendarEvents, and CalendarDocument turns them into the
 * bytes that WriteExportBytes writes. icalCommands registers the command, its usage and its
 * options so that the command table can call runIcal.
 */
#include "summaries/ical_commands.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "summaries/ical_calendar.h"
#include "summaries/summary_arguments.h"

#include <QFileInfo>

#include <limits>

namespace {

const QString OutputOption = QStringLiteral("o");
const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");

// Which appointments go into the file: those of one resource (any without), touching the days
// from `from` to `to` (either end open).
struct CalendarChoice {
    QString rowKey;
    // Lowest and max leave both ends open until runIcal narrows them, so a choice without dates
    // takes every appointment of the resource.
    DateTime first = std::numeric_limits<DateTime>::lowest();
    DateTime afterLast = std::numeric_limits<DateTime>::max();

    [[nodiscard]] bool takes(const clsGanttItem &item) const
    {
        // An appointment that only overlaps the range is taken: it must start before afterLast and
        // end at or after first. With first at day 10 and afterLast at day 12, one from day 9 to
        // noon of day 10 is taken, one starting at day 12 is not. Resource keys are compared
        // ignoring case.
        return (rowKey.isEmpty() || item.RowKey().compare(rowKey, Qt::CaseInsensitive) == 0)
               && item.StartDate() < afterLast && item.EndDate() >= first;
    }
};

std::vector<CalendarEvent> chosenEvents(TavoraChartCtl &chart, const CalendarChoice &choice)
{
    clsGanttItems &items = *chart.GanttItems();
    std::vector<CalendarEvent> events;
    // Positions run from 1 up to and including Count().
    for (long position = 1; position <= items.Count(); ++position) {
        const auto item = items.mp_oAt(position);
        if (!choice.takes(*item))
            continue;
        // The resource's caption becomes the event's location; an appointment whose row key finds
        // no row gets an empty location.
        const auto row = FindByKey(*chart.Rows(), item->RowKey());
        events.push_back({item->Key(), item->Caption(), item->Text(),
                          row ? row->Caption() : QString(), item->StartDate(), item->EndDate()});
    }
    return events;
}

int runIcal(const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    const QString input = arguments.positional().constFirst();
    const QString output = arguments.required(OutputOption);
    // Comparing absolute paths keeps the export from overwriting the timetable it reads, even when
    // the two arguments are spelled differently.
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(input).absoluteFilePath())
        throw CommandFailure(output, QStringLiteral("is the timetable itself"));
    const std::optional<DateTime> from = optionalDateOption(arguments, FromOption);
    const std::optional<DateTime> to = optionalDateOption(arguments, ToOption);
    if (from && to && *from > *to)
        throw CommandFailure(QStringLiteral("--from"), QStringLiteral("is later than --to"));

    TavoraChartCtl chart;
    readTimetableArgument(chart, arguments);
    chart.setErrorReports(RE_RAISE);
    CalendarChoice choice;
    if (const std::optional<QString> resource = arguments.option(ResourceOptionName))
        choice.rowKey = resourceArgument(chart, *resource)->Key();
    if (from)
        choice.first = *from;
    // `to` is the start of the last day, and adding 1 moves to the start of the next day, as
    // LinesTouching does, so appointments starting on the last day still count.
    if (to)
        choice.afterLast = *to + 1;
    // A write failure comes back as text and is raised as a CommandFailure on the output path.
    if (const auto failure = WriteExportBytes(output, CalendarDocument(chosenEvents(chart, choice))))
        throw CommandFailure(output, *failure);
    return ExitSuccess;
}

} // namespace

CommandTable icalCommands()
{
    Command ical;
    ical.name = QStringLiteral("ical");
    ical.usage = QStringLiteral(
        "FILE [--resource KEY|CAPTION] [--from YYYY-MM-DD] [--to YYYY-MM-DD] -o OUT.ics");
    ical.description = QStringLiteral(
        "Writes the appointments as an iCalendar file for phones and other calendar programs: "
        "one event per appointment, its key as the event's UID, times in the local time zone.");
    ical.options = {
        QCommandLineOption(OutputOption, QStringLiteral("The iCalendar file."), QStringLiteral("OUT.ics")),
        QCommandLineOption(ResourceOptionName, QStringLiteral("Only this resource's appointments."),
                           QStringLiteral("KEY|CAPTION")),
        QCommandLineOption(FromOption, QStringLiteral("First day of the appointments taken."),
                           QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(ToOption, QStringLiteral("Last day of the appointments taken."),
                           QStringLiteral("YYYY-MM-DD")),
    };
    ical.run = runIcal;
    return {ical};
}
