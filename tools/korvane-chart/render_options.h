#pragma once

#include "control/chart_types.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The arguments of `korvane-chart render`, checked before anything is drawn.

enum class RenderFormat { Png, Bmp, Pdf };

struct RenderOptions {
    // The timetable to draw; empty for the built-in sample.
    QString input;
    QString output;
    RenderFormat format = RenderFormat::Png;
    QSize size{1280, 720};
    // The chart's own zoom level when not given.
    std::optional<long> zoom;
    // The chart's own start (the sample's, or a file's first appointment) when not given.
    std::optional<DateTime> start;
};

// The arguments of render: a timetable FILE or --sample, then the options; a bad one is a
// ToolFailure.
[[nodiscard]] RenderOptions parseRenderOptions(const QStringList &arguments);
// The usage line of render.
[[nodiscard]] QString renderUsage();

// "1280x720": each side from 1 to 20000 pixels.
[[nodiscard]] std::optional<QSize> parseSize(const QString &text);
// "2026-03-02 08:00".
[[nodiscard]] std::optional<DateTime> parseStart(const QString &text);
// By the extension of `path`, letter case ignored.
[[nodiscard]] std::optional<RenderFormat> formatOf(const QString &path);
