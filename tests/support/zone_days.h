#pragma once

#include <QByteArray>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

// The days in 2026 on which the clocks of the zones the suite runs under change, written down by
// hand from the published rules (not computed by the code under test). ctest runs the zone tests
// once per zone with TZ set; a zone without daylight saving keeps the Berlin days as ordinary
// days, on which 01:00 to 04:00 is three hours.
struct ZoneDays {
    const char *zone;
    int forwardYear, forwardMonth, forwardDay; // the clock jumps from 02:00 to 03:00
    int backYear, backMonth, backDay;          // an hour happens twice
    int backRepeatedHour;                      // the hour that happens twice
    bool changes;
};

inline constexpr std::array<ZoneDays, 5> ZoneTable{{
    {"Europe/Berlin", 2026, 3, 29, 2026, 10, 25, 2, true},
    {"America/New_York", 2026, 3, 8, 2026, 11, 1, 1, true},
    {"Australia/Sydney", 2026, 10, 4, 2026, 4, 5, 2, true},
    {"Asia/Kolkata", 2026, 3, 29, 2026, 10, 25, 2, false},
    {"UTC", 2026, 3, 29, 2026, 10, 25, 2, false},
}};

// The row of the zone the process runs in; none for a zone the table does not know.
[[nodiscard]] inline std::optional<ZoneDays> CurrentZoneDays()
{
    QByteArray id = QTimeZone::systemTimeZoneId();
    if (id == "Etc/UTC" || id == "UTC0" || id == "Universal")
        id = "UTC";
    for (const ZoneDays &row : ZoneTable) {
        if (id == row.zone)
            return row;
    }
    return std::nullopt;
}

// Minutes from 01:00 to 04:00 on the two days.
[[nodiscard]] inline std::int64_t ForwardDayMinutes(const ZoneDays &zone)
{
    return zone.changes ? 120 : 180;
}
[[nodiscard]] inline std::int64_t BackDayMinutes(const ZoneDays &zone)
{
    return zone.changes ? 240 : 180;
}

// A fixture over `Base` that knows the row of the zone it runs in; a test in a zone the table
// does not know is skipped (ctest always sets one of them).
template <typename Base = testing::Test>
class ZoneDaysFixture : public Base
{
protected:
    // The base is set up first, so that its TearDown finds what it expects even when skipped.
    void SetUp() override
    {
        Base::SetUp();
        const auto found = CurrentZoneDays();
        if (!found)
            GTEST_SKIP() << "ctest runs this with TZ set to one of the zones of the table";
        zone = *found;
    }

    ZoneDays zone{};
};
