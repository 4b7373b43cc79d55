#include "render_options.h"

#include "timescale/date_time.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace chart_tool {

namespace {

constexpr int MaxSide = 20000;
constexpr long MaxZoom = 15;

ParsedRender failure(const QString &error)
{
    return {std::nullopt, error};
}

} // namespace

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

std::optional<OutputFormat> formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return OutputFormat::Png;
    if (suffix == QLatin1String("bmp"))
        return OutputFormat::Bmp;
    if (suffix == QLatin1String("pdf"))
        return OutputFormat::Pdf;
    return std::nullopt;
}

ParsedRender parseRenderOptions(const QStringList &arguments)
{
    RenderOptions options;
    bool sample = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--sample")) {
            sample = true;
            continue;
        }
        const bool takesValue = a == QLatin1String("-o") || a == QLatin1String("--size")
                                || a == QLatin1String("--zoom") || a == QLatin1String("--start");
        if (!takesValue)
            return failure(QStringLiteral("render: unknown argument \"%1\"").arg(a));
        if (i + 1 >= arguments.size())
            return failure(QStringLiteral("render: %1 needs a value").arg(a));
        const QString value = arguments[++i];
        if (a == QLatin1String("-o")) {
            options.output = value;
        } else if (a == QLatin1String("--size")) {
            const auto size = parseSize(value);
            if (!size)
                return failure(QStringLiteral("render: bad size \"%1\", expected WIDTHxHEIGHT such as 1280x720").arg(value));
            options.size = *size;
        } else if (a == QLatin1String("--zoom")) {
            bool ok = false;
            const long zoom = value.toLong(&ok);
            if (!ok || zoom < 0 || zoom > MaxZoom)
                return failure(QStringLiteral("render: bad zoom \"%1\", expected 0 to 15").arg(value));
            options.zoom = zoom;
        } else {
            options.start = parseStart(value);
            if (!options.start)
                return failure(QStringLiteral("render: bad start \"%1\", expected \"YYYY-MM-DD hh:mm\"").arg(value));
        }
    }
    if (!sample)
        return failure(QStringLiteral("render: only --sample charts can be rendered"));
    if (options.output.isEmpty())
        return failure(QStringLiteral("render: -o OUT is required"));
    const auto format = formatOf(options.output);
    if (!format)
        return failure(QStringLiteral("render: unknown output type \"%1\", expected .png, .bmp or .pdf").arg(options.output));
    options.format = *format;
    return {options, {}};
}

} // namespace chart_tool
