/*
 * Converts between DateTime doubles, whole serial seconds, day numbers counted from 30 December
 * 1899, calendar fields and QDateTime. Serial seconds are the linear scale: toSerialSeconds and
 * fromSerialSeconds apply the sign rule for negative values, and splitDateTime and joinDateTime go
 * through them. Calendar dates come from the proleptic Gregorian algorithm on days since 1970,
 * shifted by EpochOffset.
 */
#include "timescale/date_time.h"

#include <QTimeZone>

#include <cmath>

namespace {

// Days from 1 January 1970 to 30 December 1899.
constexpr std::int64_t EpochOffset = -25569;

// Rounds toward negative infinity: floorDiv(-1, 7) is -1, where plain division gives 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Days since 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    // Treating January and February as the end of the previous year puts the leap day last, so the
    // day of year needs no leap test.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

// First day of week 1 of a year under a rule.
std::int64_t firstDayOfWeekOne(int year, const WeekRule &rule)
{
    const std::int64_t jan1 = dayNumberFromCivil(year, 1, 1);
    // Days from the start of the week to 1 January. Example: 1 January a Thursday (5) with weeks
    // from Sunday gives 4, so under FWY_FIRSTFOURDAYS week 1 starts on Sunday 4 January.
    const int offset = (weekDayOfDayNumber(jan1) - rule.firstDayOfWeek + 7) % 7;
    switch (rule.firstWeekOfYear) {
    case FWY_FIRSTFOURDAYS:
        return offset <= 3 ? jan1 - offset : jan1 + (7 - offset);
    case FWY_FIRSTFULLWEEK:
        return offset == 0 ? jan1 : jan1 + (7 - offset);
    default:
        return jan1 - offset;
    }
}

} // namespace

std::int64_t toSerialSeconds(DateTime value)
{
    // The integer part is the day and the fraction the time of day whatever the sign: -1.25 gives
    // -86400 + 21600 = -64800. A fraction that rounds up to a whole day lands on the following
    // midnight.
    const double whole = std::trunc(value);
    const double timeOfDay = std::fabs(value - whole);
    return static_cast<std::int64_t>(whole) * SecondsPerDay
           + static_cast<std::int64_t>(std::llround(timeOfDay * SecondsPerDay));
}

DateTime fromSerialSeconds(std::int64_t seconds)
{
    // floorDiv keeps the time of day within 0 to 86399 seconds; for a negative day the fraction is
    // subtracted, undoing toSerialSeconds.
    const std::int64_t day = floorDiv(seconds, SecondsPerDay);
    const double timeOfDay = static_cast<double>(seconds - day * SecondsPerDay) / SecondsPerDay;
    return day >= 0 ? static_cast<double>(day) + timeOfDay : static_cast<double>(day) - timeOfDay;
}

std::int64_t dayNumberFromCivil(int year, int month, int day)
{
    return daysFromCivil(year, month, day) - EpochOffset;
}

CalendarDate civilFromDayNumber(std::int64_t dayNumber)
{
    return civilFromDays(dayNumber + EpochOffset);
}

DateTimeFields splitDateTime(DateTime value)
{
    const std::int64_t seconds = toSerialSeconds(value);
    const std::int64_t day = floorDiv(seconds, SecondsPerDay);
    const auto secondOfDay = static_cast<int>(seconds - day * SecondsPerDay);
    const CalendarDate date = civilFromDayNumber(day);
    return {day,
            date.year,
            date.month,
            date.day,
            secondOfDay / 3600,
            secondOfDay / 60 % 60,
            secondOfDay % 60,
            weekDayOfDayNumber(day)};
}

DateTime joinDateTime(std::int64_t dayNumber, int hour, int minute, int second)
{
    return fromSerialSeconds(dayNumber * SecondsPerDay + hour * 3600LL + minute * 60LL + second);
}

// Example: day 1 gives 1, Sunday, and day -1 gives 6, Friday.
int weekDayOfDayNumber(std::int64_t dayNumber)
{
    // Day 0 was a Saturday.
    return static_cast<int>(dayNumber - 1 - floorDiv(dayNumber - 1, 7) * 7) + 1;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12, as it indexes the table directly.
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDayNumber(std::int64_t dayNumber)
{
    return dayNumber >= FirstValidDay && dayNumber <= LastValidDay;
}

int weekOfYear(std::int64_t dayNumber, const WeekRule &rule)
{
    const int year = civilFromDayNumber(dayNumber).year;
    // Late-December days on or after the next year's week 1 get 1 instead of continuing the old
    // year's count.
    if (rule.firstWeekOfYear != FWY_JAN1 && dayNumber >= firstDayOfWeekOne(year + 1, rule))
        return 1;
    std::int64_t start = firstDayOfWeekOne(year, rule);
    if (dayNumber < start)
        start = firstDayOfWeekOne(year - 1, rule);
    return static_cast<int>((dayNumber - start) / 7) + 1;
}

QDateTime toQDateTime(DateTime value)
{
    const DateTimeFields f = splitDateTime(value);
    return QDateTime(QDate(f.year, f.month, f.day), QTime(f.hour, f.minute, f.second),
                     QTimeZone::utc());
}

DateTime fromQDateTime(const QDateTime &value)
{
    const QDate date = value.date();
    const QTime time = value.time();
    const std::int64_t day = dayNumberFromCivil(date.year(), date.month(), date.day());
    // Milliseconds stay in the fraction; a negative day subtracts it, as fromSerialSeconds does.
    const double timeOfDay = time.msecsSinceStartOfDay() / (1000.0 * SecondsPerDay);
    return day >= 0 ? static_cast<double>(day) + timeOfDay : static_cast<double>(day) - timeOfDay;
}

DateTime currentDateTime()
{
    // The local clock's date and time fields are taken as they stand, with no conversion to UTC.
    return fromQDateTime(QDateTime::currentDateTime());
}
