#pragma once

#include "model/chart_types.h"

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class TavoraChartCtl;

// Prints a chart over a date range into a PDF file through the chart's own printing members:
// the virtual chart is sized for the range, cut into bands and each band scaled to fill the
// printable width of a page, keeping its proportions; rows that do not fit go on further pages
// down.
struct PdfJob {
    QString path;
    DateTime start = 0;
    DateTime end = 0;
    // Chart pixels across one page; 0 puts the whole width on one page.
    long pageWidth = 0;
};

// How a virtual chart of `chart` pixels is cut into pages whose printable area is `printable`
// device pixels: bands `bandWidth` chart pixels wide, each drawn `scale` device pixels per chart
// pixel, and `bandHeight` chart pixels down a page.
struct PageGrid {
    double scale = 1;
    long bandWidth = 1;
    long bandHeight = 1;
    int across = 0;
    int down = 0;
};
[[nodiscard]] PageGrid pageGrid(QSize chart, QSize printable, long pageWidth);

// Prints the virtual chart that InitializePrinter sized, page by page on `painter`, from the top
// left band across and then down; `newPage` starts every page after the first and answers
// whether it could. The number of pages printed.
int printPages(TavoraChartCtl &chart, QPainter &painter, const PageGrid &grid,
               const std::function<bool()> &newPage);

// The most pages one PDF gets: far more than any timetable fills, few enough to end soon.
constexpr long MostPdfPages = 1000;

// The number of pages printed, or 0 when the file could not be opened. A chart that would take
// more than MostPdfPages throws std::length_error.
[[nodiscard]] int printToPdf(TavoraChartCtl &chart, const PdfJob &job);
