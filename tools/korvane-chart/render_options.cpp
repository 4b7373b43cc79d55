#include "korvane-chart/render_options.h"

#include "korvane-chart/command_table.h"
#include "korvane-chart/tool_arguments.h"
#include "timescale/date_time.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int MaxSide = 20000;
constexpr long long MaxZoom = 15;
const QString SampleFlag = QStringLiteral("--sample");

} // namespace

QString renderUsage()
{
    return QStringLiteral("FILE|--sample -o OUT.png|OUT.bmp|OUT.pdf [--size WxH] [--zoom Z] "
                          "[--start \"YYYY-MM-DD hh:mm\"]");
}

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int w = match.captured(1).toInt();
    const int h = match.captured(2).toInt();
    if (w < 1 || h < 1 || w > MaxSide || h > MaxSide)
        return std::nullopt;
    return QSize(w, h);
}

std::optional<DateTime> parseStart(const QString &text)
{
    const QDateTime parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm"));
    if (!parsed.isValid())
        return std::nullopt;
    const QDate d = parsed.date();
    const QTime t = parsed.time();
    return joinDateTime(dayNumberFromCivil(d.year(), d.month(), d.day()), t.hour(), t.minute(), 0);
}

std::optional<RenderFormat> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return RenderFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return RenderFormat::Bmp;
    if (suffix == QLatin1String("pdf"))
        return RenderFormat::Pdf;
    return std::nullopt;
}

RenderOptions parseRenderOptions(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool sample = rest.removeAll(SampleFlag) > 0;
    const ToolArguments parsed(rest, {QStringLiteral("-o"), QStringLiteral("--size"),
                                      QStringLiteral("--zoom"), QStringLiteral("--start")});
    // One chart: the sample or one file.
    parsed.expectPositional(sample ? 0 : 1, renderUsage());

    RenderOptions options;
    if (!sample)
        options.input = parsed.positional().first();
    options.output = parsed.required(QStringLiteral("-o"), renderUsage());
    const auto format = formatOf(options.output);
    if (!format)
        throw ToolFailure(options.output, QStringLiteral("unknown output type, expected .png, .bmp or .pdf"));
    options.format = *format;
    if (const auto size = parsed.option(QStringLiteral("--size"))) {
        const auto parsedSize = parseSize(*size);
        if (!parsedSize)
            throw ToolFailure(QStringLiteral("--size"), QStringLiteral("\"%1\" is not WIDTHxHEIGHT such as 1280x720").arg(*size));
        options.size = *parsedSize;
    }
    if (parsed.option(QStringLiteral("--zoom")))
        options.zoom = long(parsed.number(QStringLiteral("--zoom"), 0, 0, MaxZoom));
    if (const auto start = parsed.option(QStringLiteral("--start"))) {
        options.start = parseStart(*start);
        if (!options.start)
            throw ToolFailure(QStringLiteral("--start"), QStringLiteral("\"%1\" is not \"YYYY-MM-DD hh:mm\"").arg(*start));
    }
    return options;
}
