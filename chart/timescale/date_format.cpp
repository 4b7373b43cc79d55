/*
 * Formats a DateTime from a format string. FormatDate handles the empty format and the named
 * formats first. Any other format is split by tokenize into literals, quoted text, escapes,
 * separators, am/pm markers and runs of pattern letters, which letterRules cut into fields.
 * Renderer then turns each token into text from the date's fields and the locale. render scans
 * every token before writing any, because a marker anywhere puts every hour on the 12-hour clock
 * and a day field anywhere changes the form of month names.
 */
#include "timescale/date_format.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Literal tokens carry their own text; every other field is filled in from the date or the locale.
enum class Field {
    Literal, Day, Day2, DayShort, DayLong, ShortDate, LongDate, WeekDay, Week, Month, Month2,
    MonthShort, MonthLong, Quarter, DayOfYear, Year2, Year4, Hour, Hour2, Minute, Minute2, Second,
    Second2, LongTime, GeneralDate, Marker, LocaleMarker, TimeSeparator, DateSeparator
};

struct Token {
    Field field;
    QString text; // the literal text, or the marker as written ("am/pm", "A/P")
};

// How a run of one letter splits into fields: the longest piece that fits is taken first.
struct LetterRule {
    char letter;
    // Ordered longest first, because appendLetterRun takes the first piece that fits; unused slots
    // hold size 0.
    std::array<std::pair<int, Field>, 6> pieces;
};

// Examples: "yyy" becomes Year2 then DayOfYear, a run of seven d's becomes LongDate then Day, and
// a run of t's shorter than five becomes literal letters.
constexpr std::array<LetterRule, 10> letterRules{{
    {'d', {{{6, Field::LongDate}, {5, Field::ShortDate}, {4, Field::DayLong}, {3, Field::DayShort},
            {2, Field::Day2}, {1, Field::Day}}}},
    {'w', {{{2, Field::Week}, {1, Field::WeekDay}}}},
    {'m', {{{4, Field::MonthLong}, {3, Field::MonthShort}, {2, Field::Month2}, {1, Field::Month}}}},
    {'q', {{{1, Field::Quarter}}}},
    {'y', {{{4, Field::Year4}, {2, Field::Year2}, {1, Field::DayOfYear}}}},
    {'h', {{{2, Field::Hour2}, {1, Field::Hour}}}},
    {'n', {{{2, Field::Minute2}, {1, Field::Minute}}}},
    {'s', {{{2, Field::Second2}, {1, Field::Second}}}},
    {'t', {{{5, Field::LongTime}}}},
    {'c', {{{1, Field::GeneralDate}}}},
}};

const LetterRule *ruleFor(QChar c)
{
    const QChar lower = c.toLower();
    for (const LetterRule &rule : letterRules) {
        if (lower == QLatin1Char(rule.letter))
            return &rule;
    }
    return nullptr;
}

// Splits a run of `length` equal letters into fields.
void appendLetterRun(std::vector<Token> &tokens, const LetterRule &rule, int length, QChar letter)
{
    while (length > 0) {
        bool placed = false;
        for (const auto &[size, field] : rule.pieces) {
            // The size > 0 test skips the unused slots, whose size is 0.
            if (size > 0 && size <= length) {
                tokens.push_back({field, {}});
                length -= size;
                placed = true;
                break;
            }
        }
        // When no piece fits, the letter is copied as is, in the case of the run's first letter.
        if (!placed) {
            tokens.push_back({Field::Literal, QString(letter)});
            --length;
        }
    }
}

std::vector<Token> tokenize(const QString &format)
{
    // Markers are matched in any case but kept as written, so marker() can echo their case.
    static const std::array<std::pair<QLatin1String, Field>, 3> markers{{
        {QLatin1String("am/pm"), Field::Marker},
        {QLatin1String("ampm"), Field::LocaleMarker},
        {QLatin1String("a/p"), Field::Marker},
    }};
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('"')) {
            // A quote that is never closed copies the rest of the format.
            const qsizetype close = format.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            tokens.push_back({Field::Literal, format.mid(i + 1, end - i - 1)});
            i = end + 1;
            continue;
        }
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end is dropped.
            if (i + 1 < format.size())
                tokens.push_back({Field::Literal, QString(format[i + 1])});
            i += 2;
            continue;
        }
        if (c == QLatin1Char(':') || c == QLatin1Char('/')) {
            tokens.push_back({c == QLatin1Char(':') ? Field::TimeSeparator : Field::DateSeparator, {}});
            ++i;
            continue;
        }
        const auto marker = std::find_if(markers.begin(), markers.end(), [&](const auto &m) {
            return QStringView(format).mid(i).startsWith(m.first, Qt::CaseInsensitive);
        });
        if (marker != markers.end()) {
            tokens.push_back({marker->second, format.mid(i, marker->first.size())});
            i += marker->first.size();
            continue;
        }
        if (const LetterRule *rule = ruleFor(c)) {
            qsizetype end = i;
            // A run takes the same letter in either case, so "Dd" is one run of two.
            while (end < format.size() && format[end].toLower() == c.toLower())
                ++end;
            appendLetterRun(tokens, *rule, static_cast<int>(end - i), c);
            i = end;
            continue;
        }
        tokens.push_back({Field::Literal, QString(c)});
        ++i;
    }
    return tokens;
}

// The first separator after the first field of one of the locale's patterns.
QString separatorOf(const QString &pattern, const QString &fallback)
{
    // Separators before the first letter are skipped, as are spaces and quotes. Example:
    // "dd.MM.yyyy" gives "." and "HH:mm" gives ":"; a pattern without one gives the fallback.
    bool afterField = false;
    for (const QChar c : pattern) {
        if (c.isLetter())
            afterField = true;
        else if (afterField && !c.isSpace() && c != QLatin1Char('\''))
            return QString(c);
    }
    return fallback;
}

// The locale's long time without a time-zone field: dates carry no zone.
QString longTimePattern(const QLocale &locale)
{
    const QString pattern = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    // Unquoted 't' letters are dropped, and trimming removes the space left before them. Example:
    // "HH:mm:ss t" becomes "HH:mm:ss".
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    return result.trimmed();
}

// The locale's short date with a four-digit year, so that no century is lost.
QString shortDatePattern(const QLocale &locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // Only a run of exactly two y's is widened. Example: "M/d/yy" becomes "M/d/yyyy", while "yyyy"
    // is left alone.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return pattern.replace(twoDigitYear, QStringLiteral("yyyy"));
}

class Renderer
{
public:
    Renderer(DateTime date, const QLocale &locale, const WeekRule &rule)
        : m_date(date), m_f(splitDateTime(date)), m_locale(locale), m_rule(rule)
    {
    }

    [[nodiscard]] QString render(const std::vector<Token> &tokens)
    {
        for (const Token &t : tokens) {
            // These flags only ever turn on, so they carry over to later render calls on the same
            // Renderer.
            m_twelveHour = m_twelveHour || t.field == Field::Marker || t.field == Field::LocaleMarker;
            m_dayInFormat = m_dayInFormat || t.field == Field::Day || t.field == Field::Day2;
        }
        QString out;
        for (const Token &t : tokens)
            out += field(t);
        return out;
    }

    [[nodiscard]] QString qtPattern(const QString &pattern) const
    {
        return m_locale.toString(toQDateTime(m_date), pattern);
    }

    [[nodiscard]] QString generalDate() const
    {
        // Midnight gives the date alone, and day number 0 gives the time alone; a midnight on day
        // 0 gives the date.
        const bool midnight = m_f.hour == 0 && m_f.minute == 0 && m_f.second == 0;
        if (midnight)
            return qtPattern(shortDatePattern(m_locale));
        if (m_f.dayNumber == 0)
            return qtPattern(longTimePattern(m_locale));
        return qtPattern(shortDatePattern(m_locale)) + QLatin1Char(' ')
               + qtPattern(longTimePattern(m_locale));
    }

private:
    [[nodiscard]] static QString padded(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

    [[nodiscard]] int hour() const
    {
        if (!m_twelveHour)
            return m_f.hour;
        // Example: hours 0 and 12 both show as 12, and 13 shows as 1.
        return m_f.hour % 12 == 0 ? 12 : m_f.hour % 12;
    }

    // Converts to Qt's numbering. Example: a weekDay of 2 gives Qt's 1, Monday, and 1 gives 7,
    // Sunday.
    [[nodiscard]] int qtDayOfWeek() const { return (m_f.weekDay + 5) % 7 + 1; }

    [[nodiscard]] QString monthName(QLocale::FormatType type) const
    {
        // Languages with a genitive month need the standalone form when no day stands beside it.
        return m_dayInFormat ? m_locale.monthName(m_f.month, type)
                             : m_locale.standaloneMonthName(m_f.month, type);
    }

    [[nodiscard]] QString marker(const QString &written) const
    {
        // "am/pm" and "a/p": the half before or after the slash, in the case written.
        const qsizetype slash = written.indexOf(QLatin1Char('/'));
        // Example: "AM/PM" at 15:00 gives "PM", and "a/p" at 9:00 gives "a".
        return m_f.hour < 12 ? written.left(slash) : written.mid(slash + 1);
    }

    [[nodiscard]] QString field(const Token &t) const
    {
        switch (t.field) {
        case Field::Literal: return t.text;
        case Field::Day: return QString::number(m_f.day);
        case Field::Day2: return padded(m_f.day);
        case Field::DayShort: return m_locale.dayName(qtDayOfWeek(), QLocale::ShortFormat);
        case Field::DayLong: return m_locale.dayName(qtDayOfWeek(), QLocale::LongFormat);
        case Field::ShortDate: return qtPattern(shortDatePattern(m_locale));
        case Field::LongDate: return qtPattern(m_locale.dateFormat(QLocale::LongFormat));
        case Field::WeekDay:
            // A weekDay equal to the rule's first day gives 1; adding 7 keeps the remainder from
            // going negative.
            return QString::number((m_f.weekDay - m_rule.firstDayOfWeek + 7) % 7 + 1);
        case Field::Week: return QString::number(weekOfYear(m_f.dayNumber, m_rule));
        case Field::Month: return QString::number(m_f.month);
        case Field::Month2: return padded(m_f.month);
        case Field::MonthShort: return monthName(QLocale::ShortFormat);
        case Field::MonthLong: return monthName(QLocale::LongFormat);
        case Field::Quarter: return QString::number((m_f.month - 1) / 3 + 1);
        case Field::DayOfYear:
            // The first of January counts as day 1.
            return QString::number(m_f.dayNumber - dayNumberFromCivil(m_f.year, 1, 1) + 1);
        // Example: 2024 gives "24" and 2005 gives "05".
        case Field::Year2: return padded(m_f.year % 100);
        case Field::Year4: return QString::number(m_f.year);
        case Field::Hour: return QString::number(hour());
        case Field::Hour2: return padded(hour());
        case Field::Minute: return QString::number(m_f.minute);
        case Field::Minute2: return padded(m_f.minute);
        case Field::Second: return QString::number(m_f.second);
        case Field::Second2: return padded(m_f.second);
        case Field::LongTime: return qtPattern(longTimePattern(m_locale));
        case Field::GeneralDate: return generalDate();
        case Field::Marker: return marker(t.text);
        case Field::LocaleMarker: return m_f.hour < 12 ? m_locale.amText() : m_locale.pmText();
        case Field::TimeSeparator:
            return separatorOf(m_locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
        case Field::DateSeparator:
            return separatorOf(m_locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
        }
        // Reached only for a value outside the enumerators, and gives empty text.
        return {};
    }

    DateTime m_date;
    DateTimeFields m_f;
    const QLocale &m_locale;
    WeekRule m_rule;
    bool m_twelveHour = false;
    bool m_dayInFormat = false;
};

// The named formats: a pattern of the locale, or one of ours.
using NamedFormat = std::function<QString(Renderer &, const QLocale &)>;

// Medium Date, Medium Time and Short Time go through the token path. "ampm" therefore puts Medium
// Time on the 12-hour clock with the locale's marker.
const std::array<std::pair<QLatin1String, NamedFormat>, 7> &namedFormats()
{
    static const std::array<std::pair<QLatin1String, NamedFormat>, 7> table{{
        {QLatin1String("General Date"), [](Renderer &r, const QLocale &) { return r.generalDate(); }},
        {QLatin1String("Long Date"),
         [](Renderer &r, const QLocale &l) { return r.qtPattern(l.dateFormat(QLocale::LongFormat)); }},
        {QLatin1String("Medium Date"),
         [](Renderer &r, const QLocale &) { return r.render(tokenize(QStringLiteral("dd-mmm-yy"))); }},
        {QLatin1String("Short Date"),
         [](Renderer &r, const QLocale &l) { return r.qtPattern(shortDatePattern(l)); }},
        {QLatin1String("Long Time"),
         [](Renderer &r, const QLocale &l) { return r.qtPattern(longTimePattern(l)); }},
        {QLatin1String("Medium Time"),
         [](Renderer &r, const QLocale &) { return r.render(tokenize(QStringLiteral("hh:nn ampm"))); }},
        {QLatin1String("Short Time"),
         [](Renderer &r, const QLocale &) { return r.render(tokenize(QStringLiteral("hh:nn"))); }},
    }};
    return table;
}

} // namespace

QString FormatDate(DateTime date, const QString &format, const QLocale &locale,
                   const WeekRule &weekRule)
{
    Renderer renderer(date, locale, weekRule);
    if (format.isEmpty())
        return renderer.generalDate();
    for (const auto &[name, render] : namedFormats()) {
        // Names are matched in any case. A format that matches no name is read as a pattern.
        if (format.compare(name, Qt::CaseInsensitive) == 0)
            return render(renderer, locale);
    }
    return renderer.render(tokenize(format));
}
