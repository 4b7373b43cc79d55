#pragma once

#include "korvane_gantt_internal.h"
#include "persist/item_span.h"

#include <QString>

#include <optional>

class clsChartModel;
class iTimetableStorage;
class iTimetableTarget;

enum class TimetableAccess {
    // As the chart reads its file: an older file without [Tasks] gains the table.
    AddMissingTables,
    // The file is opened read-only and left exactly as it is.
    LeaveFileAsItIs,
};

// Reads the timetable file at `path` into the model and the target's settings, replacing their
// content. The whole file is read before either changes, so a damaged or foreign file fails
// (ChartError) with the chart and the file as they were. A missing file changes nothing.
// With a span, only the Gantt items that touch it are read (everything else is read whole).
KORVANE_GANTT_INTERNAL void readTimetable(clsChartModel &model, iTimetableTarget &target, const QString &path,
                   TimetableAccess access = TimetableAccess::AddMissingTables,
                   const std::optional<ItemSpan> &span = std::nullopt);

// The same from a timetable held elsewhere (a database server); the storage stays open.
KORVANE_GANTT_INTERNAL void readTimetable(clsChartModel &model, iTimetableTarget &target, iTimetableStorage &storage,
                   TimetableAccess access = TimetableAccess::AddMissingTables);
