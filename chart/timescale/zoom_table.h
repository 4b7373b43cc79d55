#pragma once

#include <QString>

// One row of the zoom table: how much time a pixel stands for and how notches are spaced.
struct ZoomLevel {
    const char *zoomInterval;   // unit counted per pixel step
    int pixelFactor;            // units of the zoom interval per pixel
    const char *higherInterval; // next coarser unit, the step of scrolling during drags
    const char *notchInterval;
    int notchFactor;
};

constexpr long MinZoomFactor = 0;
constexpr long MaxZoomFactor = 15;

[[nodiscard]] long clampZoomFactor(long zoom);
// The row of a zoom level; the level is clamped to 0..15 first.
[[nodiscard]] const ZoomLevel &zoomLevel(long zoom);
