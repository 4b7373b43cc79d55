/*
 * Builds the day-by-resource table of booked minutes that the utilization grid shows, along with
 * each resource's weekly capacity. UtilizationResources reads the chart's rows and their
 * capacities. Compute then sizes the table for the day range, records how long each day really
 * lasts and walks every appointment; those on a known row go to book, which splits an appointment
 * across the days it covers. Times are handled as serial seconds with floor division, so moments
 * before day 0 still fall on the correct day and minute.
 */
#include "summaries/utilization_table.h"

#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "timescale/date_time.h"
#include "timescale/local_time.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr long MinutesPerDay = 1440;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr long ProgressStep = 500;

std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    // Rounds toward minus infinity, unlike plain division: -1 over 60 gives -1, not 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

long minutesBetweenSeconds(std::int64_t from, std::int64_t to)
{
    if (to <= from)
        return 0;
    // Counts minute boundaries crossed, not seconds elapsed: 10:00:59 to 10:01:00 gives 1, while
    // 10:00:00 to 10:00:59 gives 0.
    return long(floorDiv(to, SecondsPerMinute) - floorDiv(from, SecondsPerMinute));
}

} // namespace

// Sunday (1) gives (1 + 5) % 7 = 6, and Monday (2) gives 0.
int WeekdayFromMonday(std::int64_t dayNumber)
{
    // weekDayOfDayNumber counts 1 = Sunday ... 7 = Saturday.
    return (weekDayOfDayNumber(dayNumber) + 5) % 7;
}

long MinutesBetween(DateTime from, DateTime to)
{
    return minutesBetweenSeconds(toSerialSeconds(from), toSerialSeconds(to));
}

WeekCapacity ResourceCapacity(const clsRow &row, const clsCoretimes &coretimes)
{
    WeekCapacity capacity;
    // Any value other than exactly "1", a missing one included, means the whole day and gives 1440
    // per weekday. For such rows, though, Capacity uses each day's real length instead.
    if (clsAddOnData(row.Tag()).Value(QLatin1String(UtilizationModeName)) != QLatin1String("1")) {
        capacity.fill(MinutesPerDay);
        return capacity;
    }
    // The index passed to the core times is the capacity index itself, with Monday = 0. Every
    // entry up to clsCoretimes::Max() is summed, and empty or reversed intervals add 0.
    for (long weekday = 0; weekday < long(capacity.size()); ++weekday) {
        long minutes = 0;
        for (long entry = 0; entry < clsCoretimes::Max(); ++entry)
            minutes += MinutesBetween(coretimes.StartTime(weekday, entry),
                                      coretimes.StopTime(weekday, entry));
        capacity[std::size_t(weekday)] = minutes;
    }
    return capacity;
}

std::vector<UtilizationResource> UtilizationResources(TavoraChartCtl &chart)
{
    std::vector<UtilizationResource> resources;
    clsRows &rows = *chart.Rows();
    const long count = rows.Count();
    resources.reserve(std::size_t(count));
    // Rows are counted from 1, and the column order follows the row positions.
    for (long position = 1; position <= count; ++position) {
        const auto row = rows.mp_oAt(position);
        // Uses the same test as ResourceCapacity. A set wholeDay makes Capacity ignore the weekly
        // figures.
        const bool wholeDay =
            clsAddOnData(row->Tag()).Value(QLatin1String(UtilizationModeName)) != QLatin1String("1");
        resources.push_back(
            {row->Key(), row->Caption(), ResourceCapacity(*row, *chart.Coretimes()), wholeDay});
    }
    return resources;
}

std::int64_t clsUtilizationTable::DefaultFirstDay()
{
    return dayNumberFromCivil(2004, 1, 1);
}

std::int64_t clsUtilizationTable::DefaultLastDay(DateTime today)
{
    // For example, a `today` in 2025 gives 31 December 2030.
    return dayNumberFromCivil(splitDateTime(today).year + 5, 12, 31);
}

long clsUtilizationTable::LineOf(DateTime moment) const
{
    // Floor division keeps moments before day 0 on the earlier day. The exact end of the last day
    // is the start of the next day, so it returns -1.
    const std::int64_t day = floorDiv(toSerialSeconds(moment), SecondsPerDay);
    if (day < m_firstDay || day >= m_firstDay + m_dayCount)
        return -1;
    return long(day - m_firstDay);
}

void clsUtilizationTable::Compute(clsGanttItems &items, std::vector<UtilizationResource> resources,
                                  std::int64_t firstDay, std::int64_t lastDay,
                                  const Progress &progress)
{
    m_resources = std::move(resources);
    m_firstDay = firstDay;
    // A last day before the first gives an empty table rather than a negative size: first 10 and
    // last 9 give 0 days.
    m_dayCount = long(std::max<std::int64_t>(0, lastDay - firstDay + 1));
    // Flat row-major storage, indexed as line × resource count + resource, exactly as Booked reads
    // it. assign also zeroes any values from an earlier Compute.
    m_booked.assign(std::size_t(m_dayCount) * m_resources.size(), 0);
    m_dayMinutes.resize(std::size_t(m_dayCount));
    for (long line = 0; line < m_dayCount; ++line)
        m_dayMinutes[std::size_t(line)] =
            long(ElapsedMinutes(DateTime(DayNumber(line)), DateTime(DayNumber(line) + 1)));

    QHash<QString, int> columnOfKey;
    for (int resource = 0; resource < int(m_resources.size()); ++resource)
        columnOfKey.insert(m_resources[std::size_t(resource)].key.toCaseFolded(), resource);

    const long count = items.Count();
    for (long position = 1; position <= count; ++position) {
        // Checked before the 500th, 1000th and every further 500th appointment is processed. A
        // false answer stops with the table only partly filled.
        if (progress && position % ProgressStep == 0 && !progress(position))
            return;
        const auto item = items.mp_oAt(position);
        const auto column = columnOfKey.constFind(item->RowKey().toCaseFolded());
        // Appointments on rows that are not in the resource list are skipped.
        if (column == columnOfKey.cend())
            continue;
        book(*column, item->StartDate(), item->EndDate());
    }
}

// Each day gets the time that really passes during its part of the appointment.
void clsUtilizationTable::book(int resource, DateTime start, DateTime end)
{
    const std::int64_t startSeconds = toSerialSeconds(start);
    const std::int64_t endSeconds = toSerialSeconds(end);
    // Zero-length and reversed appointments book nothing.
    if (endSeconds <= startSeconds)
        return;
    // The days are clamped to the table. An appointment entirely outside it gives first > last, so
    // the loop does not run.
    const std::int64_t first = std::max(floorDiv(startSeconds, SecondsPerDay), m_firstDay);
    const std::int64_t last = std::min(floorDiv(endSeconds, SecondsPerDay),
                                       m_firstDay + m_dayCount - 1);
    for (std::int64_t day = first; day <= last; ++day) {
        const std::int64_t midnight = day * SecondsPerDay;
        const std::int64_t from = std::max(startSeconds, midnight);
        const std::int64_t to = std::min(endSeconds, midnight + SecondsPerDay);
        // An appointment ending exactly at midnight reaches the next day's line with an empty
        // part, which is skipped here. Outside a clock change, 22:00 to 02:00 books 120 minutes on
        // each of the two days.
        if (to <= from)
            continue;
        const long minutes = long(ElapsedMinutes(fromSerialSeconds(from), fromSerialSeconds(to)));
        m_booked[std::size_t(day - m_firstDay) * m_resources.size() + std::size_t(resource)] +=
            std::int32_t(minutes);
    }
}
