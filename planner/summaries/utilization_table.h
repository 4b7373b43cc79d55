#pragma once

#include "model/chart_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TavoraChartCtl;
class clsCoretimes;
class clsGanttItems;
class clsRow;

// Minutes available per weekday, Monday = 0 ... Sunday = 6.
using WeekCapacity = std::array<long, 7>;

// A column of the utilization table: a resource row of the main chart.
struct UtilizationResource {
    QString key;
    QString caption;
    WeekCapacity capacity{};
    // Available the whole day: then a day's capacity is the time that really passes that day
    // (an hour less on the day the clocks go forward, an hour more when they go back).
    bool wholeDay = true;
};

// The add-on value of a resource that limits its capacity to the core times.
inline constexpr char UtilizationModeName[] = "$UTILIZMODE";

// A resource whose "$UTILIZMODE" is "1" is available during the chart's core times of each
// weekday (an interval whose stop is not after its start gives nothing); any other the whole day.
[[nodiscard]] WeekCapacity ResourceCapacity(const clsRow &row, const clsCoretimes &coretimes);
// The rows of the chart in their order, with their capacities as they stand now.
[[nodiscard]] std::vector<UtilizationResource> UtilizationResources(TavoraChartCtl &chart);

// Monday = 0 ... Sunday = 6.
[[nodiscard]] int WeekdayFromMonday(std::int64_t dayNumber);
// Minute boundaries crossed from `from` to `to` (0 when `to` is not after `from`).
[[nodiscard]] long MinutesBetween(DateTime from, DateTime to);

// The booked minutes of every resource on every day of a range of whole days: one line per day,
// one column per resource. An appointment counts on each day it occupies, only the part on that
// day, and only its part inside the range.
class clsUtilizationTable
{
public:
    // 1 January 2004, the table's first day.
    [[nodiscard]] static std::int64_t DefaultFirstDay();
    // 31 December of the fifth year after the year of `today`.
    [[nodiscard]] static std::int64_t DefaultLastDay(DateTime today);

    // Called every so many appointments with the number done; false stops the computation.
    using Progress = std::function<bool(long done)>;

    // Recomputes every value. The table keeps the resources it was computed for.
    void Compute(clsGanttItems &items, std::vector<UtilizationResource> resources,
                 std::int64_t firstDay, std::int64_t lastDay, const Progress &progress = {});

    [[nodiscard]] std::int64_t FirstDay() const { return m_firstDay; }
    [[nodiscard]] long DayCount() const { return m_dayCount; }
    [[nodiscard]] int ResourceCount() const { return int(m_resources.size()); }
    [[nodiscard]] const std::vector<UtilizationResource> &Resources() const { return m_resources; }
    [[nodiscard]] std::int64_t DayNumber(long line) const { return m_firstDay + line; }
    // The line of the day that contains `moment`; -1 outside the table.
    [[nodiscard]] long LineOf(DateTime moment) const;
    [[nodiscard]] long Booked(long line, int resource) const
    {
        return m_booked[std::size_t(line) * m_resources.size() + std::size_t(resource)];
    }
    [[nodiscard]] long Capacity(long line, int resource) const
    {
        const UtilizationResource &column = m_resources[std::size_t(resource)];
        return column.wholeDay ? m_dayMinutes[std::size_t(line)]
                               : column.capacity[std::size_t(WeekdayFromMonday(DayNumber(line)))];
    }

private:
    void book(int resource, DateTime start, DateTime end);

    std::vector<UtilizationResource> m_resources;
    std::int64_t m_firstDay = 0;
    long m_dayCount = 0;
    std::vector<std::int32_t> m_booked;
    std::vector<long> m_dayMinutes; // the minutes that really pass on each day

};
