#pragma once

#include <QStringList>

// The resolution menu: one entry per zoom level, its position the chart's ZoomFactor.
inline constexpr int ResolutionCount = 16;

// "1 Second" ... "1 Week", finest first.
[[nodiscard]] const QStringList &ResolutionTexts();

// The next finer and the next coarser level; the ends stay where they are.
[[nodiscard]] int FinerResolution(int zoom);
[[nodiscard]] int CoarserResolution(int zoom);
