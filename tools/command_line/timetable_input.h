#pragma once

#include "model/chart_types.h"
#include "persist/item_span.h"

#include <QString>

#include <optional>

class TavoraChartCtl;

// What headless commands read: timetable files and dates. Failures throw CommandFailure naming
// the file or the option.

// Reads a timetable file into the chart, opened read-only and left exactly as it is (no lock
// file, no new table, no journal), or a timetable on a database server named by its address.
// With a span, a file gives only the items that touch it; a server gives every item.
void loadTimetableReadOnly(TavoraChartCtl &control, const QString &path,
                           const std::optional<ItemSpan> &span = std::nullopt);

// "YYYY-MM-DD" as the start of that day.
[[nodiscard]] DateTime dateArgument(const QString &option, const QString &text);
// "YYYY-MM-DD hh:mm".
[[nodiscard]] DateTime dateTimeArgument(const QString &option, const QString &text);
