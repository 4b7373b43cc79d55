#pragma once

#include "model/chart_types.h"
#include "model/object_geometry.h"

#include <optional>

// Where a Gantt item lies in a frame: its dates give x, its row and its style's placement give y.
// Plain arithmetic, so the rules are tested without a window.

// Items reaching far past the time line are cut this far beyond it, so their edges stay out of
// sight without running into the pixel range's limits.
constexpr long ItemOverhang = 100;

// The vertical placement a style asks for: the row's full height, or a band starting
// `offsetTop` below the row's top and `offsetBottom` high.
struct ItemPlacement {
    bool offset = false; // PLC_OFFSETPLACEMENT on a style that is not SA_CELL
    long offsetTop = 0;
    long offsetBottom = 0;
};

struct ItemLayoutInputs {
    DateTime startDate = 0;
    DateTime endDate = 0;
    DateTime timeLineStart = 0;
    DateTime timeLineEnd = 0;
    long startX = 0; // x(startDate)
    long endX = 0;   // x(endDate)
    // The item's row as laid out in this frame; none when it is not on screen.
    std::optional<long> rowTop;
    long rowBottom = 0;
    ItemPlacement placement;
    long timeLineAreaLeft = 0; // TA
    long rightMargin = 0;      // RM
};

// The horizontal part of a dated box (Gantt item or time block): its edges cut ItemOverhang beyond
// the time line, its visible part kept to the time-line area. Vertical fields stay empty.
[[nodiscard]] ObjectGeometry horizontalExtent(long startX, long endX, long timeLineAreaLeft,
                                              long rightMargin);

// The geometry of an item on a visible layer. An item off screen keeps Visible false; its
// rectangle is then of no use to anybody.
[[nodiscard]] ObjectGeometry layoutGanttItem(const ItemLayoutInputs &in);

