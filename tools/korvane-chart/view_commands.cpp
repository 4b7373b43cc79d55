#include "command_table.h"
#include "pdf_print.h"
#include "render_options.h"
#include "sample_chart.h"

#include "control/tavora_chart_ctl.h"

#include <QApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <array>
#include <cstdio>

// show and render: the sample chart in a window, or one frame of it in a file.

namespace chart_tool {

namespace {

constexpr QSize WindowSize{1280, 720};

void printLine(const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), stderr);
}

int runShow(const QStringList &arguments)
{
    if (!arguments.isEmpty() && arguments != QStringList{QStringLiteral("--sample")}) {
        printLine(QStringLiteral("show: unknown argument \"%1\"").arg(arguments.first()));
        return ExitUsage;
    }
    TavoraChartCtl chart;
    chart.setWindowTitle(QStringLiteral("Korvane chart - sample"));
    chart.resize(WindowSize);
    sample::build(chart);
    chart.show();
    chart.Redraw();
    return QApplication::exec();
}

// The frame as the window image holds it, written whole or not at all.
bool saveImage(const QImage &image, const QString &path, const char *format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    return writer.write(image) && file.commit();
}

int runRender(const QStringList &arguments)
{
    const ParsedRender parsed = parseRenderOptions(arguments);
    if (!parsed.options) {
        printLine(parsed.error);
        return ExitUsage;
    }
    const RenderOptions &options = *parsed.options;
    TavoraChartCtl chart;
    chart.resize(options.size);
    sample::build(chart);
    bool failed = false;
    chart.setErrorReports(RE_RAISEEVENT);
    QObject::connect(&chart, &TavoraChartCtl::TavoraError,
                     [&failed](long number, const QString &description, const QString &source) {
                         printLine(QStringLiteral("render: %1 (%2) in %3").arg(description).arg(number).arg(source));
                         failed = true;
                     });
    if (options.zoom)
        chart.setZoomFactor(*options.zoom);
    chart.PositionTimeLine(options.start.value_or(sample::startDate()));

    bool written = false;
    if (options.format == OutputFormat::Pdf) {
        written = printToPdf(chart, {options.output, chart.TimeLineStart(), chart.TimeLineEnd(), 0}) > 0;
    } else {
        chart.Redraw();
        written = saveImage(chart.mp_oWindowImage(), options.output,
                            options.format == OutputFormat::Png ? "PNG" : "BMP");
    }
    if (!written) {
        printLine(QStringLiteral("render: cannot write \"%1\"").arg(options.output));
        return ExitFailure;
    }
    return failed ? ExitFailure : ExitOk;
}

const std::array<Command, 2> commands{{
    {"show", "[--sample]", "Opens a window with the sample chart to look at and scroll.", true,
     &runShow},
    {"render", "--sample -o OUT [--size WxH] [--zoom Z] [--start \"YYYY-MM-DD hh:mm\"]",
     "Paints one frame of the sample chart into OUT (.png, .bmp, or .pdf through printing).",
     false, &runRender},
}};

} // namespace

std::span<const Command> viewCommands()
{
    return commands;
}

} // namespace chart_tool
