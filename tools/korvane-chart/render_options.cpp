/*
 * Parses and checks the arguments of render into RenderOptions before anything is drawn. The input
 * is one positional file or address, or --sample. The output type comes from the extension.
 * --size, --zoom and --start are each validated when given and left at their defaults otherwise.
 * Any bad value throws CommandFailure naming the output path or the option.
 */
#include "korvane-chart/render_options.h"

#include "command_line/command_line.h"
#include "command_line/timetable_input.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The pattern accepts up to five digits per side, and this bound then cuts that to 20000.
constexpr int MaxSide = 20000;
constexpr long long MaxZoom = 15;
const QString Output = QStringLiteral("output");
const QString Size = QStringLiteral("size");
const QString Zoom = QStringLiteral("zoom");
const QString Start = QStringLiteral("start");

} // namespace

QString renderUsage()
{
    return QStringLiteral("FILE|ADDRESS|--sample -o OUT.png|OUT.bmp|OUT.pdf [--size WxH] [--zoom Z] "
                          "[--start \"YYYY-MM-DD hh:mm\"]");
}

QCommandLineOption sampleOption()
{
    return {QStringLiteral("sample"), QStringLiteral("The built-in sample chart instead of a file.")};
}

QList<QCommandLineOption> renderOptionList()
{
    return {
        sampleOption(),
        {{QStringLiteral("o"), Output}, QStringLiteral("The picture: .png, .bmp or .pdf."), QStringLiteral("OUT")},
        {Size, QStringLiteral("Width and height in pixels (default 1280x720)."), QStringLiteral("WxH")},
        {Zoom, QStringLiteral("Zoom level from 0 to 15 (default the chart's own)."), QStringLiteral("Z")},
        {Start, QStringLiteral("Where the time line starts (default the chart's first appointment)."),
         QStringLiteral("\"YYYY-MM-DD hh:mm\"")},
    };
}

std::optional<QSize> parseSize(const QString &text)
{
    // The pattern is anchored, needs a lower-case x and allows no spaces or signs, so "1280 x 720"
    // and "-5x10" fail. Five digits cannot overflow int.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    // The lower bound catches zeros such as "0x720", which the pattern lets through.
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide)
        return std::nullopt;
    return QSize(w, h);
}

std::optional<RenderFormat> formatOf(const QString &path)
{
    // The suffix is the text after the last dot and is lower-cased, so "a.PNG" gives png,
    // "a.tar.pdf" gives pdf, and a name with no dot gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return RenderFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return RenderFormat::Bmp;
    if (suffix == QLatin1String("pdf"))
        return RenderFormat::Pdf;
    return std::nullopt;
}

RenderOptions parseRenderOptions(const CommandArguments &arguments)
{
    // One chart: the sample or one file.
    const bool sample = arguments.isSet(QStringLiteral("sample"));
    // With --sample no positional argument is allowed; without it, exactly one is required.
    arguments.expectPositional(sample ? 0 : 1);

    RenderOptions options;
    if (!sample)
        options.input = arguments.positional().first();
    options.output = arguments.required(Output);
    // The output type is checked before --size, --zoom and --start, so a wrong extension is the
    // first error reported.
    const auto format = formatOf(options.output);
    if (!format)
        throw CommandFailure(options.output, QStringLiteral("unknown output type, expected .png, .bmp or .pdf"));
    options.format = *format;
    if (const auto size = arguments.option(Size)) {
        const auto parsedSize = parseSize(*size);
        if (!parsedSize)
            throw CommandFailure(QStringLiteral("--size"),
                                 QStringLiteral("\"%1\" is not WIDTHxHEIGHT such as 1280x720").arg(*size));
        options.size = *parsedSize;
    }
    // The 0 passed as the default never applies, because this line runs only when --zoom is
    // present. An absent --zoom leaves zoom empty, so the chart keeps its own level.
    if (arguments.option(Zoom))
        options.zoom = long(arguments.number(Zoom, 0, 0, MaxZoom));
    if (const auto start = arguments.option(Start))
        options.start = dateTimeArgument(Start, *start);
    return options;
}
