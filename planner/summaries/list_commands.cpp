/*
 * Runs the headless `list` command, which writes the appointment list as an export file or prints
 * its clipboard text, and provides the column lookup and day selection that the command uses.
 * runList checks the options (exactly one of -o and --copy, the order of the dates, a known sort
 * heading), loads the list layout, and reads the timetable read-only with silent dialogs and
 * default options. Without --copy and --sort, the export streams the records part by part.
 * Otherwise it reads the whole table, sorts it if asked, picks the lines that touch the days, and
 * either prints the clipboard text or writes the export in one piece.
 */
#include "summaries/list_commands.h"

#include "command_line/output_file.h"
#include "command_line/timetable_input.h"
#include "config/general_options.h"
#include "config/grid_layout.h"
#include "config/grid_layout_file.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "prompts/dialogs.h"
#include "store/items.h"
#include "summaries/list_sort.h"
#include "summaries/summary_arguments.h"

#include <QFileInfo>

#include <cstdio>
#include <limits>

namespace {

const QString OutputOption = QStringLiteral("o");
const QString CopyOption = QStringLiteral("copy");
const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");
const QString ListTitle = QStringLiteral("All Appointments");
constexpr int ReservedFirst = 9;
constexpr int ReservedLast = 11;
// Appointments read and written at a time by an export in the chart's order.
constexpr long ExportPartRows = 4096;

[[nodiscard]] CommandFailure unreadableAppointments(const QString &path)
{
    return CommandFailure(path, QStringLiteral("the appointments could not be read"));
}

// The appointment table of the timetable, read without changing the file: the appointments of
// the span only, when there is one.
void readAppointments(const QString &path, TavoraChartCtl &chart, clsItems &store,
                      const std::optional<ItemSpan> &span)
{
    loadTimetableReadOnly(chart, path, span);
    // A false result from ReadItems becomes a CommandFailure on the timetable's path.
    if (!store.ReadItems())
        throw unreadableAppointments(path);
}

// The layout "Listview" as the list loads it: the user's, else the standard one.
[[nodiscard]] GridLayout listLayout()
{
    const GridLayoutFiles files = GridLayoutFiles::Installed();
    const QString name = QLatin1String(ListviewLayoutName);
    std::optional<GridLayout> layout = ReadGridLayout(files.user, name);
    // The user's layout counts only when it has exactly as many columns as the appointment table;
    // otherwise the standard file is read, and a missing standard file is its own failure.
    if (!layout || layout->columns.size() != std::size_t(clsItemTable::ColumnCount)) {
        if (!QFileInfo::exists(files.standard))
            throw CommandFailure(files.standard,
                                 QStringLiteral("Layoutfile not found. Pleas re-install this software!"));
        layout = ReadGridLayout(files.standard, name);
    }
    // The standard layout must pass the same column-count check, so every column index used later
    // lies inside the layout.
    if (!layout || layout->columns.size() != std::size_t(clsItemTable::ColumnCount))
        throw CommandFailure(files.standard, QStringLiteral("Cannot load the standard layout. "
                                                            "Please inform the software hotline!"));
    // These captions are overwritten before any heading lookup, so a --sort heading of "Reserved"
    // finds column 9, because ColumnHeaded returns the first match.
    for (int c = ReservedFirst; c <= ReservedLast; ++c)
        layout->columns[c].caption = QStringLiteral("Reserved");
    return *layout;
}

// A list of some days needs only the appointments that touch them (LinesTouching picks its lines
// from those as it would from all); an open end reaches to the calendar's end.
[[nodiscard]] std::optional<ItemSpan> spanOf(const ListRequest &request)
{
    // Without dates there is no span, and the whole table is read.
    if (!request.from && !request.to)
        return std::nullopt;
    // A missing end is passed as 0 only to fill the call; the lines below replace that end with
    // the lowest or highest DateTime. Given only --from, the span runs from that day to max.
    ItemSpan span = SpanOfDays(std::int64_t(request.from.value_or(0)), std::int64_t(request.to.value_or(0)));
    if (!request.from)
        span.from = std::numeric_limits<DateTime>::lowest();
    if (!request.to)
        span.to = std::numeric_limits<DateTime>::max();
    return span;
}

[[nodiscard]] std::vector<int> allLines(const ListRecords &records)
{
    // Indices 0 to size-1 in record order; an empty table gives no lines.
    std::vector<int> lines(records.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = static_cast<int>(i);
    return lines;
}

void writeStdout(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Writes the UTF-8 bytes straight to stdout, with no line end added.
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

int runList(const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    const QString input = arguments.positional().constFirst();
    const std::optional<QString> output = arguments.option(OutputOption);
    const bool copy = arguments.isSet(CopyOption);
    // Equal means both options or neither were given; exactly one is required.
    if (output.has_value() == copy)
        throw CommandFailure(QStringLiteral("list"), QStringLiteral("give either -o OUT or --copy"));
    // checked, and its new file made, before the timetable is read
    std::optional<OutputFile> exported;
    if (output)
        exported.emplace(*output, QStringList{input});
    ListRequest request{optionalDateOption(arguments, FromOption), optionalDateOption(arguments, ToOption),
                        arguments.option(SortOptionName).value_or(QString()),
                        arguments.isSet(DescendingOptionName)};
    // --from later than --to is refused; the same day for both selects that one day.
    if (request.from && request.to && *request.from > *request.to)
        throw CommandFailure(QStringLiteral("--from"), QStringLiteral("is later than --to"));
    requireSortForDescending(arguments);

    const GridLayout layout = listLayout();
    std::optional<int> sortColumn;
    // The heading is matched against the layout before the timetable is read, so an unknown
    // heading fails early.
    if (!request.sortHeading.isEmpty()) {
        sortColumn = ColumnHeaded(layout, request.sortHeading);
        if (!sortColumn)
            throw CommandFailure(QStringLiteral("--sort"),
                                 QStringLiteral("no column is headed '%1'").arg(request.sortHeading));
    }

    // nothing may ask or wait for a user
    SilentDialogs silent;
    const DialogsScope scope(silent);
    TavoraChartCtl chart;
    chart.setErrorReports(RE_RAISE);
    clsIniFile noSettings; // no file: the options keep their defaults and nothing is written
    const clsGeneralOptions options(noSettings);
    clsItems store(chart, options);
    const std::optional<ItemSpan> span = spanOf(request);
    // Only a plain export streams. --copy and --sort both need the whole table and take the path
    // below.
    if (!copy && !sortColumn) {
        // In the chart's order each record is written once: a part at a time is held, not the
        // whole table beside the timetable.
        loadTimetableReadOnly(chart, input, span);
        exported->write([&](QIODevice &file) {
            const ListRecords none;
            // The headings come from a ShownLines over no records, because the heading line is
            // written before any part is read.
            ExportStream stream(file, ExportFormatFor(*output), ListTitle, ShownLines(layout, none).Headings());
            const bool read = store.ReadItemsInParts(ExportPartRows, [&](const ListRecords &records) {
                ShownLines shown(layout, records);
                // Line numbers here count within the current part, so each one is looked up in
                // that part's ShownLines.
                const std::vector<int> lines = request.from || request.to
                                                   ? LinesTouching(records, request.from, request.to)
                                                   : allLines(records);
                for (const int line : lines)
                    stream.Line(shown.Line(line));
            });
            // An unreadable table throws before Finish, so the stream is never finished for it.
            if (!read)
                throw unreadableAppointments(input);
            stream.Finish();
        });
        exported->commit();
        return FinishCommand(ExitSuccess);
    }
    readAppointments(input, chart, store, span);
    if (sortColumn)
        (void)SortItemTable(store.XArray(), *sortColumn, !request.descending);

    const ListRecords &records = store.XArray().Records();
    // Dates are applied to the sorted records, so the line numbers refer to sorted positions.
    const bool selecting = request.from || request.to;
    const std::vector<int> lines =
        selecting ? LinesTouching(records, request.from, request.to) : allLines(records);

    if (copy) {
        const ListTexts texts =
            ClipboardTexts(layout, records, layout.visibleColumnsInOrder(), lines);
        // exactly one selected line goes without its heading line, as in the list
        writeStdout(ClipboardDocument(texts, !(selecting && lines.size() == 1)));
        return FinishCommand(ExitSuccess);
    }
    ShownLines shown(layout, records);
    exported->write([&](QIODevice &file) {
        // The line count and a callback by index let WriteExport build each shown line when it
        // needs it.
        WriteExport(file, ExportFormatFor(*output), ListTitle, shown.Headings(), lines.size(),
                    [&](std::size_t i) { return shown.Line(lines[i]); });
    });
    exported->commit();
    return FinishCommand(ExitSuccess);
}

} // namespace

std::optional<int> ColumnHeaded(const GridLayout &layout, const QString &heading)
{
    for (int c = 0; c < static_cast<int>(layout.columns.size()); ++c) {
        // The heading is trimmed but the captions are not, and the first matching column wins; "
        // start " matches a column captioned "Start".
        if (layout.columns[c].caption.compare(heading.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    }
    return std::nullopt;
}

std::vector<int> LinesTouching(const ListRecords &records, const std::optional<DateTime> &from,
                               const std::optional<DateTime> &to)
{
    // from the first moment of `from` to the moment after the day `to`
    const DateTime first = from ? *from : std::numeric_limits<DateTime>::lowest();
    // Adding 1 moves from the start of day `to` to the start of the next day, so the whole last
    // day counts. With from = to = day 10, a line is selected when its start is before day 11 and
    // its end is at or after day 10.
    const DateTime afterLast = to ? *to + 1 : std::numeric_limits<DateTime>::max();
    std::vector<int> lines;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const clsItemTable::Record &record = records[i];
        // Date and time sit in separate columns and are added to give one instant.
        const DateTime start = record[clsItemTable::ColStartDate].toDouble()
                               + record[clsItemTable::ColStartTime].toDouble();
        const DateTime end = record[clsItemTable::ColEndDate].toDouble()
                             + record[clsItemTable::ColEndTime].toDouble();
        // The same overlap test as the calendar export: an appointment ending exactly at `first`
        // still counts, one starting exactly at afterLast does not.
        if (start < afterLast && end >= first)
            lines.push_back(static_cast<int>(i));
    }
    return lines;
}

CommandTable listCommands()
{
    Command list;
    list.name = QStringLiteral("list");
    list.usage = QStringLiteral(
        "FILE (-o OUT | --copy) [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--sort HEADING [--descending]]");
    list.description = QStringLiteral(
        "Writes the appointment list as the list window exports it (HTML for .htm/.html, else "
        "semicolon-separated text) or prints its clipboard text.");
    list.options = {
        QCommandLineOption(OutputOption, QStringLiteral("The export file."), QStringLiteral("OUT")),
        QCommandLineOption(CopyOption, QStringLiteral("Print the clipboard text.")),
        QCommandLineOption(FromOption, QStringLiteral("First day of the lines selected."),
                           QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(ToOption, QStringLiteral("Last day of the lines selected."),
                           QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(SortOptionName, QStringLiteral("Sort by the column with this heading."),
                           QStringLiteral("HEADING")),
        QCommandLineOption(DescendingOptionName, QStringLiteral("Sort descending.")),
    };
    list.run = runList;
    return {list};
}
