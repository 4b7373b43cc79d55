#pragma once

#include "control/chart_types.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments of `korvane-chart render`, checked before anything is drawn.
namespace chart_tool {

enum class OutputFormat { Png, Bmp, Pdf };

struct RenderOptions {
    QString output;
    OutputFormat format = OutputFormat::Png;
    QSize size{1280, 720};
    std::optional<long> zoom;
    std::optional<DateTime> start;
};

struct ParsedRender {
    std::optional<RenderOptions> options;
    QString error; // one line, when options is empty
};

[[nodiscard]] ParsedRender parseRenderOptions(const QStringList &arguments);

// "1280x720": both at least 1 and at most 20000 pixels.
[[nodiscard]] std::optional<QSize> parseSize(const QString &text);
// "2026-03-02 08:00".
[[nodiscard]] std::optional<DateTime> parseStart(const QString &text);
// By the extension of `path`, letter case ignored.
[[nodiscard]] std::optional<OutputFormat> formatOf(const QString &path);

} // namespace chart_tool
