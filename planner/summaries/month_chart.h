#pragma once

#include "model/chart_types.h"
#include "summaries/month_entries.h"

#include <QString>

#include <vector>

class TavoraChartCtl;

// The chart of the monthly summary: one row per day of a month ("~r01" ... "~r31"), each row a
// 24-hour time line of the chart's base day on which the entries of that day stand.

// The row key of a day of the month: "~r01" ... "~r31".
[[nodiscard]] QString MonthRowKey(int day);

// Gives a new chart the monthly summary's fixed settings (hourly notches on a five-minute scale,
// nothing editable, no scroll bars or stripes, failures raised as events) and content: the row
// styles, a copy of every keyed style of `mainChart`, the "Date" heading, the 31 day rows of
// `rowHeight` pixels and Saturday's core times, which mark the base day's time line.
void SetUpMonthChart(TavoraChartCtl &chart, TavoraChartCtl &mainChart, long rowHeight);

// Shows the month of `month` with its entries: the day rows get their dates, the rows past the
// month's end empty captions, and every entry becomes a Gantt item linked to its appointment
// through SeriesID. Styles the chart does not know are drawn in the default style.
void FillMonthChart(TavoraChartCtl &chart, DateTime month, const std::vector<MonthEntry> &entries);
