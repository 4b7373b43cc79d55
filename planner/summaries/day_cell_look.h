#pragma once

#include "summaries/day_list.h"

#include <QColor>
#include <QFont>

#include <optional>

class TavoraChartCtl;

// How a styled cell of the day list looks: "Resource" in the style of the line's resource row,
// "Caption" in the style of the appointment, centred both ways.
struct DayCellLook {
    QFont font;
    QColor foreColor;
    QColor backColor;
};

// The look of a cell, with the style's font cut to `maximumFontSize` points. None for the other
// columns and when the row, the appointment or its style is missing: the grid's own look serves.
[[nodiscard]] std::optional<DayCellLook> DayCellLookOf(TavoraChartCtl &chart,
                                                       const clsDayList::Line &line, int column,
                                                       double maximumFontSize);
