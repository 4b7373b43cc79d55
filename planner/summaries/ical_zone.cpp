/*
 * Builds a VTIMEZONE component from a QTimeZone's own transition data. TimeZoneLines takes the
 * changes before the range from leadIn, back to the latest change into standard time or at most
 * MaxLeadIn of them, and adds the transitions inside the range. appendChange writes each change as
 * a STANDARD or DAYLIGHT block whose DTSTART is the local time just before the change. offsetText
 * and localText format offsets and local times the way iCalendar writes them. A zone with no
 * change at all gets a single STANDARD block at its fixed offset.
 */
#include "summaries/ical_zone.h"

#include "summaries/ical_text.h"

#include <cstdlib>

namespace {

// How far back the lead-in looks for a change to standard time.
constexpr int MaxLeadIn = 4;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

// "+0100", "-0430"; seconds only when there are any.
QString offsetText(int seconds)
{
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    // Hours and minutes come from the absolute value and the sign goes in front, so -16200 seconds
    // gives "-0430".
    const int size = std::abs(seconds);
    QString text = QStringLiteral("%1%2%3")
                       .arg(sign)
                       .arg(size / SecondsPerHour, 2, 10, QLatin1Char('0'))
                       .arg(size % SecondsPerHour / SecondsPerMinute, 2, 10, QLatin1Char('0'));
    // Seconds are appended only for offsets that are not whole minutes; 3661 gives "+010101".
    if (size % SecondsPerMinute != 0)
        text += QStringLiteral("%1").arg(size % SecondsPerMinute, 2, 10, QLatin1Char('0'));
    return text;
}

// The local time an instant has at an offset, as a DATE-TIME without zone.
QString localText(const QDateTime &atUtc, int offset)
{
    // Shifting the UTC instant by the offset and formatting it gives the wall-clock time with no
    // zone marker; 01:00 UTC at +7200 gives 03:00.
    return atUtc.toUTC().addSecs(offset).toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

void appendChange(QStringList &lines, const QTimeZone &zone, const QTimeZone::OffsetData &change)
{
    // The offset one second before the change is the one in force up to it. It fills TZOFFSETFROM
    // and is also the offset in which the DTSTART local time is written.
    const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
    // Any change with a daylight part is written as DAYLIGHT; only a daylight offset of zero gives
    // STANDARD.
    const QString kind =
        change.daylightTimeOffset != 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD");
    lines << QStringLiteral("BEGIN:") + kind
          << QStringLiteral("DTSTART:") + localText(change.atUtc, before)
          << QStringLiteral("TZOFFSETFROM:") + offsetText(before)
          << QStringLiteral("TZOFFSETTO:") + offsetText(change.offsetFromUtc);
    if (!change.abbreviation.isEmpty())
        lines << QStringLiteral("TZNAME:") + IcalText(change.abbreviation);
    lines << QStringLiteral("END:") + kind;
}

// The changes before the range, back to one into standard time, oldest first.
QTimeZone::OffsetDataList leadIn(const QTimeZone &zone, const QDateTime &from)
{
    QTimeZone::OffsetDataList changes;
    QDateTime before = from;
    // Walks back one transition at a time from `from`. At most MaxLeadIn changes are taken, even
    // when none of them is a change into standard time.
    for (int step = 0; step < MaxLeadIn; ++step) {
        const QTimeZone::OffsetData change = zone.previousTransition(before);
        if (!change.atUtc.isValid())
            break;
        // Prepending keeps the list oldest first while the walk goes backwards.
        changes.prepend(change);
        if (change.daylightTimeOffset == 0)
            break;
        // The next search starts at this change's instant, so previousTransition finds the change
        // before it.
        before = change.atUtc;
    }
    return changes;
}

} // namespace

QStringList TimeZoneLines(const QTimeZone &zone, std::int64_t fromMSecs, std::int64_t toMSecs)
{
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(fromMSecs, QTimeZone::utc());
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(toMSecs, QTimeZone::utc());
    QStringList lines{QStringLiteral("BEGIN:VTIMEZONE"),
                      QStringLiteral("TZID:") + IcalText(QString::fromUtf8(zone.id()))};
    const QTimeZone::OffsetDataList changes =
        leadIn(zone, from) + (zone.hasTransitions() ? zone.transitions(from, to)
                                                    : QTimeZone::OffsetDataList());
    // Reached only when the zone has no transition before `from` and none in the range; the offset
    // at `from` is then written as both the from and the to offset, with a fixed 1970 start.
    if (changes.isEmpty()) {
        const int offset = zone.offsetFromUtc(from);
        const QString abbreviation = zone.abbreviation(from);
        lines << QStringLiteral("BEGIN:STANDARD") << QStringLiteral("DTSTART:19700101T000000")
              << QStringLiteral("TZOFFSETFROM:") + offsetText(offset)
              << QStringLiteral("TZOFFSETTO:") + offsetText(offset);
        if (!abbreviation.isEmpty())
            lines << QStringLiteral("TZNAME:") + IcalText(abbreviation);
        lines << QStringLiteral("END:STANDARD");
    }
    for (const QTimeZone::OffsetData &change : changes)
        appendChange(lines, zone, change);
    lines << QStringLiteral("END:VTIMEZONE");
    return lines;
}
