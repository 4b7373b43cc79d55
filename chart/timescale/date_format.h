#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"
#include "timescale/date_time.h"

#include <QLocale>
#include <QString>

// Renders a date with the system's format strings, using the locale's names and separators.
//
// Patterns (letters in either case): d dd ddd dddd (day, padded, short and long day name),
// ddddd dddddd (the locale's short and long date), w (day of the week counted from the rule's
// first day), ww (week of the year under the rule), m mm mmm mmmm (month, padded, short and long
// name), q (quarter), y (day of the year), yy yyyy (year), h hh n nn s ss (time fields), ttttt
// (long time), c (general date); am/pm, a/p (12-hour clock, the marker in the case written),
// ampm (12-hour clock, the locale's marker); ":" and "/" become the locale's separators; a
// backslash copies the next character and double quotes copy their text. Named formats:
// "General Date", "Long Date", "Medium Date", "Short Date", "Long Time", "Medium Time",
// "Short Time". An empty format is "General Date".
[[nodiscard]] KORVANE_GANTT_INTERNAL QString FormatDate(DateTime date, const QString &format,
                                 const QLocale &locale = QLocale(), const WeekRule &weekRule = {});
