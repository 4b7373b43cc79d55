#pragma once

#include "control/chart_types.h"

#include <QString>

class TavoraChartCtl;

// Prints a chart over a date range into a PDF file through the chart's own printing members:
// the virtual chart is sized for the range and cut into pages.
struct PdfJob {
    QString path;
    DateTime start = 0;
    DateTime end = 0;
    // Chart pixels across one page; 0 puts the whole width on one page.
    long pageWidth = 0;
};

// The number of pages printed, or 0 when the file could not be opened.
[[nodiscard]] int printToPdf(TavoraChartCtl &chart, const PdfJob &job);
