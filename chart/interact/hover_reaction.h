#pragma once

#include "interact/hit_test.h"
#include "interact/mouse_types.h"

class TavoraChartCtl;

// What the chart makes of the place the pointer is over: the hover target (what a press there
// starts) and the pointer shape. The idle pointer shows it together with its events and tool
// tips; a press takes the target of its own position from it.
struct HoverReaction {
    HoverTarget target = HoverTarget::None;
    PointerShape pointer = PointerShape::Arrow;
    // Nothing may be done there: no target, no position, the arrow and no tool tip.
    bool clears = false;
    // Adding milestones: the pointer depends on the row and the items at the date.
    bool milestoneCheck = false;
};

// The reaction to what the hit tests found. A place no test claimed has none (target None).
[[nodiscard]] HoverReaction hoverReactionOf(const TavoraChartCtl &control, const PointerHit &hit);
