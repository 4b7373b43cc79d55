#include "persist/stored_values.h"

#include "model/numeric_text.h"
#include "persist/persist_errors.h"

#include <cmath>

namespace StoredValue {

namespace {

constexpr long long SecondsPerDay = 86400;
// Day number of 30 December 1899 counted from 1 March of year 0.
constexpr long long EpochFromMarch0 = 693899;

long long floorDiv(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Fixed-width digit text: pad on the left with "0", or keep the last `width` characters.
QString fitWidth(const QString &text, int width)
{
    if (text.size() >= width)
        return text.right(width);
    return QString(width - text.size(), QLatin1Char('0')) + text;
}

long long field(const QString &text, int from, int length)
{
    const auto number = readAsNumber(text.mid(from, length));
    if (!number)
        throw ChartError(PersistErrorNumber::TypeMismatch,
                         QStringLiteral("Type mismatch: \"%1\" is not a stored date or time").arg(text));
    return std::llround(*number);
}

} // namespace

long long serialDay(long long year, long long month, long long day)
{
    // Carry months over into years, then count days from 1 March so leap days fall last.
    year += floorDiv(month - 1, 12);
    month = month - 1 - 12 * floorDiv(month - 1, 12) + 1;
    const long long y = month <= 2 ? year - 1 : year;
    const long long era = floorDiv(y, 400);
    const long long yearOfEra = y - era * 400;
    const long long monthFromMarch = (month + 9) % 12;
    const long long dayOfYear = (153 * monthFromMarch + 2) / 5;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - EpochFromMarch0 + (day - 1);
}

DateTime fromCalendar(long long year, long long month, long long day, long long hour,
                      long long minute, long long second)
{
    const long long seconds = hour * 3600 + minute * 60 + second;
    return static_cast<double>(serialDay(year, month, day))
           + static_cast<double>(seconds) / SecondsPerDay;
}

CalendarTime calendarTime(DateTime value)
{
    // Before the epoch the whole days count backwards but the fraction is still the time of day.
    long long days = static_cast<long long>(std::trunc(value));
    long long seconds = std::llround(std::fabs(value - static_cast<double>(days)) * SecondsPerDay);
    if (seconds >= SecondsPerDay) {
        seconds -= SecondsPerDay;
        days += value < 0 ? -1 : 1;
    }
    const long long z = days + EpochFromMarch0;
    const long long era = floorDiv(z, 146097);
    const long long dayOfEra = z - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;
    const long long day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const long long month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year),           static_cast<int>(month),
            static_cast<int>(day),            static_cast<int>(seconds / 3600),
            static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

QString dateText(DateTime value)
{
    const CalendarTime t = calendarTime(value);
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

DateTime dateFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QString digits = fitWidth(text, 14);
    return fromCalendar(field(digits, 0, 4), field(digits, 4, 2), field(digits, 6, 2),
                        field(digits, 8, 2), field(digits, 10, 2), field(digits, 12, 2));
}

QString timeText(DateTime value)
{
    const CalendarTime t = calendarTime(value);
    return QString::asprintf("%02d%02d%02d", t.hour, t.minute, t.second);
}

DateTime timeFromText(const QString &text)
{
    const QString digits = fitWidth(text, 6);
    return fromCalendar(1899, 12, 30, field(digits, 0, 2), field(digits, 2, 2), field(digits, 4, 2));
}

double fontSizeValue(double pointSize)
{
    return std::round(pointSize * 10000.0) / 10000.0;
}

} // namespace StoredValue
