#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"

#include <QString>

#include <array>

// The weekly core times: for each weekday (0 = Monday .. 6 = Sunday) up to seven intervals of
// the day, each a start and a stop time of day. An interval after the first whose start is
// 00:00:00 ends the day's list for the painter. Stored in [CoreTimes].
class KORVANE_GANTT_EXPORT clsCoretimes
{
public:
    clsCoretimes();

    [[nodiscard]] static long Max() { return Slots; }

    // A weekday or interval number outside 0..6 raises error 9 (subscript out of range).
    [[nodiscard]] DateTime StartTime(long pLngWeekday, long pLngIx) const;
    void setStartTime(long pLngWeekday, long pLngIx, DateTime value);
    [[nodiscard]] DateTime StopTime(long pLngWeekday, long pLngIx) const;
    void setStopTime(long pLngWeekday, long pLngIx, DateTime value);

    // Library-internal: back to the default week (before reading the stored weekdays).
    void mp_ResetDefaults();

private:
    static constexpr long Slots = 7;
    struct Interval {
        DateTime start = 0;
        DateTime stop = 0;
    };

    // Raises error 9 under `source` outside the table.
    static void mp_CheckSlot(long weekday, long ix, const char *source);
    [[nodiscard]] Interval &mp_oInterval(long weekday, long ix)
    {
        return m_intervals[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(ix)];
    }
    [[nodiscard]] const Interval &mp_oInterval(long weekday, long ix) const
    {
        return m_intervals[static_cast<std::size_t>(weekday)][static_cast<std::size_t>(ix)];
    }

    std::array<std::array<Interval, Slots>, Slots> m_intervals{};
};
