#pragma once

#include "model/chart_types.h"

class TavoraChartCtl;

// The tool's sample chart, built in code: a dozen resources under two row headings, styles that
// show gradients, hatches, pictures and end shapes, items over several days, a time block and
// marked core times. Everything is fixed, including the marker date, so a rendered frame is the
// same on every run.
namespace sample {

// Monday, 2 March 2026, 00:00: where the sample's time line starts.
[[nodiscard]] DateTime startDate();
constexpr long DefaultZoom = 7;

// Fills a control that has no content yet and leaves it initialised, at `startDate`.
void build(TavoraChartCtl &chart);

} // namespace sample
