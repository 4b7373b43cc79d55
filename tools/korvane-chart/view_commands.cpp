#include "korvane-chart/command_table.h"

#include "command_line/output_file.h"
#include "control/tavora_chart_ctl.h"
#include "korvane-chart/pdf_print.h"
#include "korvane-chart/render_options.h"
#include "korvane-chart/view_source.h"

#include <QApplication>
#include <QBuffer>
#include <QImageWriter>

// show and render: a chart (the built-in sample or a timetable file) in a window, or one frame
// of it in a file.

namespace {

constexpr QSize WindowSize{1280, 720};
const QString ShowUsage = QStringLiteral("[FILE|ADDRESS|--sample]");

int show(const CommandArguments &arguments)
{
    const bool sample = arguments.isSet(QStringLiteral("sample"));
    if (sample || arguments.positional().size() > 1)
        arguments.expectPositional(0);
    ViewSource source;
    if (!arguments.positional().isEmpty())
        source.path = arguments.positional().first();
    TavoraChartCtl chart;
    chart.resize(WindowSize);
    loadViewSource(chart, source);
    chart.setWindowTitle(QStringLiteral("Korvane chart - %1").arg(sourceName(source)));
    chart.show();
    chart.Redraw();
    return QApplication::exec();
}

// The frame as the window image holds it, encoded for the file `path`.
QByteArray encodedImage(const QImage &image, const char *format, const QString &path)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw CommandFailure(path, QStringLiteral("the picture could not be encoded: %1").arg(writer.errorString()));
    return buffer.data();
}

int render(const CommandArguments &arguments)
{
    const RenderOptions options = parseRenderOptions(arguments);
    OutputFile output(options.output, options.input.isEmpty() ? QStringList() : QStringList{options.input});
    // A failure inside the frame ends the command like any other.
    const ViewSource source{options.input, options.zoom, options.start, RE_RAISEEVENT};
    TavoraChartCtl chart;
    QString failure;
    QObject::connect(&chart, &TavoraChartCtl::TavoraError,
                     [&failure](long number, const QString &description, const QString &source) {
                         if (failure.isEmpty())
                             failure = QStringLiteral("%1 (%2) in %3").arg(description).arg(number).arg(source);
                     });
    chart.resize(options.size);
    loadViewSource(chart, source);
    // A picture has no use for scroll bars: the chart takes the room they would stand in.
    chart.setScrollBarsVisible(false);

    chart.Redraw();
    if (!failure.isEmpty())
        throw CommandFailure(sourceName(source), failure);
    if (options.format == RenderFormat::Pdf) {
        // The range the frame shows.
        if (printToPdf(chart, {output.buildingPath(), chart.TimeLineStart(), chart.TimeLineEnd(), 0}) == 0)
            throw CommandFailure(options.output, QStringLiteral("cannot be written"));
    } else {
        const char *format = options.format == RenderFormat::Png ? "PNG" : "BMP";
        output.write(encodedImage(chart.mp_oWindowImage(), format, options.output));
    }
    if (!failure.isEmpty())
        throw CommandFailure(sourceName(source), failure);
    output.commit();
    return FinishCommand(ExitSuccess);
}

} // namespace

CommandTable viewCommands()
{
    return {
        {QStringLiteral("show"), ShowUsage,
         QStringLiteral("Opens a timetable, or the built-in sample, in the chart window."),
         {sampleOption()}, true, show},
        {QStringLiteral("render"), renderUsage(),
         QStringLiteral("Paints one frame of a timetable, or of the sample, into a picture or PDF."),
         renderOptionList(), false, render},
    };
}
