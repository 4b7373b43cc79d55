#pragma once

#include "summary_fixture.h"

namespace korvane::test {

// The fake main window with a day to list: Wednesday, 12 March 2025.
class DaySummaryTest : public ::testing::Test, public FakeSummaryHost
{
protected:
    const std::int64_t D = dayNumberFromCivil(2025, 3, 12);

    [[nodiscard]] static DateTime at(std::int64_t day, int hour, int minute = 0)
    {
        return joinDateTime(day, hour, minute, 0);
    }

    // A chart item the store has not heard of yet.
    std::shared_ptr<clsGanttItem> addItem(const QString &key, const QString &row, DateTime start,
                                          DateTime end)
    {
        chart.GanttItems()->Add("Caption " + key, row, start, end, key);
        return chart.GanttItems()->Item(key);
    }
};

} // namespace korvane::test
