/*
 * Registers the --print command, which loads a timetable read-only into a chart that is never
 * shown, sized like a main window, puts its time line on the first appointment's day and prints
 * every row into a PDF fitted to the page's width. The PDF goes to a building path of an
 * OutputFile and is committed only after at least one page printed. Layout failures name the input
 * and print failures the output in a CommandFailure.
 */
#include "document/print_commands.h"

#include "command_line/output_file.h"
#include "command_line/timetable_input.h"
#include "control/tavora_chart_ctl.h"
#include "document/print_chart.h"
#include "model/chart_error.h"
#include "model/gantt_items.h"
#include "timescale/date_time.h"

#include <QFileInfo>
#include <QPrinter>

#include <cmath>
#include <optional>

namespace {

const QString Output = QStringLiteral("o");
// The chart is laid out as the main window shows it on a common screen.
const QSize WindowSize(1280, 720);

// The earliest start over all appointments, looked at by position from 1; empty when the chart has
// none.
std::optional<DateTime> firstStart(TavoraChartCtl &chart)
{
    std::optional<DateTime> first;
    clsGanttItems &items = *chart.GanttItems();
    for (long position = 1; position <= items.Count(); ++position) {
        const DateTime start = items.mp_oAt(position)->StartDate();
        if (!first || start < *first)
            first = start;
    }
    return first;
}

int print(const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    const QString input = arguments.positional().first();
    const QString output = arguments.required(Output);
    // The suffix test ignores case, so OUT.PDF is accepted too.
    if (QFileInfo(output).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        throw CommandFailure(output, QStringLiteral("the output must be a .pdf file"));
    OutputFile pdf(output, {input});

    TavoraChartCtl chart;
    chart.InitProperties();
    // Chart errors come as exceptions, so the ChartError catch below can turn them into a message
    // about the input.
    chart.setErrorReports(RE_RAISE);
    chart.resize(WindowSize);
    loadTimetableReadOnly(chart, input);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf.buildingPath());
    const QString header = PrintHeaderText(QFileInfo(input).absoluteFilePath(), currentDateTime());
    int pages = 0;
    try {
        // The time line shows the day of the first appointment (today when there is none); a
        // frame lays it out.
        chart.PositionTimeLine(std::floor(firstStart(chart).value_or(currentDateTime())));
        chart.Redraw();
        pages = PrintChartPages(chart, printer, true, header);
    } catch (const ChartError &failure) {
        // Dates at the calendar's ends leave no room for the time line after them.
        throw CommandFailure(input, QStringLiteral("its dates cannot be laid out on a time line: %1")
                                        .arg(failure.Description));
    }
    if (pages == 0)
        throw CommandFailure(output, QStringLiteral("the chart could not be printed"));
    pdf.commit();
    return ExitSuccess;
}

} // namespace

CommandTable printCommands()
{
    Command command;
    command.name = QStringLiteral("--print");
    command.usage = QStringLiteral("FILE -o OUT.pdf");
    command.description =
        QStringLiteral("Prints a timetable into a PDF file, every row, fitted to the page's width.");
    command.options = {QCommandLineOption(Output, QStringLiteral("The PDF file to write."),
                                          QStringLiteral("OUT.pdf"))};
    command.run = print;
    return {command};
}
