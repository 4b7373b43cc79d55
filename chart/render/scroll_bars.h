#pragma once

#include "korvane_gantt_export.h"

// Which of the control's three scroll bars are shown, and where. The decision is made before
// every frame from the areas of the surface and the rows' total height.

// Layout states: the first three are decided, the last two are what a bar ends up as.
enum class ScrollBarState { NoRoom = 0, NotNeeded = 1, Needed = 2, Shown = 3, Hidden = 4 };

struct ScrollBarDecisionInputs {
    bool barsAllowed = true; // ScrollBarsVisible, and neither printing nor in design mode
    long width = 0;          // W
    long height = 0;         // H
    long border = 0;         // B
    long clientTop = 0;      // CT
    long timeLineAreaLeft = 0;
    bool timeLineBarEnabled = false; // HorizontalScrollBarEnabled
    long rowCount = 0;
    long totalRowsHeight = 0;
    long horizontalBarHeight = 0; // the platform's horizontal scroll-bar thickness
};

struct ScrollBarDecision {
    // The fixed column never scrolls sideways: its headings are fitted to it.
    ScrollBarState fixedColumn = ScrollBarState::NoRoom;
    ScrollBarState timeLine = ScrollBarState::NoRoom;
    ScrollBarState vertical = ScrollBarState::NoRoom;
    // All rows fit: the rows are shown again from the first one.
    bool showFromFirstRow = false;
};

[[nodiscard]] KORVANE_GANTT_EXPORT ScrollBarDecision decideScrollBars(const ScrollBarDecisionInputs &in);

// What a decided state becomes under a ScrollBarBehaviour (E_SCROLLBEHAVIOUR).
struct ScrollBarAppearance {
    bool shown = false;
    bool enabled = false;
};
[[nodiscard]] KORVANE_GANTT_EXPORT ScrollBarAppearance resolveScrollBar(ScrollBarState decided, long behaviour);

struct BarRect {
    long x = 0;
    long y = 0;
    long width = 0;
    long height = 0;
};

// The vertical bar stands at the right edge inside the border, above the time-line bar when that
// one is shown.
[[nodiscard]] KORVANE_GANTT_EXPORT BarRect verticalBarRect(long width, long height, long border, long barWidth,
                                      long timeLineBarHeight);
// The time-line bar lies under the time line, from its area's left to the right margin.
[[nodiscard]] KORVANE_GANTT_EXPORT BarRect timeLineBarRect(long height, long border, long timeLineAreaLeft,
                                      long rightMargin, long barHeight);
