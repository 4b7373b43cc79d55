#pragma once

#include "model/chart_types.h"
#include "summaries/list_text.h"

#include <QByteArray>
#include <QString>

#include <vector>

class clsGanttItem;

// Appointments as an iCalendar file (RFC 5545) that phones and other calendar programs read.

struct CalendarEvent {
    QString key;         // the appointment's key: the event's UID, so a new export replaces
    QString summary;     // the caption
    QString description; // the text
    QString location;    // the resource
    DateTime start = 0;  // wall-clock times of the local zone
    DateTime end = 0;
};

// The appointments of the list's lines.
[[nodiscard]] std::vector<CalendarEvent> CalendarEventsOf(const ListRecords &records,
                                                          const std::vector<int> &lines);

// The whole file: one VEVENT per event in the order of their keys (so an export after a change
// differs only in the events that changed), times with the local zone's TZID and its VTIMEZONE.
// A time the clock showed twice is written in UTC, the one form no reader can take for the other
// occurrence. CR LF line ends, lines folded at 75 octets.
[[nodiscard]] QByteArray CalendarDocument(std::vector<CalendarEvent> events);
