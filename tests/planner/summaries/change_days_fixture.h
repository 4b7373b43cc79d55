#pragma once

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "support/zone_days.h"
#include "timescale/date_time.h"

#include <QString>

namespace korvane::test {

[[nodiscard]] inline DateTime wallClock(int year, int month, int day, int hour, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

// A timetable with appointments on the clock-change days of every zone of the suite:
// - "Bay 1" holds 01:00-04:00 on each change day and nothing else on those days ("DST-" keys);
// - "Bay 2, north; east" holds a time the clock skips (02:30 on the forward days), times it shows
//   twice (in the repeated hours), a weekly 08:00 series across the Berlin forward day, and texts
//   with commas, semicolons, backslashes, line breaks, non-ASCII letters and a caption too long
//   for one line of an iCalendar file.
inline void WriteChangeDaysTimetable(const QString &path)
{
    TavoraChartCtl chart;
    chart.setErrorReports(RE_RAISE);
    chart.Rows()->Add(QStringLiteral("R1"), QStringLiteral("Bay 1"));
    chart.Rows()->Add(QStringLiteral("R2"), QStringLiteral("Bay 2, north; east"));
    clsGanttItems &items = *chart.GanttItems();
    const auto add = [&](const QString &key, const QString &row, DateTime start, DateTime end,
                         const QString &caption = QString(), const QString &text = QString()) {
        items.Add(caption.isEmpty() ? QStringLiteral("Job ") + key : caption, row, start, end, key);
        items.Item(key)->setText(text);
    };
    for (const ZoneDays &zone : ZoneTable) {
        if (!zone.changes)
            continue;
        const QString name = QString::fromLatin1(zone.zone).section(QLatin1Char('/'), 1);
        add(QStringLiteral("DST-F-") + name, QStringLiteral("R1"),
            wallClock(zone.forwardYear, zone.forwardMonth, zone.forwardDay, 1),
            wallClock(zone.forwardYear, zone.forwardMonth, zone.forwardDay, 4));
        add(QStringLiteral("DST-B-") + name, QStringLiteral("R1"),
            wallClock(zone.backYear, zone.backMonth, zone.backDay, 1),
            wallClock(zone.backYear, zone.backMonth, zone.backDay, 4));
        add(QStringLiteral("GAP-") + name, QStringLiteral("R2"),
            wallClock(zone.forwardYear, zone.forwardMonth, zone.forwardDay, 2, 30),
            wallClock(zone.forwardYear, zone.forwardMonth, zone.forwardDay, 5));
        add(QStringLiteral("TWICE-") + name, QStringLiteral("R2"),
            wallClock(zone.backYear, zone.backMonth, zone.backDay, zone.backRepeatedHour, 30),
            wallClock(zone.backYear, zone.backMonth, zone.backDay, zone.backRepeatedHour + 1, 30));
    }
    for (int week = 0; week < 3; ++week) {
        const QString key = QStringLiteral("SERIES-%1").arg(week);
        add(key, QStringLiteral("R2"), wallClock(2026, 3, 22 + 7 * week, 8),
            wallClock(2026, 3, 22 + 7 * week, 9), QStringLiteral("Weekly check"));
        items.Item(key)->setSeriesID(QStringLiteral("{WEEKLY}"));
    }
    add(QStringLiteral("TEXTS"), QStringLiteral("R2"), wallClock(2026, 6, 1, 9),
        wallClock(2026, 6, 1, 10, 30), QStringLiteral("Brakes, front; rear \\ Größe"),
        QStringLiteral("Line one\r\nZweite Zeile: Ölwechsel, Bremsflüssigkeit; Reifen \\ "
                       "Sommerreifen \u2013 Kunde wartet \u2013 Überprüfung der gesamten "
                       "Bremsanlage\nthird line €"));
    add(QStringLiteral("LONG"), QStringLiteral("R2"), wallClock(2026, 6, 2, 9),
        wallClock(2026, 6, 2, 10),
        QStringLiteral("Überprüfung der Bremsanlage und Ölwechsel für den Kunden Jürgen Müller "
                       "(ÄÖÜäöüß) ✓"));
    chart.WriteXML(path);
}

} // namespace korvane::test
