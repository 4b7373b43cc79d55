#pragma once

#include "model/chart_types.h"

#include <QString>

// Appointments entered in a dialog or dragged with the mouse may name a time the clock skipped
// (02:30 on the day it jumps from 02:00 to 03:00). Such a time moves past the change by the
// length of the gap, and the user is told in one short line.
struct ClockFit {
    DateTime start = 0;
    DateTime end = 0;
    QString note; // empty when nothing moved
};

// The start and end moved out of a gap. When only the start moves and the end would then not be
// after it, the end moves by the same amount, so the appointment keeps its length.
[[nodiscard]] ClockFit FitToClock(DateTime start, DateTime end);
