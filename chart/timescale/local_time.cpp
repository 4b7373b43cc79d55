#include "timescale/local_time.h"

#include "timescale/date_time.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Seconds from 30 December 1899 to 1 January 1970.
constexpr std::int64_t EpochSerialSeconds = 25569 * SecondsPerDay;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t MSecsPerSecond = 1000;

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The local zone's offsets, read once: the process keeps the zone it started in, as Qt does.
// The changes of a wide range of years are kept in a table, since asking the zone for each
// conversion costs far more than the conversion (utilization asks for every appointment).
class OffsetTable
{
public:
    OffsetTable() : m_zone(QTimeZone::systemTimeZone())
    {
        const QDateTime first(QDate(FirstCachedYear, 1, 1), QTime(0, 0), QTimeZone::utc());
        const QDateTime last(QDate(LastCachedYear, 1, 1), QTime(0, 0), QTimeZone::utc());
        m_first = first.toSecsSinceEpoch();
        m_last = last.toSecsSinceEpoch();
        m_initial = m_zone.offsetFromUtc(first);
        if (!m_zone.hasTransitions())
            return;
        for (const QTimeZone::OffsetData &change : m_zone.transitions(first, last))
            m_changes.push_back({change.atUtc.toSecsSinceEpoch(), change.offsetFromUtc});
    }

    [[nodiscard]] int at(std::int64_t epochSeconds) const
    {
        if (epochSeconds < m_first || epochSeconds >= m_last)
            return m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(epochSeconds, QTimeZone::utc()));
        const auto after = std::upper_bound(
            m_changes.begin(), m_changes.end(), epochSeconds,
            [](std::int64_t seconds, const Change &change) { return seconds < change.at; });
        return after == m_changes.begin() ? m_initial : std::prev(after)->offset;
    }

    // Whether the offset stays the same from `from` to `to` (seconds since 1970 UTC).
    [[nodiscard]] bool steady(std::int64_t from, std::int64_t to) const
    {
        if (from < m_first || to >= m_last)
            return false;
        const auto next = std::upper_bound(
            m_changes.begin(), m_changes.end(), from,
            [](std::int64_t seconds, const Change &change) { return seconds < change.at; });
        return next == m_changes.end() || next->at > to;
    }

private:
    static constexpr int FirstCachedYear = 1900;
    static constexpr int LastCachedYear = 2200;

    struct Change {
        std::int64_t at; // seconds since 1970 UTC
        int offset;      // from then on
    };

    QTimeZone m_zone;
    std::int64_t m_first = 0;
    std::int64_t m_last = 0;
    int m_initial = 0;
    std::vector<Change> m_changes;
};

const OffsetTable &offsets()
{
    static const OffsetTable table;
    return table;
}

int offsetAt(std::int64_t epochSeconds)
{
    return offsets().at(epochSeconds);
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
    const std::int64_t fromSeconds = toSerialSeconds(from);
    const std::int64_t toSeconds = toSerialSeconds(to);
    const std::int64_t wallMinutes =
        floorDiv(toSeconds, SecondsPerMinute) - floorDiv(fromSeconds, SecondsPerMinute);
    // Most stretches hold no change of the clock: a day either side covers every zone's offset.
    const std::int64_t early = std::min(fromSeconds, toSeconds) - EpochSerialSeconds - SecondsPerDay;
    const std::int64_t late = std::max(fromSeconds, toSeconds) - EpochSerialSeconds + SecondsPerDay;
    if (offsets().steady(early, late))
        return wallMinutes;
    return wallMinutes - (LocalOffsetSeconds(to) - LocalOffsetSeconds(from)) / SecondsPerMinute;
}

DateTime AddElapsedMinutes(DateTime from, std::int64_t minutes)
{
    return WallClockOfInstant(LocalInstantMSecs(from) + minutes * SecondsPerMinute * MSecsPerSecond);
}
