#pragma once

#include "command_line/command_line.h"
#include "model/chart_types.h"

#include <QString>

#include <cstdint>
#include <optional>

class TavoraChartCtl;

// Argument handling the summary and list commands share.

inline const QString SortOptionName = QStringLiteral("sort");
inline const QString DescendingOptionName = QStringLiteral("descending");

// Reads the timetable named by the command's single positional argument, leaving the file as it is.
void readTimetableArgument(TavoraChartCtl &chart, const CommandArguments &arguments);

// The date option `name` ("YYYY-MM-DD") as the start of its day; none when it is not given.
[[nodiscard]] std::optional<DateTime> optionalDateOption(const CommandArguments &arguments,
                                                         const QString &name);

// --descending orders nothing without a --sort heading; refused rather than ignored.
void requireSortForDescending(const CommandArguments &arguments);

// A day number as "YYYY-MM-DD".
[[nodiscard]] QString isoDayText(std::int64_t dayNumber);
