#pragma once

#include "model/chart_types.h"

#include <QCommandLineOption>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class CommandArguments;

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

// The usage line of render and the options it takes.
[[nodiscard]] QString renderUsage();
[[nodiscard]] QList<QCommandLineOption> renderOptionList();
// "--sample", which show and render take in place of a file.
[[nodiscard]] QCommandLineOption sampleOption();

// A timetable FILE or --sample, then the options; a bad one is a CommandFailure.
[[nodiscard]] RenderOptions parseRenderOptions(const CommandArguments &arguments);

// "1280x720": each side from 1 to 20000 pixels.
[[nodiscard]] std::optional<QSize> parseSize(const QString &text);
// By the extension of `path`, letter case ignored.
[[nodiscard]] std::optional<RenderFormat> formatOf(const QString &path);
