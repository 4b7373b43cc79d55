#pragma once

#include <QString>

class TavoraChartCtl;

// Reads a timetable for a headless command: no dialog opens, and the file stays exactly as it
// is (an older file gains no table; nothing else is written beside it). A ".ars" path is a legacy
// document. Returns the problem as one line, or the empty text once the chart holds the file; on
// a problem the chart keeps what it held.
[[nodiscard]] QString readTimetableForCommand(TavoraChartCtl &control, const QString &path);
