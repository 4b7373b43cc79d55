#pragma once

#include "control/chart_types.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments of `korvane-chart render`, checked before anything is drawn.

enum class RenderFormat { Png, Bmp, Pdf };

struct RenderOptions {
    QString output;
    RenderFormat format = RenderFormat::Png;
    QSize size{1280, 720};
    long zoom = 0;
    std::optional<DateTime> start;
};

// The options of render; a bad one is a ToolFailure. `defaultZoom` stands when --zoom is not
// given.
[[nodiscard]] RenderOptions parseRenderOptions(const QStringList &arguments, long defaultZoom);

// "1280x720": each side from 1 to 20000 pixels.
[[nodiscard]] std::optional<QSize> parseSize(const QString &text);
// "2026-03-02 08:00".
[[nodiscard]] std::optional<DateTime> parseStart(const QString &text);
// By the extension of `path`, letter case ignored.
[[nodiscard]] std::optional<RenderFormat> formatOf(const QString &path);
