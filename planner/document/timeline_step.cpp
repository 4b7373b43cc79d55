/*
 * Turns a zoom level and a step count into a time-line move, either to a neighbouring day or by a
 * number of units.
 */
#include "document/timeline_step.h"

namespace {

constexpr int UnitsPerStep = 5;

QString stepUnit(int zoom)
{
    if (zoom <= 4)
        return QStringLiteral("n");
    if (zoom <= 9)
        return QStringLiteral("h");
    if (zoom <= 14)
        return QStringLiteral("d");
    return QStringLiteral("m");
}

} // namespace

TimeLineStep TimeLineStepFor(int zoom, bool moveWholeDay, int steps)
{
    const QString unit = stepUnit(zoom);
    // A whole-day move keeps only the direction: steps -3 gives -1, steps 3 gives 1, and 0 counts
    // as forward.
    if (moveWholeDay && (unit == QLatin1String("n") || unit == QLatin1String("h")))
        return {true, steps < 0 ? -1 : 1, {}, 0};
    // Example: zoom 12 with steps -2 gives interval "d" and number -10.
    return {false, 0, unit, static_cast<double>(UnitsPerStep * steps)};
}
