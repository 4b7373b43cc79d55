/*
 * Moves an appointment's ends out of skipped clock times and words a note about the first end that
 * moved.
 */
#include "common/clock_change.h"

#include "timescale/date_format.h"
#include "timescale/local_time.h"

namespace {

QString noteFor(DateTime skipped, DateTime moved)
{
    return QStringLiteral("%1 %2 did not happen (the clock went forward): %3 is used.")
        .arg(FormatDate(skipped, QStringLiteral("Short Date")),
             FormatDate(skipped, QStringLiteral("Short Time")),
             FormatDate(moved, QStringLiteral("Short Time")));
}

} // namespace

ClockFit FitToClock(DateTime start, DateTime end)
{
    ClockFit fit{PastSkippedWallClock(start), PastSkippedWallClock(end), {}};
    // E.g. with a gap from 02:00 to 03:00, the appointment 02:30-03:15 has its start moved to
    // 03:30, past the unmoved end, so the end becomes 04:15.
    if (fit.start >= fit.end && fit.start != start)
        fit.end = end + (fit.start - start);
    if (fit.start != start)
        fit.note = noteFor(start, fit.start);
    else if (fit.end != end)
        fit.note = noteFor(end, fit.end);
    return fit;
}
