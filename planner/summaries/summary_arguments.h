#pragma once

#include "command_line/command_line.h"
#include "model/chart_types.h"
#include "persist/item_span.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class TavoraChartCtl;
class clsRow;

// Argument handling the summary and list commands share.

inline const QString SortOptionName = QStringLiteral("sort");
inline const QString DescendingOptionName = QStringLiteral("descending");
inline const QString ResourceOptionName = QStringLiteral("resource");

// Reads the timetable named by the command's single positional argument, leaving the file as it is.
void readTimetableArgument(TavoraChartCtl &chart, const CommandArguments &arguments);
// The same for a summary of the days from `firstDay` to `lastDay`: only the appointments of
// SpanOfDays are read.
void readTimetableArgument(TavoraChartCtl &chart, const CommandArguments &arguments, std::int64_t firstDay,
                           std::int64_t lastDay);

// What a summary of the days from `firstDay` to `lastDay` reads of a timetable: the appointments
// that touch them, with those of the day before and the day after, so that no rounding of a
// moment to its second leaves one out. The summary's own rules then pick its lines as they do
// from the whole timetable.
[[nodiscard]] ItemSpan SpanOfDays(std::int64_t firstDay, std::int64_t lastDay);

// The resource the --resource option names by key or caption; a failure when none or several do.
[[nodiscard]] std::shared_ptr<clsRow> resourceArgument(TavoraChartCtl &chart, const QString &name);

// The date option `name` ("YYYY-MM-DD") as the start of its day; none when it is not given.
[[nodiscard]] std::optional<DateTime> optionalDateOption(const CommandArguments &arguments,
                                                         const QString &name);

// --descending orders nothing without a --sort heading; refused rather than ignored.
void requireSortForDescending(const CommandArguments &arguments);

// A day number as "YYYY-MM-DD".
[[nodiscard]] QString isoDayText(std::int64_t dayNumber);
