#include "persist/stored_values.h"

#include "model/numeric_text.h"
#include "persist/persist_errors.h"
#include "timescale/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace StoredValue {

namespace {

long long floorDiv(long long a, long long b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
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
    // Stored fields are plain digits; anything else goes through the general number reading.
    long long digits = 0;
    bool plain = true;
    for (int i = from; i < from + length && plain; ++i) {
        const char16_t c = text[i].unicode();
        plain = c >= u'0' && c <= u'9';
        digits = digits * 10 + (c - u'0');
    }
    if (plain)
        return digits;
    const auto number = readAsNumber(text.mid(from, length));
    if (!number)
        throw ChartError(PersistErrorNumber::TypeMismatch,
                         QStringLiteral("Type mismatch: \"%1\" is not a stored date or time").arg(text));
    return std::llround(*number);
}

} // namespace

namespace {

// Months outside 1 to 12 and days past the month's end carry over into the following ones.
std::int64_t dayNumberOf(long long year, long long month, long long day)
{
    year += floorDiv(month - 1, 12);
    month -= 12 * floorDiv(month - 1, 12);
    return dayNumberFromCivil(static_cast<int>(year), static_cast<int>(month), 1) + day - 1;
}

DateTime fromDayAndTime(std::int64_t dayNumber, long long hour, long long minute, long long second)
{
    return fromSerialSeconds(dayNumber * SecondsPerDay + hour * 3600 + minute * 60 + second);
}

// Fields that carry over far enough leave the four-digit years, which no written date does: the
// text is damaged. (Before 1899 a DateTime's fraction counts back, so moments compare as seconds.)
DateTime withinStoredYears(DateTime value, QByteArrayView text)
{
    static const std::int64_t first = dayNumberFromCivil(1, 1, 1) * SecondsPerDay;
    static const std::int64_t afterLast = (dayNumberFromCivil(9999, 12, 31) + 1) * SecondsPerDay;
    const std::int64_t seconds = toSerialSeconds(value);
    if (seconds < first || seconds >= afterLast)
        throw ChartError(ChartErrorNumber::Overflow,
                         QStringLiteral("Overflow: the stored date \"%1\" lies outside the years 1 to 9999")
                             .arg(QString::fromUtf8(text)));
    return value;
}

} // namespace

DateTime fromCalendar(long long year, long long month, long long day, long long hour,
                      long long minute, long long second)
{
    return fromDayAndTime(dayNumberOf(year, month, day), hour, minute, second);
}

QString readableText(DateTime value)
{
    const DateTimeFields t = splitDateTime(value);
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

QString dateText(DateTime value)
{
    const DateTimeFields t = splitDateTime(value);
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                             t.second);
}

DateTime dateFromText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const QString digits = fitWidth(text, 14);
    return withinStoredYears(fromCalendar(field(digits, 0, 4), field(digits, 4, 2), field(digits, 6, 2),
                                          field(digits, 8, 2), field(digits, 10, 2), field(digits, 12, 2)),
                             text.toUtf8());
}

DateTime dateFromUtf8(QByteArrayView text)
{
    constexpr qsizetype Width = 14;
    if (text.size() != Width || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return dateFromText(QString::fromUtf8(text));
    const auto field = [&text](qsizetype from, qsizetype length) {
        long long value = 0;
        for (qsizetype i = from; i < from + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // The dates of a file fall on few days, often one after the other: the day of the last date
    // read is kept by its eight digits.
    thread_local char lastDigits[8] = {};
    thread_local std::int64_t lastDayNumber = 0;
    if (std::memcmp(lastDigits, text.data(), sizeof lastDigits) != 0) {
        lastDayNumber = dayNumberOf(field(0, 4), field(4, 2), field(6, 2));
        std::memcpy(lastDigits, text.data(), sizeof lastDigits);
    }
    return withinStoredYears(fromDayAndTime(lastDayNumber, field(8, 2), field(10, 2), field(12, 2)), text);
}

QString timeText(DateTime value)
{
    const DateTimeFields t = splitDateTime(value);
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
