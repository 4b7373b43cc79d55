#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <cstdint>

// DateTime values are wall-clock times of the local zone: what the clock on the wall read. Most
// days every wall-clock time happens exactly once, but on the day the clocks go forward an hour
// of them never happens, and on the day they go back an hour happens twice. These functions
// answer, for the local zone, which real instant a wall-clock time stands for and how much time
// really passes between two of them. Stored values stay wall-clock times; only counts of time
// and the instants handed to other programs go through here.
//
// A wall-clock time that happens twice stands for its first occurrence (the clock reads it
// first); one that never happens stands for the instant it would be had the clock not been
// changed yet, which the clock shows as the same time shifted by the change (02:30 on a spring
// day that jumps from 02:00 to 03:00 is 03:30).

// The real instant of a wall-clock time: milliseconds since 1970-01-01 00:00 UTC.
[[nodiscard]] KORVANE_GANTT_INTERNAL std::int64_t LocalInstantMSecs(DateTime wallClock);
// The wall-clock time of a real instant.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime WallClockOfInstant(std::int64_t msecsSinceEpoch);
// The offset from UTC in seconds that the wall-clock time is read with (for a skipped time the
// offset before the change).
[[nodiscard]] KORVANE_GANTT_INTERNAL int LocalOffsetSeconds(DateTime wallClock);

// Whether the clock skipped this wall-clock time (it lies in a spring change's gap).
[[nodiscard]] KORVANE_GANTT_INTERNAL bool IsSkippedWallClock(DateTime wallClock);
// Whether the clock showed this wall-clock time twice (it lies in an autumn change's repeated hour).
[[nodiscard]] KORVANE_GANTT_INTERNAL bool IsRepeatedWallClock(DateTime wallClock);
// A skipped wall-clock time moved past the change by the length of the gap (02:30 becomes
// 03:30); every other time as it is.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime PastSkippedWallClock(DateTime wallClock);

// The whole minutes that really pass from `from` to `to`: the minute boundaries crossed on the
// wall clock, corrected by any change of the clock in between (01:00 to 04:00 is 120 minutes on
// a spring change day, 240 on an autumn one). Negative when `to` lies before `from`.
[[nodiscard]] KORVANE_GANTT_INTERNAL std::int64_t ElapsedMinutes(DateTime from, DateTime to);
// The wall-clock time `minutes` real minutes after `from` (before it when negative).
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime AddElapsedMinutes(DateTime from, std::int64_t minutes);
