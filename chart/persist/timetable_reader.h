#pragma once

#include <QString>

class TavoraChartCtl;

enum class TimetableAccess {
    // As the chart reads its file: an older file without [Tasks] gains the table.
    AddMissingTables,
    // The file is opened read-only and left exactly as it is.
    LeaveFileAsItIs,
};

// Reads the timetable file at `path` into the chart, replacing its content. The whole file is read
// before the chart changes, so a damaged or foreign file fails (ChartError) with the chart and the
// file as they were. A missing file changes nothing.
void readTimetable(TavoraChartCtl &control, const QString &path,
                   TimetableAccess access = TimetableAccess::AddMissingTables);
