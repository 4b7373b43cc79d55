/*
 * Reads dates and times typed by a user into DateTime values. Purely numeric forms are tried
 * first, using the locale's order of day, month and year, then the locale's own short and long
 * patterns. Each candidate is checked as a real calendar date or clock time. KeepShownValue then
 * decides whether a typed value differs from the shown one.
 */
#include "common/date_text.h"

#include "timescale/date_time.h"

#include <QRegularExpression>

#include <array>

namespace {

enum class DatePart { Day, Month, Year };

// The order of day, month and year in the locale's short date form.
std::array<DatePart, 3> localeDateOrder(const QLocale &locale)
{
    // Each part is placed by its first letter in the short pattern; e.g. "M/d/yy" gives month,
    // day, year. A pattern lacking any of the letters falls back to day, month, year.
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    std::array<std::pair<qsizetype, DatePart>, 3> found{{
        {pattern.indexOf(QLatin1Char('d')), DatePart::Day},
        {pattern.indexOf(QLatin1Char('M')), DatePart::Month},
        {pattern.indexOf(QLatin1Char('y')), DatePart::Year},
    }};
    if (found[0].first < 0 || found[1].first < 0 || found[2].first < 0)
        return {DatePart::Day, DatePart::Month, DatePart::Year};
    std::sort(found.begin(), found.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return {found[0].second, found[1].second, found[2].second};
}

// Two-digit years belong to this century; other widths are taken as written.
std::optional<int> fullYear(const QString &digits)
{
    const int value = digits.toInt();
    // E.g. "25" gives 2025 and "7" gives 2007, while three digits give no year.
    if (digits.size() <= 2)
        return 2000 + value;
    if (digits.size() == 4)
        return value;
    return std::nullopt;
}

std::optional<DateTime> validDate(std::optional<int> year, int month, int day)
{
    // Years below 100 are refused, as is a day past the month's end, e.g. 30 February.
    if (!year || *year < 100 || month < 1 || month > 12 || day < 1
        || day > daysInMonth(*year, month))
        return std::nullopt;
    return static_cast<DateTime>(dayNumberFromCivil(*year, month, day));
}

std::optional<DateTime> readNumericDate(const QString &text, const QLocale &locale)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,4})\s*[./-]\s*(\d{1,2})\s*[./-]\s*(\d{1,4})\.?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QStringList parts{match.captured(1), match.captured(2), match.captured(3)};
    if (parts[0].size() == 4) // year first, whatever the locale says
        return validDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    if (parts[0].size() > 2)
        return std::nullopt;
    // E.g. "3.4.25" under a "dd.MM.yy" locale reads as 3 April 2025; a year part of three digits
    // gives no date.
    const auto order = localeDateOrder(locale);
    std::optional<int> year;
    int month = 0;
    int day = 0;
    for (int i = 0; i < 3; ++i) {
        switch (order[i]) {
        case DatePart::Day: day = parts[i].toInt(); break;
        case DatePart::Month: month = parts[i].toInt(); break;
        case DatePart::Year: year = fullYear(parts[i]); break;
        }
    }
    return validDate(year, month, day);
}

std::optional<DateTime> fromQDate(const QDate &date)
{
    if (!date.isValid())
        return std::nullopt;
    return validDate(date.year(), date.month(), date.day());
}

std::optional<DateTime> validTime(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return joinDateTime(0, hour, minute, second);
}

std::optional<DateTime> readClockTime(const QString &text, const QLocale &locale)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*(\S*)$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const QString marker = match.captured(4);
    if (!marker.isEmpty()) {
        const bool am = marker.compare(QLatin1String("AM"), Qt::CaseInsensitive) == 0
                        || marker.compare(locale.amText(), Qt::CaseInsensitive) == 0;
        const bool pm = marker.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0
                        || marker.compare(locale.pmText(), Qt::CaseInsensitive) == 0;
        // A marker must be AM, PM or the locale's texts, and needs an hour from 1 to 12; then 12
        // AM becomes 0 and 7 PM becomes 19.
        if ((!am && !pm) || hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Missing seconds capture as empty text, which reads as 0.
    return validTime(hour, match.captured(2).toInt(), match.captured(3).toInt());
}

} // namespace

std::optional<DateTime> ReadDateText(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto date = readNumericDate(trimmed, locale))
        return date;
    // The locale's named forms ("31 December 2024"); a two-digit year pattern would put the
    // date in the 1900s, so the short form is read with the full year only.
    QString shortPattern = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The lookarounds change only an exactly two-letter "yy", leaving "yyyy" as it is.
    shortPattern.replace(twoDigitYear, QStringLiteral("yyyy"));
    for (const QString &pattern : {shortPattern, locale.dateFormat(QLocale::LongFormat)}) {
        if (const auto date = fromQDate(locale.toDate(trimmed, pattern)))
            return date;
    }
    return std::nullopt;
}

std::optional<DateTime> ReadTimeText(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const auto time = readClockTime(trimmed, locale))
        return time;
    // The locale's time formats are tried, short before long, only when the plain h:mm form fails.
    for (const auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = locale.toTime(trimmed, format);
        if (time.isValid())
            return validTime(time.hour(), time.minute(), time.second());
    }
    return std::nullopt;
}

DateTime KeepShownValue(DateTime typed, DateTime shown)
{
    constexpr std::int64_t SecondsPerMinute = 60;
    const auto minuteOf = [](DateTime value) {
        const std::int64_t seconds = toSerialSeconds(value);
        // Floor division to whole minutes, so negative serials round down too: -1 second falls in
        // minute -1, not in minute 0.
        return seconds >= 0 ? seconds / SecondsPerMinute
                            : -((-seconds + SecondsPerMinute - 1) / SecondsPerMinute);
    };
    // E.g. shown 10:00:30 and typed 10:00 share a minute, so the shown seconds survive an
    // unchanged field, while typed 10:01 replaces the value.
    return minuteOf(typed) == minuteOf(shown) ? shown : typed;
}
