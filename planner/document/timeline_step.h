#pragma once

#include <QString>

// How one command moves the time line (Page Up/Down, "previous"/"next", the View menu).
struct TimeLineStep {
    // Whole-day moves put the time line on the day before or after the active date, where the
    // day's start position lies; the others shift it by `number` units of `interval`.
    bool wholeDay = false;
    int days = 0;
    QString interval;
    double number = 0;

    friend bool operator==(const TimeLineStep &, const TimeLineStep &) = default;
};

// The move for `steps` steps (negative: towards earlier dates) at a zoom level. One step is five
// units: minutes at zooms 0-4, hours at 5-9, days at 10-14, months at 15. With `moveWholeDay`,
// minute and hour levels go to the neighbouring day instead, however many steps were asked.
[[nodiscard]] TimeLineStep TimeLineStepFor(int zoom, bool moveWholeDay, int steps);
