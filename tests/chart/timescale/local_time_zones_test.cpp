#include "timescale/date_math.h"
#include "timescale/date_time.h"
#include "timescale/heading_notches.h"
#include "timescale/local_time.h"
#include "timescale/zoom_table.h"

#include "support/zone_days.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSet>

// The daylight-saving table of the time scale, run once per zone: wall-clock values stay as they
// are, counts of time follow the real clock, skipped times move past the change.

namespace {

const clsMath math;

DateTime at(int y, int m, int d, int h, int n = 0)
{
    return math.dtNewDate(y, m, d, h, n, 0);
}

class LocalTimeZones : public ZoneDaysFixture<>
{
protected:
    [[nodiscard]] DateTime forward(int h, int n = 0) const
    {
        return at(zone.forwardYear, zone.forwardMonth, zone.forwardDay, h, n);
    }
    [[nodiscard]] DateTime back(int h, int n = 0) const
    {
        return at(zone.backYear, zone.backMonth, zone.backDay, h, n);
    }
};

// A DateTime read from the wall clock: Qt's local date and time of an instant.
DateTime wallClockOf(std::int64_t msecs)
{
    return fromQDateTime(QDateTime::fromMSecsSinceEpoch(msecs));
}

} // namespace

TEST_F(LocalTimeZones, ElapsedMinutesCountTheRealClock)
{
    EXPECT_EQ(ElapsedMinutes(forward(1), forward(4)), ForwardDayMinutes(zone));
    EXPECT_EQ(ElapsedMinutes(back(1), back(4)), BackDayMinutes(zone));
    EXPECT_EQ(ElapsedMinutes(back(4), back(1)), -BackDayMinutes(zone));
    // whole days across the change, and an ordinary stretch beside it
    EXPECT_EQ(ElapsedMinutes(forward(0) - 1, forward(0) + 1), 2 * 1440 - (zone.changes ? 60 : 0));
    EXPECT_EQ(ElapsedMinutes(back(0) - 1, back(0) + 1), 2 * 1440 + (zone.changes ? 60 : 0));
    EXPECT_EQ(ElapsedMinutes(forward(8), forward(9, 30)), 90);
    // minute boundaries crossed, as the time scale counts them
    EXPECT_EQ(ElapsedMinutes(forward(8, 0) + 59.0 / 86400, forward(8, 1)), 1);
}

TEST_F(LocalTimeZones, SkippedTimesMovePastTheChange)
{
    EXPECT_EQ(IsSkippedWallClock(forward(2, 30)), zone.changes);
    EXPECT_EQ(PastSkippedWallClock(forward(2, 30)), zone.changes ? forward(3, 30) : forward(2, 30));
    EXPECT_EQ(PastSkippedWallClock(forward(2)), zone.changes ? forward(3) : forward(2));
    EXPECT_EQ(IsRepeatedWallClock(back(zone.backRepeatedHour, 30)), zone.changes);
    EXPECT_FALSE(IsRepeatedWallClock(back(zone.backRepeatedHour + 1, 30)));
    EXPECT_FALSE(IsRepeatedWallClock(forward(2, 30)));
    for (const DateTime kept : {forward(1, 59), forward(3), back(2, 30), back(zone.backRepeatedHour, 30)}) {
        EXPECT_FALSE(IsSkippedWallClock(kept));
        EXPECT_EQ(PastSkippedWallClock(kept), kept);
    }
}

// The instants agree with Qt's own local time wherever a wall-clock time happens once; a
// repeated time is its first occurrence, one hour before the second.
TEST_F(LocalTimeZones, InstantsOfWallClockTimes)
{
    for (const DateTime wall : {forward(1), forward(3), forward(12), back(0), back(5), back(23, 59)}) {
        EXPECT_EQ(wallClockOf(LocalInstantMSecs(wall)), wall);
        EXPECT_EQ(LocalInstantMSecs(wall), toQDateTime(wall).toMSecsSinceEpoch()
                                               - std::int64_t(LocalOffsetSeconds(wall)) * 1000);
    }
    const DateTime repeated = back(zone.backRepeatedHour, 30);
    const std::int64_t first = LocalInstantMSecs(repeated);
    EXPECT_EQ(wallClockOf(first), repeated);
    EXPECT_EQ(toSerialSeconds(wallClockOf(first + 3600 * 1000)),
              toSerialSeconds(repeated) + (zone.changes ? 0 : 3600));
    EXPECT_EQ(AddElapsedMinutes(back(1), 180), zone.changes ? back(3) : back(4));
    EXPECT_EQ(AddElapsedMinutes(forward(1, 30), 60), zone.changes ? forward(3, 30) : forward(2, 30));
    EXPECT_EQ(AddElapsedMinutes(forward(3, 30), -60), zone.changes ? forward(1, 30) : forward(2, 30));
}

// The "now" marker and "today" read the wall clock: every instant of the change days, the
// repeated hour included, gives the time the clock showed then.
TEST_F(LocalTimeZones, NowIsTheWallClock)
{
    const std::int64_t start = LocalInstantMSecs(back(0));
    std::int64_t previous = -1;
    int repeats = 0;
    for (std::int64_t msecs = start; msecs < start + 25 * 3600 * 1000LL; msecs += 15 * 60 * 1000) {
        const DateTime now = wallClockOf(msecs);
        EXPECT_EQ(now, WallClockOfInstant(msecs));
        const std::int64_t seconds = toSerialSeconds(now);
        if (seconds <= previous)
            ++repeats;
        previous = seconds;
    }
    EXPECT_EQ(repeats, zone.changes ? 1 : 0);
}

// The time line is a wall-clock ruler: on both change days each hour has its one notch, in
// order, evenly spaced, and no caption repeats, whatever the zone.
TEST_F(LocalTimeZones, HeadingReadsEachHourOnce)
{
    for (const long zoom : {6L, 8L}) {
        const ZoomLevel &level = zoomLevel(zoom);
        const TimeScale scale{level.zoomInterval, level.pixelFactor, level.notchInterval,
                              level.notchFactor};
        const long hourWidth = 60 / level.pixelFactor;
        for (const DateTime day : {forward(0), back(0)}) {
            const clsTimeAxis axis(math, scale, day, 0);
            const auto marks = computeZoomNotches(axis, zoom, hourWidth * 24, {},
                                                  QLocale(QLocale::English));
            std::vector<std::int64_t> hours;
            QStringList captions;
            for (const NotchMark &mark : marks) {
                if (mark.date < day || mark.date >= day + 1)
                    continue;
                const std::int64_t seconds = toSerialSeconds(mark.date) - toSerialSeconds(day);
                EXPECT_EQ(mark.x, seconds / 3600 * hourWidth) << zoom;
                hours.push_back(seconds / 3600);
                if (mark.hasCaption)
                    captions << mark.caption;
            }
            ASSERT_EQ(hours.size(), 24u) << zoom;
            for (std::size_t hour = 0; hour < hours.size(); ++hour)
                EXPECT_EQ(hours[hour], std::int64_t(hour));
            EXPECT_EQ(captions.size(), QSet<QString>(captions.begin(), captions.end()).size());
        }
    }
}
