#pragma once

#include "korvane_gantt_export.h"

// The areas the chart surface is divided into: border, time-line heading, fixed column with the
// row headings, divider, time line and client area. Plain arithmetic on the properties that
// shape them, so the frame, the hit tests and the printout all read the same numbers.

// The heading bands as the control shows them; a hidden band takes no room.
struct HeadingBandHeights {
    long upperStripeHeight = 14;
    bool showUpperStripe = true;
    long lowerStripeHeight = 14;
    bool showLowerStripe = true;
    long notchesAreaHeight = 23;
    bool showNotches = true;
};

struct GeometryInputs {
    long width = 0;  // W, of the drawing surface (the control, or the print target)
    long height = 0; // H
    long borderStyle = 2;        // E_BORDERSTYLE
    long buttonStyle = 0;        // GRE_BUTTONSTYLE
    long timeLineAppearance = 2; // E_BORDERSTYLE
    HeadingBandHeights bands;
    long fixedColumnWidth = 125;
    bool hasRowHeadings = false;
    bool designMode = false;
    long verticalBarWidth = 0;  // 0 while the vertical scroll bar is hidden
    long timeLineBarHeight = 0; // 0 while the time-line scroll bar is hidden
};

// Right and bottom values are the last pixel that belongs to the area.
struct ControlAreas {
    long border = 0;            // B, also the top and left margins
    long headingBottom = 0;     // HB
    long clientTop = 0;         // CT
    long fixedColumnRight = 0;  // FR
    long timeLineAreaLeft = 0;  // TA, first pixel after the divider
    long rightMargin = 0;       // RM
    long bottomMargin = 0;
    long fixedColumnBottom = 0;
    long clientBottom = 0;      // CB
    long timeLineLeft = 0;      // TL, x of TimeLineStart
    long timeLineRight = 0;     // TR

    friend bool operator==(const ControlAreas &, const ControlAreas &) = default;
};

// Width of the control border for a BorderStyle and ButtonStyle.
[[nodiscard]] KORVANE_GANTT_EXPORT long borderWidth(long borderStyle, long buttonStyle);
// Sum of the heights of the shown heading bands.
[[nodiscard]] KORVANE_GANTT_EXPORT long shownBandsHeight(const HeadingBandHeights &bands);
[[nodiscard]] KORVANE_GANTT_EXPORT ControlAreas computeControlAreas(const GeometryInputs &in);
