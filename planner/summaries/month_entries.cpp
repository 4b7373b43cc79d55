/*
 * Provides month arithmetic on DateTime day numbers and cuts a resource's appointments into
 * per-day entries for the monthly summary. MonthEntries works in whole seconds: the month is the
 * half-open span from its first midnight to the midnight after its last day. Each matching
 * appointment is clipped to each day of that span it occupies.
 */
#include "summaries/month_entries.h"

#include "model/gantt_items.h"
#include "timescale/date_time.h"

#include <algorithm>

namespace {

const QString SeriesMark = QStringLiteral("(S) ");

DateTime timeOfDay(std::int64_t seconds)
{
    // Seconds since midnight as a fraction of a day: half a day's seconds give 0.5, a whole day
    // gives 1.0.
    return double(seconds) / double(SecondsPerDay);
}

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    // Rounds toward minus infinity for a positive divisor: one second before serial zero gives day
    // -1, not 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

} // namespace

DateTime FirstOfMonth(DateTime moment)
{
    const DateTimeFields fields = splitDateTime(moment);
    return DateTime(dayNumberFromCivil(fields.year, fields.month, 1));
}

int DaysOfMonth(DateTime moment)
{
    const DateTimeFields fields = splitDateTime(moment);
    return daysInMonth(fields.year, fields.month);
}

DateTime AddMonths(DateTime moment, int months)
{
    const DateTimeFields fields = splitDateTime(moment);
    // Counts months from year zero: November 2024 plus 3 gives index 24301, which is year 2025,
    // month 2, so February 2025.
    const int index = fields.year * 12 + (fields.month - 1) + months;
    return DateTime(dayNumberFromCivil(index / 12, index % 12 + 1, 1));
}

std::vector<MonthEntry> MonthEntries(clsGanttItems &items, const QString &resourceKey,
                                     DateTime month)
{
    const std::int64_t firstDay = std::int64_t(FirstOfMonth(month));
    const std::int64_t lastDay = firstDay + DaysOfMonth(month) - 1;
    const std::int64_t monthStart = firstDay * SecondsPerDay;
    const std::int64_t monthEnd = (lastDay + 1) * SecondsPerDay;

    std::vector<MonthEntry> entries;
    const long count = items.Count();
    for (long position = 1; position <= count; ++position) {
        const auto item = items.mp_oAt(position);
        if (item->RowKey().compare(resourceKey, Qt::CaseInsensitive) != 0)
            continue;
        const std::int64_t start = toSerialSeconds(item->StartDate());
        // An end before the start is read as a zero-length appointment rather than dropped.
        const std::int64_t end = std::max(start, toSerialSeconds(item->EndDate()));
        const bool zeroLength = end == start;
        // The month's first midnight is kept only for a zero-length appointment; one merely ending
        // there belongs to the month before.
        if (start >= monthEnd || end < monthStart || (end == monthStart && !zeroLength))
            continue;

        const std::int64_t startDay = floorDiv(start, SecondsPerDay);
        // The day holding the last second of the appointment: an end at midnight closes the
        // day before it.
        const std::int64_t endDay = zeroLength ? startDay : floorDiv(end - 1, SecondsPerDay);
        const QString caption = item->SeriesID().isEmpty() ? item->Caption()
                                                           : SeriesMark + item->Caption();
        // A 22:00–02:00 appointment gives the first day 22:00–24:00 (end 1.0) and the next day
        // 00:00–02:00, both clipped to the month.
        for (std::int64_t day = std::max(startDay, firstDay); day <= std::min(endDay, lastDay);
             ++day) {
            const std::int64_t midnight = day * SecondsPerDay;
            MonthEntry entry;
            entry.day = int(day - firstDay) + 1;
            entry.start = timeOfDay(std::max(start, midnight) - midnight);
            entry.end = timeOfDay(std::min(end, midnight + SecondsPerDay) - midnight);
            entry.caption = caption;
            entry.styleIndex = item->StyleIndex();
            entry.itemKey = item->Key();
            entry.text = item->Text();
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}
