#pragma once

#include "model/chart_types.h"

#include <array>

class clsCoretimes;

// The settings dialog's working copy of the chart's core times: seven intervals for each weekday
// (0 = Monday .. 6 = Sunday), each a start and a stop time of day.
struct CoreTimeInterval {
    DateTime start = 0;
    DateTime stop = 0;
    friend bool operator==(const CoreTimeInterval &, const CoreTimeInterval &) = default;
};

class CoreTimeWeek
{
public:
    static constexpr int Weekdays = 7;
    static constexpr int Intervals = 7;
    using Day = std::array<CoreTimeInterval, Intervals>;

    [[nodiscard]] static CoreTimeWeek fromChart(const clsCoretimes &coretimes);
    void writeTo(clsCoretimes &coretimes) const;

    [[nodiscard]] const Day &day(int weekday) const { return m_days[std::size_t(weekday)]; }
    [[nodiscard]] Day &day(int weekday) { return m_days[std::size_t(weekday)]; }

private:
    std::array<Day, Weekdays> m_days{};
};
