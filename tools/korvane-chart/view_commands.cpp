#include "korvane-chart/command_table.h"

#include "control/tavora_chart_ctl.h"
#include "korvane-chart/pdf_print.h"
#include "korvane-chart/render_options.h"
#include "korvane-chart/view_source.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryFile>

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

// The frame as the window image holds it, written whole or not at all.
bool saveImage(const QImage &image, const QString &path, const char *format)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    return writer.write(image) && file.commit();
}

// The range the frame shows, printed into a PDF built beside `path` that takes its name only when
// it is complete and no failure was reported meanwhile.
bool savePdf(TavoraChartCtl &chart, const QString &path, const QString &failure)
{
    const QFileInfo target(path);
    QTemporaryFile building(target.absoluteDir().filePath(target.completeBaseName()
                                                          + QStringLiteral(".XXXXXX.pdf")));
    if (!building.open())
        return false;
    building.close();
    if (printToPdf(chart, {building.fileName(), chart.TimeLineStart(), chart.TimeLineEnd(), 0}) == 0
        || !failure.isEmpty())
        return false;
    QFile::remove(path);
    if (!building.rename(path))
        return false;
    building.setAutoRemove(false);
    return true;
}

int render(const CommandArguments &arguments)
{
    const RenderOptions options = parseRenderOptions(arguments);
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
    const bool written = options.format == RenderFormat::Pdf
                             ? savePdf(chart, options.output, failure)
                             : saveImage(chart.mp_oWindowImage(), options.output,
                                         options.format == RenderFormat::Png ? "PNG" : "BMP");
    if (!failure.isEmpty())
        throw CommandFailure(sourceName(source), failure);
    if (!written)
        throw CommandFailure(options.output, QStringLiteral("cannot be written"));
    return ExitSuccess;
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
