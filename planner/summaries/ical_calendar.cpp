#include "summaries/ical_calendar.h"

#include "summaries/ical_text.h"
#include "summaries/ical_zone.h"
#include "timescale/date_time.h"
#include "timescale/local_time.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace {

constexpr std::int64_t MSecsPerDay = 86400 * 1000LL;

// The timetable keeps no time of change per appointment, and a stamp taken at each export would
// make every event differ from the last export's. The stamp is therefore fixed: calendar programs
// match events by UID, and two exports of the same appointments are the same file.
const QString FixedStamp = QStringLiteral("20000101T000000Z");

const QString ProductId = QStringLiteral("-//Korvane//Korvane Planner//EN");

// The event's UID: the key without its braces, in one letter case, as keys ignore case.
QString uidOf(const QString &key)
{
    QString uid = key.toLower();
    uid.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return uid + QStringLiteral("@korvane-planner");
}

// "DTSTART;TZID=Europe/Berlin:20260329T013000", or in UTC for a time the clock showed twice
// (and for every time when the zone has no name). A time the clock skipped goes as the time
// after the change, the instant it stands for.
QString dateTimeLine(const QString &name, const QString &zoneId, DateTime wallClock)
{
    if (zoneId.isEmpty() || IsRepeatedWallClock(wallClock)) {
        return name + QLatin1Char(':')
               + QDateTime::fromMSecsSinceEpoch(LocalInstantMSecs(wallClock), QTimeZone::utc())
                     .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    }
    const DateTimeFields f = splitDateTime(PastSkippedWallClock(wallClock));
    return QStringLiteral("%1;TZID=%2:%3%4%5T%6%7%8")
        .arg(name, zoneId)
        .arg(f.year, 4, 10, QLatin1Char('0'))
        .arg(f.month, 2, 10, QLatin1Char('0'))
        .arg(f.day, 2, 10, QLatin1Char('0'))
        .arg(f.hour, 2, 10, QLatin1Char('0'))
        .arg(f.minute, 2, 10, QLatin1Char('0'))
        .arg(f.second, 2, 10, QLatin1Char('0'));
}

// A parameter value may not hold ":", ";" or ",": such a zone name goes in quotes.
QString zoneParameter(const QTimeZone &zone)
{
    const QString id = QString::fromUtf8(zone.id());
    const bool plain = !id.contains(QLatin1Char(':')) && !id.contains(QLatin1Char(';'))
                       && !id.contains(QLatin1Char(','));
    return plain ? id : QLatin1Char('"') + QString(id).remove(QLatin1Char('"')) + QLatin1Char('"');
}

QStringList eventLines(const CalendarEvent &event, const QString &zoneId)
{
    QStringList lines{QStringLiteral("BEGIN:VEVENT"), QStringLiteral("UID:") + IcalText(uidOf(event.key)),
                      QStringLiteral("DTSTAMP:") + FixedStamp,
                      dateTimeLine(QStringLiteral("DTSTART"), zoneId, event.start),
                      dateTimeLine(QStringLiteral("DTEND"), zoneId, event.end),
                      QStringLiteral("SUMMARY:") + IcalText(event.summary)};
    if (!event.description.isEmpty())
        lines << QStringLiteral("DESCRIPTION:") + IcalText(event.description);
    if (!event.location.isEmpty())
        lines << QStringLiteral("LOCATION:") + IcalText(event.location);
    lines << QStringLiteral("END:VEVENT");
    return lines;
}

} // namespace

std::vector<CalendarEvent> CalendarEventsOf(const ListRecords &records, const std::vector<int> &lines)
{
    std::vector<CalendarEvent> events;
    events.reserve(lines.size());
    for (const int line : lines) {
        const clsItemTable::Record &record = records[std::size_t(line)];
        events.push_back({record[clsItemTable::ColKey].toString(),
                          record[clsItemTable::ColCaption].toString(),
                          record[clsItemTable::ColText].toString(),
                          record[clsItemTable::ColResource].toString(),
                          record[clsItemTable::ColStartDate].toDouble()
                              + record[clsItemTable::ColStartTime].toDouble(),
                          record[clsItemTable::ColEndDate].toDouble()
                              + record[clsItemTable::ColEndTime].toDouble()});
    }
    return events;
}

QByteArray CalendarDocument(std::vector<CalendarEvent> events)
{
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent &a, const CalendarEvent &b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
    const QTimeZone zone = QTimeZone::systemTimeZone();
    QStringList lines{QStringLiteral("BEGIN:VCALENDAR"), QStringLiteral("VERSION:2.0"),
                      QStringLiteral("PRODID:") + ProductId, QStringLiteral("CALSCALE:GREGORIAN")};
    const bool named = zone.isValid() && !zone.id().isEmpty();
    if (named && !events.empty()) {
        std::int64_t first = LocalInstantMSecs(events.front().start);
        std::int64_t last = LocalInstantMSecs(events.front().end);
        for (const CalendarEvent &event : events) {
            first = std::min(first, LocalInstantMSecs(std::min(event.start, event.end)));
            last = std::max(last, LocalInstantMSecs(std::max(event.start, event.end)));
        }
        lines << TimeZoneLines(zone, first - MSecsPerDay, last + MSecsPerDay);
    }
    const QString zoneId = named ? zoneParameter(zone) : QString();
    for (const CalendarEvent &event : events)
        lines << eventLines(event, zoneId);
    lines << QStringLiteral("END:VCALENDAR");
    QByteArray document;
    for (const QString &line : lines)
        document += IcalLine(line);
    return document;
}
