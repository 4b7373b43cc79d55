#pragma once

#include <QString>

#include <array>

// The time grids the settings dialog offers, in list order, with the chart's GridInterval code
// of each.
struct GridIntervalEntry {
    const char *caption;
    const char *code;
};

inline constexpr std::array<GridIntervalEntry, 15> GridIntervalEntries{{
    {"5 Seconds", "5s"},
    {"10 Seconds", "10s"},
    {"15 Seconds", "15s"},
    {"30 Seconds", "30s"},
    {"1 Minute", "1n"},
    {"5 Minutes", "5n"},
    {"10 Minutes", "10n"},
    {"15 Minutes", "15n"},
    {"30 Minutes", "30n"},
    {"1 Hour", "1h"},
    {"2 Hours", "2h"},
    {"3 Hours", "3h"},
    {"6 Hours", "6h"},
    {"12 Hours", "12h"},
    {"1 Day", "1d"},
}};

// The entry shown before the chart's grid is read.
inline constexpr int DefaultGridIntervalEntry = 7;

// The list position of a GridInterval code (letter case ignored); -1 when no entry names it.
[[nodiscard]] inline int GridIntervalEntryOf(const QString &code)
{
    for (std::size_t i = 0; i < GridIntervalEntries.size(); ++i) {
        if (code.compare(QLatin1String(GridIntervalEntries[i].code), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}
