#include "korvane-chart/command_table.h"

#include "control/tavora_chart_ctl.h"
#include "korvane-chart/pdf_print.h"
#include "korvane-chart/render_options.h"
#include "korvane-chart/sample_chart.h"

#include <QApplication>
#include <QImageWriter>
#include <QSaveFile>

// show and render: the sample chart in a window, or one frame of it in a file.

namespace {

constexpr QSize WindowSize{1280, 720};

int show(const QStringList &arguments)
{
    if (!arguments.isEmpty() && arguments != QStringList{QStringLiteral("--sample")})
        throw ToolFailure(arguments.first(), QStringLiteral("unknown argument, expected [--sample]"));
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

int render(const QStringList &arguments)
{
    const RenderOptions options = parseRenderOptions(arguments, sample::DefaultZoom);
    TavoraChartCtl chart;
    chart.resize(options.size);
    sample::build(chart);
    // A failure inside the frame ends the command like any other.
    QString failure;
    chart.setErrorReports(RE_RAISEEVENT);
    QObject::connect(&chart, &TavoraChartCtl::TavoraError,
                     [&failure](long number, const QString &description, const QString &source) {
                         if (failure.isEmpty())
                             failure = QStringLiteral("%1 (%2) in %3").arg(description).arg(number).arg(source);
                     });
    chart.setZoomFactor(options.zoom);
    chart.PositionTimeLine(options.start.value_or(sample::startDate()));

    bool written = false;
    if (options.format == RenderFormat::Pdf) {
        written = printToPdf(chart, {options.output, chart.TimeLineStart(), chart.TimeLineEnd(), 0}) > 0;
    } else {
        chart.Redraw();
        written = saveImage(chart.mp_oWindowImage(), options.output,
                            options.format == RenderFormat::Png ? "PNG" : "BMP");
    }
    if (!failure.isEmpty())
        throw ToolFailure(QStringLiteral("sample"), failure);
    if (!written)
        throw ToolFailure(options.output, QStringLiteral("cannot be written"));
    return ExitSuccess;
}

} // namespace

std::vector<ToolCommand> viewCommands()
{
    return {
        {QStringLiteral("show"), QStringLiteral("[--sample]"), true, show},
        {QStringLiteral("render"),
         QStringLiteral("--sample -o OUT.png|OUT.bmp|OUT.pdf [--size WxH] [--zoom Z] [--start \"YYYY-MM-DD hh:mm\"]"),
         false, render},
    };
}
