/*
 * Implements clsMath's calendar arithmetic on top of the serial-seconds and day-number
 * conversions. Dates are split into fields, shifted or compared as whole seconds, days or calendar
 * months, and joined back into DateTime values. The helpers check interval codes and the year
 * range and throw ChartError before any result is returned, and toLong32 turns counts beyond 32
 * bits into an Overflow error. Rounding is layered: dtRoundDate and roundToWholeUnit call each
 * other, each coarser unit first rounding to a finer one, and the seconds case of roundToWholeUnit
 * ends the recursion. The GetNext functions return midnight at the start of the following day,
 * week, month, quarter or year.
 */
#include "timescale/date_math.h"

#include "model/chart_error.h"
#include "timescale/date_time.h"
#include "timescale/interval.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Shared failure for unknown interval codes and dates outside the accepted day range; being
// noreturn, callers need no value after calling it.
[[noreturn]] void failInvalidArgument()
{
    throw ChartError(ChartErrorNumber::InvalidArgument,
                     QStringLiteral("Invalid procedure call or argument"));
}

// A code parseInterval does not recognise throws here instead of giving an empty result to the
// caller.
DateInterval requireInterval(const QString &code)
{
    const auto interval = parseInterval(code);
    if (!interval)
        failInvalidArgument();
    return *interval;
}

// The range check runs on the value already rounded to the nearest second, so it rejects the same
// dates that splitDateTime would read.
DateTimeFields requireFields(DateTime value)
{
    const DateTimeFields fields = splitDateTime(value);
    if (!isValidDayNumber(fields.dayNumber))
        failInvalidArgument();
    return fields;
}

// The day is the floor of seconds over a day, so -1 second is day -1 and not day 0, matching
// fromSerialSeconds.
DateTime requireValid(std::int64_t seconds)
{
    const std::int64_t day = seconds >= 0 ? seconds / SecondsPerDay
                                          : -((-seconds + SecondsPerDay - 1) / SecondsPerDay);
    if (!isValidDayNumber(day))
        failInvalidArgument();
    return fromSerialSeconds(seconds);
}

// Every count from dtDateDiff, Round and lAbs passes through here, so a result outside the 32-bit
// range throws Overflow even where long is wider.
long toLong32(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        throw ChartError(ChartErrorNumber::Overflow, QStringLiteral("Overflow"));
    return static_cast<long>(value);
}

// Months 1 to 3 give 1, 4 to 6 give 2, and month 12 gives 4.
int quarterOf(int month)
{
    return (month - 1) / 3 + 1;
}

std::int64_t secondOfDay(const DateTimeFields &f)
{
    return f.hour * 3600LL + f.minute * 60LL + f.second;
}

// Whole months added to a date; a day past the end of the target month becomes its last day.
DateTime addMonths(const DateTimeFields &f, std::int64_t months)
{
    // Counting months from year 0 lets the year come from a floor division, so a negative total
    // still borrows correctly. Example: 31 January 2021 plus 1 month gives total 24253, year 2021,
    // month 2, and the day is then clamped to 28.
    const std::int64_t total = f.year * 12LL + (f.month - 1) + months;
    const std::int64_t year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    // The year of the target month is checked before any day number is built from it.
    if (year < 100 || year > 9999)
        failInvalidArgument();
    const int day = std::min(f.day, daysInMonth(static_cast<int>(year), month));
    const std::int64_t dayNumber = dayNumberFromCivil(static_cast<int>(year), month, day);
    return fromSerialSeconds(dayNumber * SecondsPerDay + secondOfDay(f));
}

// weekDay 1 is Sunday, so a Sunday maps to itself and a Saturday goes back six days.
std::int64_t sundayOnOrBefore(const DateTimeFields &f)
{
    return f.dayNumber - (f.weekDay - 1);
}

DateTime midnightOf(std::int64_t dayNumber)
{
    return joinDateTime(dayNumber, 0, 0, 0);
}

} // namespace

// Year, quarter and month move by calendar months with end-of-month clamping; the other units move
// a fixed number of seconds, so day and week steps keep the time of day. DayOfYear and WeekDay
// step by plain days, weekends included. Both the input and the result are range-checked.
DateTime clsMath::dtDateAdd(const QString &Interval, long Number, DateTime dtDate) const
{
    const DateInterval interval = requireInterval(Interval);
    const DateTimeFields f = requireFields(dtDate);
    const std::int64_t seconds = toSerialSeconds(dtDate);
    const std::int64_t n = Number;
    switch (interval) {
    case DateInterval::Year:
        return addMonths(f, 12 * n);
    case DateInterval::Quarter:
        return addMonths(f, 3 * n);
    case DateInterval::Month:
        return addMonths(f, n);
    case DateInterval::DayOfYear:
    case DateInterval::Day:
    case DateInterval::WeekDay:
        return requireValid(seconds + n * SecondsPerDay);
    case DateInterval::Week:
        return requireValid(seconds + 7 * n * SecondsPerDay);
    case DateInterval::Hour:
        return requireValid(seconds + 3600 * n);
    case DateInterval::Minute:
        return requireValid(seconds + 60 * n);
    case DateInterval::Second:
        return requireValid(seconds + n);
    }
    // Reached only if the interval falls outside every case above.
    failInvalidArgument();
}

// Counts unit boundaries crossed, from calendar fields rather than elapsed time: 31 December 2020
// 23:59 to 1 January 2021 00:00 is 1 year, 1 month and 1 day. The result is positive when dtDate2
// is later.
long clsMath::dtDateDiff(const QString &Interval, DateTime dtDate1, DateTime dtDate2) const
{
    const DateInterval interval = requireInterval(Interval);
    const DateTimeFields a = requireFields(dtDate1);
    const DateTimeFields b = requireFields(dtDate2);
    const std::int64_t years = b.year - a.year;
    const std::int64_t days = b.dayNumber - a.dayNumber;
    // Hours and minutes build on the day difference, so 23:00 to 00:00 of the next day gives 24 -
    // 23 = 1 hour.
    const std::int64_t hours = 24 * days + b.hour - a.hour;
    const std::int64_t minutes = 60 * hours + b.minute - a.minute;
    switch (interval) {
    case DateInterval::Year:
        return toLong32(years);
    case DateInterval::Quarter:
        return toLong32(4 * years + quarterOf(b.month) - quarterOf(a.month));
    case DateInterval::Month:
        return toLong32(12 * years + b.month - a.month);
    case DateInterval::DayOfYear:
    case DateInterval::Day:
        return toLong32(days);
    case DateInterval::WeekDay:
        // Whole seven-day spans; the division truncates toward zero, so -8 days gives -1.
        return toLong32(days / 7);
    case DateInterval::Week:
        // Both Sundays are whole weeks apart, so this counts Sunday boundaries crossed: a Saturday
        // to the next day is 1.
        return toLong32((sundayOnOrBefore(b) - sundayOnOrBefore(a)) / 7);
    case DateInterval::Hour:
        return toLong32(hours);
    case DateInterval::Minute:
        return toLong32(minutes);
    case DateInterval::Second:
        return toLong32(60 * minutes + b.second - a.second);
    }
    failInvalidArgument();
}

// No range check here. Example: Year 2020, Month 13, Day 0 gives total 24252, so January 2021, and
// day 0 then steps back to 31 December 2020.
DateTime clsMath::dtNewDate(int Year, int Month, int Day, int Hour, int Minute, int Second) const
{
    // Months and days out of range roll over into the following ones, as the time fields do.
    const std::int64_t total = Year * 12LL + (Month - 1);
    const std::int64_t year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    const int month = static_cast<int>(total - year * 12) + 1;
    const std::int64_t dayNumber = dayNumberFromCivil(static_cast<int>(year), month, 1) + Day - 1;
    return fromSerialSeconds(dayNumber * SecondsPerDay + Hour * 3600LL + Minute * 60LL + Second);
}

// Every accessor reads the value rounded to the nearest second, so 23:59:59.6 reads as 00:00:00 of
// the next day.
int clsMath::GetSecond(DateTime dtDate) const
{
    return splitDateTime(dtDate).second;
}

int clsMath::GetHour(DateTime dtDate) const
{
    return splitDateTime(dtDate).hour;
}

int clsMath::GetMinute(DateTime dtDate) const
{
    return splitDateTime(dtDate).minute;
}

int clsMath::GetDay(DateTime dtDate) const
{
    return splitDateTime(dtDate).day;
}

// Always the following midnight, even when dtDate is already midnight.
DateTime clsMath::GetNextDay(DateTime dtDate) const
{
    return midnightOf(splitDateTime(dtDate).dayNumber + 1);
}

int clsMath::GetWeekDay(DateTime dtDate) const
{
    return splitDateTime(dtDate).weekDay;
}

// The default WeekRule: weeks start on Sunday and week 1 holds 1 January.
int clsMath::GetWeek(DateTime dtDate) const
{
    return weekOfYear(splitDateTime(dtDate).dayNumber, WeekRule{});
}

DateTime clsMath::GetNextWeek(DateTime dtDate) const
{
    const DateTimeFields f = splitDateTime(dtDate);
    // 8 - weekDay is 7 for a Sunday and 1 for a Saturday, so the result is the Sunday strictly
    // after the date.
    return midnightOf(f.dayNumber + (8 - f.weekDay));
}

int clsMath::GetMonth(DateTime dtDate) const
{
    return splitDateTime(dtDate).month;
}

DateTime clsMath::GetNextMonth(DateTime dtDate) const
{
    const DateTimeFields f = splitDateTime(dtDate);
    return f.month == 12 ? midnightOf(dayNumberFromCivil(f.year + 1, 1, 1))
                         : midnightOf(dayNumberFromCivil(f.year, f.month + 1, 1));
}

int clsMath::GetQuarter(DateTime dtDate) const
{
    return quarterOf(splitDateTime(dtDate).month);
}

DateTime clsMath::GetNextQuarter(DateTime dtDate) const
{
    const DateTimeFields f = splitDateTime(dtDate);
    const int quarter = quarterOf(f.month);
    // quarter * 3 + 1 is the first month of the next quarter: 4, 7 or 10.
    return quarter == 4 ? midnightOf(dayNumberFromCivil(f.year + 1, 1, 1))
                        : midnightOf(dayNumberFromCivil(f.year, quarter * 3 + 1, 1));
}

int clsMath::GetYear(DateTime dtDate) const
{
    return splitDateTime(dtDate).year;
}

DateTime clsMath::GetNextYear(DateTime dtDate) const
{
    return midnightOf(dayNumberFromCivil(splitDateTime(dtDate).year + 1, 1, 1));
}

// Example with v_lRoundTo 5: 7 has whole 1 and rest 2, below half 3, giving 5; 8 has rest 3 and
// gives 10; 10 has whole (10 - 1) / 5 = 1 and rest 5, giving 10 again.
long clsMath::Round(long v_lNumberToRound, long v_lRoundTo) const
{
    if (v_lRoundTo < 1)
        return v_lNumberToRound;
    const std::int64_t x = v_lNumberToRound;
    const std::int64_t n = v_lRoundTo;
    // The remainder lies in 1..n above the last whole multiple below x; x <= n keeps x itself.
    const std::int64_t whole = x > n ? (x - 1) / n : 0;
    const std::int64_t rest = x - whole * n;
    const std::int64_t half = (n + 1) / 2;
    return toLong32(rest < half ? whole * n : whole * n + n);
}

long clsMath::lAbs(long Number) const
{
    // Taken in 64 bits and then range-checked, so the smallest 32-bit value throws Overflow
    // instead of wrapping.
    return toLong32(std::llabs(static_cast<long long>(Number)));
}

long clsMath::lGetLastDigit(long Number) const
{
    // The last decimal digit of the absolute value: -123 gives 3.
    return static_cast<long>(std::llabs(static_cast<long long>(Number)) % 10);
}

// Each branch first rounds to the next finer unit, then rounds the counter of its own unit.
DateTime clsMath::dtRoundDate(const QString &Interval, long Number, DateTime dtDate) const
{
    // Number 1 skips the counter step. A Number below 1 leaves each counter unchanged in Round, so
    // it too ends at the nearest whole unit.
    if (Number == 1)
        return roundToWholeUnit(Interval, dtDate);
    if (Interval == QLatin1String("s")) {
        const int s = GetSecond(dtDate);
        // Seconds are already whole, so only the counter is rounded; with Number 15, second 37
        // rounds to 30, a shift of -7. A result of 60 carries into the next minute through
        // dtDateAdd.
        return dtDateAdd(Interval, Round(s, Number) - s, dtDate);
    }
    if (Interval == QLatin1String("n") || Interval == QLatin1String("h")
        || Interval == QLatin1String("d")) {
        const DateTime whole = roundToWholeUnit(Interval, dtDate);
        const DateTimeFields f = splitDateTime(whole);
        const int counter = Interval == QLatin1String("n") ? f.minute
                            : Interval == QLatin1String("h") ? f.hour
                                                             : f.day;
        // With Number 10, day 17 rounds to day 20; a day past the month's end carries into the
        // next month.
        return dtDateAdd(Interval, Round(counter, Number) - counter, whole);
    }
    if (Interval == QLatin1String("ww")) {
        // Multiples of the week of the year, as the notches of a view count weeks.
        const DateTime sunday = roundToWholeUnit(Interval, dtDate);
        const int week = GetWeek(sunday);
        return dtDateAdd(Interval, Round(week, Number) - week, sunday);
    }
    if (Interval == QLatin1String("m")) {
        const DateTime first = roundToWholeUnit(Interval, dtDate);
        const int month = GetMonth(first);
        // Months counted from 0 make multiples start in January: with Number 3, May (4) rounds to
        // 3 and lands on April.
        return dtDateAdd(Interval, Round(month - 1, Number) + 1 - month, first);
    }
    // Ignores Number and always gives the nearest quarter start.
    if (Interval == QLatin1String("q"))
        return roundToWholeUnit(Interval, dtDate);
    if (Interval == QLatin1String("yyyy")) {
        const DateTime first = roundToWholeUnit(Interval, dtDate);
        const int year = GetYear(first);
        return dtDateAdd(Interval, Round(year, Number) - year, first);
    }
    return dtDate;
}

// Each step rounds a value already rounded at the finer unit, ties upwards, so 10:29:40 becomes
// 10:30:00 at the minute step and then 11:00 at the hour step.
DateTime clsMath::roundToWholeUnit(const QString &Interval, DateTime dtDate) const
{
    if (Interval == QLatin1String("s")) {
        // A zero shift still goes through dtDateAdd, which rounds to the nearest second and
        // range-checks the date.
        return dtDateAdd(Interval, 0, dtDate);
    }
    if (Interval == QLatin1String("n")) {
        // With Number 60 dtRoundDate takes its seconds branch: seconds 0 to 29 go to 0, and 30 to
        // 59 go to the next minute.
        const DateTime d = dtRoundDate(QStringLiteral("s"), 60, dtDate);
        const int s = GetSecond(d);
        return dtDateAdd(QStringLiteral("s"), Round(s, 60) - s, d);
    }
    if (Interval == QLatin1String("h")) {
        const DateTime d = roundToWholeUnit(QStringLiteral("n"), dtDate);
        const int m = GetMinute(d);
        return dtDateAdd(QStringLiteral("n"), Round(m, 60) - m, d);
    }
    if (Interval == QLatin1String("d")) {
        const DateTime d = roundToWholeUnit(QStringLiteral("h"), dtDate);
        const int h = GetHour(d);
        return dtDateAdd(QStringLiteral("h"), Round(h, 24) - h, d);
    }
    if (Interval == QLatin1String("ww")) {
        const DateTimeFields f = splitDateTime(roundToWholeUnit(QStringLiteral("d"), dtDate));
        // Sunday to Tuesday go back to their Sunday; Wednesday to Saturday go forward to the next
        // Sunday.
        return midnightOf(f.weekDay < 4 ? f.dayNumber - (f.weekDay - 1)
                                        : f.dayNumber + (8 - f.weekDay));
    }
    if (Interval == QLatin1String("m")) {
        const DateTime d = roundToWholeUnit(QStringLiteral("d"), dtDate);
        const int day = GetDay(d);
        if (day == 1)
            return d;
        // Days 2 to 14 go back to the first of the month; day 15 onward goes to the first of the
        // next month, whatever the month's length.
        return day < 15 ? dtDateAdd(QStringLiteral("d"), 1 - day, d) : GetNextMonth(d);
    }
    if (Interval == QLatin1String("q"))
        return dtRoundDate(QStringLiteral("m"), 3, roundToWholeUnit(QStringLiteral("d"), dtDate));
    if (Interval == QLatin1String("yyyy"))
        return roundToNearestYear(dtDate);
    return dtDate;
}

// The nearer of the two year starts around the date (rounded to whole days); halfway goes up.
DateTime clsMath::roundToNearestYear(DateTime dtDate) const
{
    const DateTimeFields f = splitDateTime(roundToWholeUnit(QStringLiteral("d"), dtDate));
    const std::int64_t start = dayNumberFromCivil(f.year, 1, 1);
    const std::int64_t next = dayNumberFromCivil(f.year + 1, 1, 1);
    return midnightOf(f.dayNumber - start < next - f.dayNumber ? start : next);
}
