#pragma once

#include <QString>

class TavoraChartCtl;

// Reading and writing timetables for the commands, files or timetables on a database server named
// by their address ("postgresql://..."). A failure throws CommandFailure naming the file or
// address and the problem; inputs are never modified.

// Reads a timetable (".ars" legacy document or timetable file) into the chart.
void loadTimetable(TavoraChartCtl &control, const QString &path);

// Writes the whole chart as a new timetable file at `path`, replacing what is there only once the
// new file is complete. At a server address the timetable is written in one transaction and an
// existing timetable of that name is never replaced. `input`, when given, is the file the chart came from, which is never
// replaced.
void saveNewTimetable(TavoraChartCtl &control, const QString &path, const QString &input = {});
