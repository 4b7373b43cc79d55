/*
 * Finds where the time line starts on a given day from the chart's core times for that weekday and
 * its grid step.
 */
#include "document/time_point.h"

#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "timescale/date_time.h"

#include <cmath>

namespace {

// The core times are kept per weekday with Monday = 0 ... Sunday = 6.
long mondayBasedWeekday(DateTime midnight)
{
    const int sundayBased = splitDateTime(midnight).weekDay; // 1 = Sunday ... 7 = Saturday
    // Examples: Sunday 1 gives (1 + 5) % 7 = 6, Monday 2 gives 0, and Saturday 7 gives 5.
    return (sundayBased + 5) % 7;
}

} // namespace

DateTime TimePointOfDay(const TavoraChartCtl &chart, DateTime day)
{
    const DateTime midnight = std::floor(day);
    const DateTime start = chart.Coretimes()->StartTime(mondayBasedWeekday(midnight), 0);
    if (start <= 0)
        return midnight;
    // One grid step earlier: with grid "15n" and core time 08:00, the time line starts at 07:45.
    return chart.DateAdd(chart.sGridInterval(), -chart.lGridFactor(), midnight + start);
}
