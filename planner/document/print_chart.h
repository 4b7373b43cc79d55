#pragma once

#include "model/chart_types.h"

#include <QString>

class QPrinter;
class TavoraChartCtl;

// Printing a chart with a header line on every page, from the main window (File "&Print"), the
// monthly summary and the --print command.

// "TITLE printed at DATE at TIME" with the locale's short date and time; leading blanks removed.
[[nodiscard]] QString PrintHeaderText(const QString &title, DateTime now);

// The printing scale in percent. Fit to width: the whole number of times the chart's width goes
// into the page's, times 100; a page narrower than the chart gets the exact percentage instead
// (at least 1), never 0. Otherwise the printer's pixels per inch against the screen's.
[[nodiscard]] long PrintScalePercent(bool fitToWidth, long pageWidth, long chartWidth,
                                     int printerDpi, int screenDpi);

// The most pages one print makes: far more than any timetable fills, few enough to end soon.
constexpr long MostPrintedPages = 1000;

// Prints the chart's shown time range onto the printer: every row, going on over further pages
// when the rows do not fit one, each page led by `header` in "Arial" 14. Returns the pages
// printed; 0 when the printer could not be started. Rows that would fill more than
// MostPrintedPages throw std::length_error before anything is printed.
int PrintChartPages(TavoraChartCtl &chart, QPrinter &printer, bool fitToWidth,
                    const QString &header);

// The printer chosen last ("Print"), else the system's default printer.
[[nodiscard]] QString CurrentPrinterName();

// The whole print command: the printer choice "Print" (the installed printers, a PDF file, a
// print preview), then the pages with `title` in the header. Failures are reported; returns
// whether anything was printed.
bool DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title);
