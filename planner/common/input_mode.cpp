/*
 * Defines which keys each input mode accepts and how its text is tidied once typed. A time may be
 * decimal hours, text ReadTimeText reads, or bare digits. A date may be text ReadDateText reads or
 * bare digits in day-month-year order. Both come back in the locale's short form. Numbers are only
 * checked, and accepted number text is returned unchanged. An empty result from NormaliseInput
 * means the text is unreadable, and UnreadableInput turns that into a message for dates and times.
 */
#include "common/input_mode.h"

#include "common/date_text.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <cmath>
#include <optional>

namespace {

// The keys of each mode, indexed by its value.
const QString &acceptedKeys(InputMode mode)
{
    // The array is indexed by the enum's value, so its entries must follow the enumerators' order
    // and count. Text's empty entry is never looked up, because InputModeAccepts returns earlier
    // for Text.
    static const QString keys[] = {
        {},
        QStringLiteral("-0123456789"),
        QStringLiteral("-0123456789.,"),
        QStringLiteral("0123456789:."),
        QStringLiteral("0123456789-/."),
        QStringLiteral("0123456789"),
        QStringLiteral("-0123456789.,"),
    };
    return keys[static_cast<int>(mode)];
}

bool isDigits(const QString &text)
{
    return !text.isEmpty()
           && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString shortTime(DateTime time, const QLocale &locale)
{
    return FormatDate(time, QStringLiteral("Short Time"), locale);
}

QString shortDate(DateTime date, const QLocale &locale)
{
    return FormatDate(date, QStringLiteral("Short Date"), locale);
}

std::optional<DateTime> decimalHours(const QString &text, const QLocale &locale)
{
    QString number = text;
    // The locale's decimal separator becomes '.', and the text is then read in the C locale. For
    // example, "8,5" becomes 8.5 hours, which is 30600 seconds; values must lie in [0, 24).
    number.replace(locale.decimalPoint(), QStringLiteral("."));
    bool ok = false;
    const double hours = QLocale::c().toDouble(number, &ok);
    if (!ok || hours < 0 || hours >= 24)
        return std::nullopt;
    // Whole seconds, so 8.5 is exactly half past eight.
    return fromSerialSeconds(std::llround(hours * 3600.0));
}

std::optional<DateTime> digitTime(const QString &digits)
{
    // "7" gives 07:00, "14" gives 14:00 and "1430" gives 14:30. Digit strings longer than four are
    // cut to four.
    QString hhmm = digits.size() == 1 ? QLatin1Char('0') + digits + QStringLiteral("00")
                                      : digits.leftJustified(4, QLatin1Char('0'), true);
    const int hour = hhmm.left(2).toInt();
    const int minute = hhmm.mid(2, 2).toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    // Day 0, so the result is only a fraction of a day.
    return joinDateTime(0, hour, minute, 0);
}

QString normaliseTime(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    std::optional<DateTime> time;
    // Any '.' or locale decimal point sends the text to decimal hours before ReadTimeText is
    // tried. For example, "8.30" is read as 8.3 hours, which is 8:18.
    if (trimmed.contains(QLatin1Char('.')) || trimmed.contains(locale.decimalPoint()))
        time = decimalHours(trimmed, locale);
    else if (const auto read = ReadTimeText(trimmed, locale))
        time = read;
    else if (isDigits(trimmed))
        time = digitTime(trimmed);
    return time ? shortTime(*time, locale) : QString();
}

std::optional<DateTime> digitDate(const QString &digits)
{
    if (digits.size() > 8)
        return std::nullopt;
    // Padded on the left: "311224" gives 31 Dec 2024, "10124" gives 1 Jan 2024 and "1122024" gives
    // 1 Dec 2024. The year is always two or four digits, and a four-digit year below 100 is
    // refused.
    const QString padded = digits.rightJustified(digits.size() <= 6 ? 6 : 8, QLatin1Char('0'));
    const int day = padded.left(2).toInt();
    const int month = padded.mid(2, 2).toInt();
    const QString yearDigits = padded.mid(4);
    const int year = yearDigits.size() == 2 ? 2000 + yearDigits.toInt() : yearDigits.toInt();
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return static_cast<DateTime>(dayNumberFromCivil(year, month, day));
}

QString normaliseDate(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    std::optional<DateTime> date = ReadDateText(trimmed, locale);
    // Bare digits are tried only when ReadDateText fails.
    if (!date && isDigits(trimmed))
        date = digitDate(trimmed);
    return date ? shortDate(*date, locale) : QString();
}

QString normaliseNumber(InputMode mode, const QString &text, const QLocale &locale)
{
    double value = 0;
    if (!ReadsAsNumber(text, locale, &value))
        return {};
    // Integer and Count must be whole, and Count and Amount must not be negative. For example,
    // "2,5" is refused in Count.
    const bool whole = mode == InputMode::Integer || mode == InputMode::Count;
    const bool notNegative = mode == InputMode::Count || mode == InputMode::Amount;
    if ((whole && value != std::trunc(value)) || (notNegative && value < 0))
        return {};
    // The typed text comes back as it was, not reformatted.
    return text;
}

} // namespace

bool InputModeAccepts(InputMode mode, QChar typed, const QLocale &locale)
{
    // Control characters such as Backspace or Enter pass in every mode, so editing always works.
    if (mode == InputMode::Text || typed.category() == QChar::Other_Control)
        return true;
    // Times also take the locale's decimal separator, so decimal hours can be typed anywhere.
    if (mode == InputMode::Time && locale.decimalPoint() == QString(typed))
        return true;
    // In the numeric modes '.' and ',' are accepted whatever the locale.
    return acceptedKeys(mode).contains(typed);
}

QString NormaliseInput(InputMode mode, const QString &text, const QLocale &locale)
{
    switch (mode) {
    case InputMode::Text: return text;
    case InputMode::Time: return normaliseTime(text, locale);
    case InputMode::Date: return normaliseDate(text, locale);
    case InputMode::Integer:
    case InputMode::Number:
    case InputMode::Count:
    case InputMode::Amount: return normaliseNumber(mode, text, locale);
    }
    return text;
}

QString UnreadableInput(InputMode mode, const QString &text, const QLocale &locale)
{
    // Empty text and modes other than Date and Time never give a message, so an empty field is not
    // an error.
    if ((mode != InputMode::Date && mode != InputMode::Time) || text.trimmed().isEmpty()
        || !NormaliseInput(mode, text, locale).isEmpty())
        return {};
    const QString what = mode == InputMode::Date ? QStringLiteral("date") : QStringLiteral("time");
    // For example, "32.13.24" in Date mode gives "'32.13.24' is not a valid date!".
    return QStringLiteral("'%1' is not a valid %2!").arg(text.trimmed(), what);
}

bool ReadsAsNumber(const QString &text, const QLocale &locale, double *value)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The user's locale is tried first and then the C locale, so "3.5" is also read in a locale
    // that uses a decimal comma.
    double read = locale.toDouble(trimmed, &ok);
    if (!ok)
        read = QLocale::c().toDouble(trimmed, &ok);
    if (ok && value)
        *value = read;
    return ok && std::isfinite(read);
}
