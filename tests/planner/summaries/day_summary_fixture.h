#pragma once

#include "planner/store/store_fixture.h"
#include "summaries/day_summary_host.h"
#include "timescale/date_time.h"

#include <QKeyEvent>

namespace korvane::test {

// The store fixture as the summaries' main window: it records the days it is moved to, the
// appointment dialogs it shows and the help keys it is given.
class DaySummaryTest : public StoreTest, public iDaySummaryHost
{
protected:
    // Wednesday, 12 March 2025.
    static constexpr int Year = 2025;
    static constexpr int Month = 3;
    static constexpr int Day = 12;
    const std::int64_t D = dayNumberFromCivil(Year, Month, Day);

    [[nodiscard]] static DateTime at(std::int64_t day, int hour, int minute = 0)
    {
        return joinDateTime(day, hour, minute, 0);
    }

    TavoraChartCtl &MainChart() override { return chart; }
    clsItems &Items() override { return store; }
    clsIniFile &IniFile() override { return ini; }
    void MoveToDate(DateTime date) override { movedTo.push_back(date); }
    void ShowDateItem() override { ++dialogsShown; }
    bool HelpKey(const QKeyEvent &event) override
    {
        if (event.key() != Qt::Key_F1)
            return false;
        ++helpKeys;
        return true;
    }

    std::vector<DateTime> movedTo;
    int dialogsShown = 0;
    int helpKeys = 0;
};

} // namespace korvane::test
