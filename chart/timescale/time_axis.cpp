/*
 * Converts between dates and pixels of one frame, and works out the date range a frame shows from
 * the scroll bar and the notch grid.
 */
#include "timescale/time_axis.h"

#include "model/numeric_text.h"

long clsTimeAxis::x(DateTime date) const
{
    const long units = m_math.dtDateDiff(m_scale.zoomInterval, m_start, date);
    // Example: with a pixel factor of 5 and 12 units between the start and the date, 12 / 5 = 2.4
    // rounds to 2, so the date sits two pixels right of m_left.
    return m_left + roundToLong(static_cast<double>(units) / static_cast<double>(m_scale.pixelFactor));
}

DateTime clsTimeAxis::date(long x) const
{
    return m_math.dtDateAdd(m_scale.zoomInterval, (x - m_left) * m_scale.pixelFactor, m_start);
}

TimeLineRange computeTimeLineRange(const clsMath &math, const TimeScale &scale,
                                   DateTime timeLineStart, const TimeLineScrollState &scrollBar,
                                   long left, long right)
{
    DateTime start = timeLineStart;
    if (scrollBar.enabled)
        start = math.dtDateAdd(scrollBar.interval, scrollBar.factor * scrollBar.value, scrollBar.start);
    start = math.dtRoundDate(scale.notchInterval, scale.notchFactor, start);
    const DateTime end = math.dtDateAdd(scale.zoomInterval, (right - left) * scale.pixelFactor, start);
    return {start, end};
}
