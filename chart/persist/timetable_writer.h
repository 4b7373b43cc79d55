#pragma once

#include "korvane_gantt_internal.h"

#include <QString>

class clsChartModel;
class iTimetableSource;
class iTimetableStorage;

// Writes the model and the source's property block into the timetable file at `path` in one
// transaction: the property block, the core times, and of the stored collections the objects
// removed since the last save (deleted by id) and the changed ones. `everything` first marks every stored object changed, for a complete
// new file. A failure is thrown as ChartError; the file then keeps its previous contents and the
// chart keeps every change the failed save did not commit, so the next save writes it.
KORVANE_GANTT_INTERNAL void writeTimetable(clsChartModel &model, const iTimetableSource &source, const QString &path, bool everything);

// The same into a timetable held elsewhere (a database server), which stays open.
KORVANE_GANTT_INTERNAL void writeTimetable(clsChartModel &model, const iTimetableSource &source, iTimetableStorage &storage, bool everything);
