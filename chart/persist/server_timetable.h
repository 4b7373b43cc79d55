#pragma once

#include "korvane_gantt_internal.h"

#include <QString>

class clsChartModel;
class iTimetableSource;
class iTimetableTarget;

// Whole timetables on a database server, named by their address (server_address.h). Failures
// throw ChartError naming the address: a malformed address, a refused connection or password,
// a missing database or timetable, a failed statement.

// Reads the timetable into the model and the target, replacing their content, from one
// consistent state of the server (another planner's save is either wholly in it or not at all).
// The timetable on the server is left as it is.
KORVANE_GANTT_INTERNAL void readServerTimetable(clsChartModel &model, iTimetableTarget &target, const QString &address);

// Writes the whole chart as a new timetable at the address, in one transaction: a failure leaves
// nothing behind. A timetable of that name that exists already is never replaced.
KORVANE_GANTT_INTERNAL void writeNewServerTimetable(clsChartModel &model, const iTimetableSource &source, const QString &address);
