#pragma once

#include "model/chart_types.h"

#include <QString>

#include <optional>

class TavoraChartCtl;

// The chart a view command shows: the built-in sample (an empty path) or a timetable file,
// which is read and never modified. A file shows its first appointment near the left edge.
struct ViewSource {
    QString path;
    std::optional<long> zoom;
    std::optional<DateTime> start;
    // How the loaded chart reports errors (an E_REPORTERRORS), before it is zoomed and placed;
    // the file's own setting when not given.
    std::optional<int> errorReports;
};

// Fills a new, sized control from `source`; a file that cannot be read is a CommandFailure.
void loadViewSource(TavoraChartCtl &chart, const ViewSource &source);

// The earliest start of the chart's Gantt items, if it has any.
[[nodiscard]] std::optional<DateTime> firstAppointment(const TavoraChartCtl &chart);

// "sample", or the file's name, for window titles and failure lines.
[[nodiscard]] QString sourceName(const ViewSource &source);
