/*
 * A seven-by-seven table of day intervals, one row per weekday, filled with a default working week
 * on construction and by mp_ResetDefaults. Each getter and setter checks both subscripts before
 * touching the table, and throws error 9 under its own source name.
 */
#include "model/coretimes.h"

#include "model/chart_error.h"

namespace {
constexpr long SubscriptOutOfRange = 9;
// Times are fractions of a day, so 7 * Hour is 7/24, about 0.2917, which is 07:00.
constexpr DateTime Hour = 1.0 / 24.0;
constexpr long Workdays = 5;
} // namespace

clsCoretimes::clsCoretimes()
{
    mp_ResetDefaults();
}

void clsCoretimes::mp_ResetDefaults()
{
    // Zeroing first leaves weekend days and unused intervals at 00:00, so a reset keeps nothing
    // set earlier.
    m_intervals = {};
    for (long day = 0; day < Workdays; ++day) {
        m_intervals[day][0] = {7 * Hour, 12 * Hour};
        m_intervals[day][1] = {13 * Hour, 19 * Hour};
    }
}

void clsCoretimes::mp_CheckSlot(long weekday, long ix, const char *source)
{
    // The weekday is checked as well as the interval: the table has seven of each.
    if (weekday < 0 || weekday >= Slots || ix < 0 || ix >= Slots)
        throw ChartError(SubscriptOutOfRange, QStringLiteral("Subscript out of range"),
                         QString::fromLatin1(source));
}

DateTime clsCoretimes::StartTime(long pLngWeekday, long pLngIx) const
{
    mp_CheckSlot(pLngWeekday, pLngIx, "clsCoretimes:StartTime:Get");
    return mp_oInterval(pLngWeekday, pLngIx).start;
}

void clsCoretimes::setStartTime(long pLngWeekday, long pLngIx, DateTime value)
{
    mp_CheckSlot(pLngWeekday, pLngIx, "clsCoretimes:StartTime:Let");
    mp_oInterval(pLngWeekday, pLngIx).start = value;
}

DateTime clsCoretimes::StopTime(long pLngWeekday, long pLngIx) const
{
    mp_CheckSlot(pLngWeekday, pLngIx, "clsCoretimes:StopTime:Get");
    return mp_oInterval(pLngWeekday, pLngIx).stop;
}

void clsCoretimes::setStopTime(long pLngWeekday, long pLngIx, DateTime value)
{
    mp_CheckSlot(pLngWeekday, pLngIx, "clsCoretimes:StopTime:Let");
    mp_oInterval(pLngWeekday, pLngIx).stop = value;
}
