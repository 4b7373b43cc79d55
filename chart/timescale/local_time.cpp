#include "timescale/local_time.h"

#include "timescale/date_time.h"

#include <QDateTime>
#include <QTimeZone>

namespace {

// Seconds from 30 December 1899 to 1 January 1970.
constexpr std::int64_t EpochSerialSeconds = 25569 * SecondsPerDay;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t MSecsPerSecond = 1000;

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The zone is read once: the process keeps the zone it started in, as Qt does.
const QTimeZone &localZone()
{
    static const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone;
}

int offsetAt(std::int64_t epochSeconds)
{
    return localZone().offsetFromUtc(QDateTime::fromSecsSinceEpoch(epochSeconds, QTimeZone::utc()));
}

struct Resolved {
    std::int64_t epochSeconds = 0;
    int offset = 0; // the offset the wall-clock time was read with
    bool skipped = false;
    bool repeated = false;
};

// The instant of a wall-clock time. The offsets a day either side bracket the instant whatever
// the zone, so a change near it shows as two different offsets; each reading is then checked
// against the offset really in force at the instant it gives.
Resolved resolve(DateTime wallClock)
{
    const std::int64_t asUtc = toSerialSeconds(wallClock) - EpochSerialSeconds;
    const int before = offsetAt(asUtc - SecondsPerDay);
    const int after = offsetAt(asUtc + SecondsPerDay);
    const std::int64_t readBefore = asUtc - before;
    if (before == after)
        return {readBefore, before, false, false};
    const std::int64_t readAfter = asUtc - after;
    const bool beforeHolds = offsetAt(readBefore) == before;
    const bool afterHolds = offsetAt(readAfter) == after;
    if (beforeHolds && afterHolds) // the first of a repeated hour
        return readBefore < readAfter ? Resolved{readBefore, before, false, true}
                                      : Resolved{readAfter, after, false, true};
    if (afterHolds)
        return {readAfter, after, false, false};
    return {readBefore, before, !beforeHolds, false}; // neither holds: the clock skipped it
}

} // namespace

std::int64_t LocalInstantMSecs(DateTime wallClock)
{
    return resolve(wallClock).epochSeconds * MSecsPerSecond;
}

DateTime WallClockOfInstant(std::int64_t msecsSinceEpoch)
{
    const std::int64_t seconds = floorDiv(msecsSinceEpoch, MSecsPerSecond);
    return fromSerialSeconds(seconds + offsetAt(seconds) + EpochSerialSeconds);
}

int LocalOffsetSeconds(DateTime wallClock)
{
    return resolve(wallClock).offset;
}

bool IsSkippedWallClock(DateTime wallClock)
{
    return resolve(wallClock).skipped;
}

bool IsRepeatedWallClock(DateTime wallClock)
{
    return resolve(wallClock).repeated;
}

DateTime PastSkippedWallClock(DateTime wallClock)
{
    const Resolved resolved = resolve(wallClock);
    return resolved.skipped ? WallClockOfInstant(resolved.epochSeconds * MSecsPerSecond) : wallClock;
}

std::int64_t ElapsedMinutes(DateTime from, DateTime to)
{
    const std::int64_t wallMinutes = floorDiv(toSerialSeconds(to), SecondsPerMinute)
                                     - floorDiv(toSerialSeconds(from), SecondsPerMinute);
    return wallMinutes - (LocalOffsetSeconds(to) - LocalOffsetSeconds(from)) / SecondsPerMinute;
}

DateTime AddElapsedMinutes(DateTime from, std::int64_t minutes)
{
    return WallClockOfInstant(LocalInstantMSecs(from) + minutes * SecondsPerMinute * MSecsPerSecond);
}
