#include "timescale/zoom_table.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<ZoomLevel, MaxZoomFactor + 1> zoomTable{{
    {"s", 1, "n", "s", 15},  // 0: one pixel is a second
    {"s", 5, "n", "n", 1},   // 1
    {"s", 10, "n", "n", 1},  // 2
    {"s", 15, "n", "n", 5},  // 3
    {"s", 30, "n", "n", 5},  // 4
    {"n", 1, "h", "n", 5},   // 5: one pixel is a minute
    {"n", 5, "h", "h", 1},   // 6
    {"n", 10, "h", "h", 1},  // 7
    {"n", 15, "h", "h", 1},  // 8
    {"n", 30, "h", "h", 1},  // 9
    {"h", 1, "d", "d", 1},   // 10: one pixel is an hour
    {"h", 3, "d", "d", 1},   // 11
    {"h", 6, "d", "d", 1},   // 12
    {"h", 12, "d", "d", 1},  // 13
    {"d", 1, "ww", "d", 1},  // 14: one pixel is a day
    {"ww", 1, "m", "ww", 1}, // 15: one pixel is a week
}};

} // namespace

long clampZoomFactor(long zoom)
{
    return std::clamp(zoom, MinZoomFactor, MaxZoomFactor);
}

const ZoomLevel &zoomLevel(long zoom)
{
    return zoomTable[static_cast<std::size_t>(clampZoomFactor(zoom))];
}
