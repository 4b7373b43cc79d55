#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"

#include <vector>

// Which appointment an arrow key selects: plain rules on the appointments the keyboard can
// reach, kept out of the widget so each can be checked on its own.

// An appointment the keyboard can reach: its position among the Gantt items, the position of
// its row and its start.
struct KeyTarget {
    long index = 0;
    long row = 0;
    DateTime start = 0;
};

// What a key asks for, seen from the selected appointment.
enum class KeyStep { Previous, Next, Above, Below, First, Last };

// The appointment before (direction -1) or after (+1) `current` on its row, in order of start;
// appointments starting together keep their order in the chart. 0 at either end, or when
// `current` is not on the row.
[[nodiscard]] KORVANE_GANTT_EXPORT long neighbourOnRow(std::vector<KeyTarget> row, long current, int direction);

// The appointment of a row whose start lies nearest to `start`; of two equally near, the
// earlier. 0 for an empty row.
[[nodiscard]] KORVANE_GANTT_EXPORT long nearestOnRow(const std::vector<KeyTarget> &row, DateTime start);

// The first or last appointment in reading order: rows from the top, each from its earliest
// start. 0 when there is none.
[[nodiscard]] KORVANE_GANTT_EXPORT long firstInReadingOrder(const std::vector<KeyTarget> &targets, bool last);
