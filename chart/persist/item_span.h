#pragma once

#include "model/chart_types.h"

#include <algorithm>

// A span of time from `from` up to `to` that limits a read to the Gantt items touching it: the
// time between an item's two dates, whichever comes first (the summaries read an item that
// ends before it starts on either date), begins before the span ends and ends at or after it
// begins.
struct ItemSpan {
    DateTime from = 0;
    DateTime to = 0;

    [[nodiscard]] bool touches(DateTime start, DateTime end) const
    {
        return std::min(start, end) < to && std::max(start, end) >= from;
    }
};
