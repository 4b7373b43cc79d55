#pragma once

#include "model/chart_types.h"

class TavoraChartCtl;

// Where the time line starts when the chart is moved to a day: one grid step before the first
// core time of that weekday, or midnight when the day has no core time after midnight.
[[nodiscard]] DateTime TimePointOfDay(const TavoraChartCtl &chart, DateTime day);
