#pragma once

#include <vector>

class TavoraChartCtl;

// The widths of the row headings, in their order, and last the width of the fixed column they
// stand in: what sizing a heading with the mouse changes.
using HeadingWidths = std::vector<long>;

[[nodiscard]] HeadingWidths HeadingWidthsOf(TavoraChartCtl &chart);
// Gives the headings their widths back; headings that came or went since are left alone.
void RestoreHeadingWidths(TavoraChartCtl &chart, const HeadingWidths &widths);
