#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <QByteArrayView>
#include <QString>

// How values are held in the columns of the timetable file. Texts, integers and booleans map
// onto the engine's own types (booleans are written 1; any non-zero value reads as true); dates
// and times of day are fixed-width digit texts.
namespace StoredValue {

// "YYYYMMDDHHmmSS", the date rounded to the nearest second.
[[nodiscard]] KORVANE_GANTT_INTERNAL QString dateText(DateTime value);
// Reads a stored date. A text of another length is padded on the left with "0" (or cut to its
// last 14 characters); fields out of range carry over as a calendar does (month 13 is January of
// the next year). An empty text (a NULL column) is the zero date. A field that is not a number
// throws ChartError 13, a date that carries over beyond the years 1 to 9999 ChartError 6.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime dateFromText(const QString &text);
// The same from the engine's UTF-8 text; a plain "YYYYMMDDHHmmSS" is read without a conversion.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime dateFromUtf8(QByteArrayView text);

// "HHmmSS", the time of day of the value.
[[nodiscard]] KORVANE_GANTT_INTERNAL QString timeText(DateTime value);
// Reads a stored time of day by the same rules on 6 characters.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime timeFromText(const QString &text);

// Colours are stored as their signed 32-bit value, so system colour 15 is -2147483633.
[[nodiscard]] inline qint64 colorValue(OLE_COLOR color) { return static_cast<qint32>(color); }
[[nodiscard]] inline OLE_COLOR colorFromValue(qint64 value)
{
    return static_cast<OLE_COLOR>(static_cast<qint32>(value));
}

// Font sizes are kept to four decimal places.
[[nodiscard]] KORVANE_GANTT_INTERNAL double fontSizeValue(double pointSize);

// The date of a year, month and day plus a time of day; fields out of range carry over as a
// calendar does (month 13 is January of the next year, hour 24 the next day).
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime fromCalendar(long long year, long long month, long long day, long long hour,
                                    long long minute, long long second);

// "YYYY-MM-DD hh:mm:ss", the form dates take in legacy documents and in reports.
[[nodiscard]] KORVANE_GANTT_INTERNAL QString readableText(DateTime value);

} // namespace StoredValue
