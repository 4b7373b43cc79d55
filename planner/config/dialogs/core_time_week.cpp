/*
 * Copies core times between the chart's clsCoretimes and the dialog's CoreTimeWeek, one start and
 * stop pair for each of the seven intervals of each of the seven weekdays, using the same nested
 * loops in both directions.
 */
#include "config/dialogs/core_time_week.h"

#include "model/coretimes.h"

CoreTimeWeek CoreTimeWeek::fromChart(const clsCoretimes &coretimes)
{
    CoreTimeWeek week;
    for (int w = 0; w < Weekdays; ++w) {
        for (int i = 0; i < Intervals; ++i)
            week.day(w)[std::size_t(i)] = {coretimes.StartTime(w, i), coretimes.StopTime(w, i)};
    }
    return week;
}

void CoreTimeWeek::writeTo(clsCoretimes &coretimes) const
{
    for (int w = 0; w < Weekdays; ++w) {
        for (int i = 0; i < Intervals; ++i) {
            const CoreTimeInterval &interval = day(w)[std::size_t(i)];
            coretimes.setStartTime(w, i, interval.start);
            coretimes.setStopTime(w, i, interval.stop);
        }
    }
}
