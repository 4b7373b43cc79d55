/*
 * Prints a chart into a PDF page by page. printToPdf has the chart size its print area for the
 * date range and opens an A4 landscape QPrinter. pageGrid then cuts the chart into bands that fit
 * the printable rectangle, and more than MostPdfPages is refused before printPages draws each band
 * through the chart's PrintControl. pageGrid is pure arithmetic, and printPages works with any
 * painter and page callback.
 */
#include "korvane-chart/pdf_print.h"

#include "control/tavora_chart_ctl.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Bands of `band` pixels that cover `whole`.
int bandsOver(long whole, long band)
{
    // This is ceiling division, so 2500 over bands of 1000 gives 3. `band` must be positive, and
    // pageGrid passes only widths and heights of at least 1.
    return int((whole + band - 1) / band);
}

} // namespace

PageGrid pageGrid(QSize chart, QSize printable, long pageWidth)
{
    PageGrid grid;
    // An empty size on either side returns the default grid with zero bands across and down, so
    // printPages draws nothing.
    if (chart.isEmpty() || printable.isEmpty())
        return grid;
    // For a 3000x1200 chart, a printable area of 1000x700 and a pageWidth of 1500: bandWidth is
    // 1500, scale is 0.667, bandHeight is floor(700/0.667) = 1050, across is 2 and down is 2.
    grid.bandWidth = pageWidth > 0 ? std::min<long>(pageWidth, chart.width()) : chart.width();
    grid.scale = double(printable.width()) / double(grid.bandWidth);
    // Keeping the height at least 1 stops a large scale from giving a zero band, which bandsOver
    // would divide by.
    grid.bandHeight = std::max(1L, long(std::floor(double(printable.height()) / grid.scale)));
    grid.across = bandsOver(chart.width(), grid.bandWidth);
    grid.down = bandsOver(chart.height(), grid.bandHeight);
    return grid;
}

int printPages(TavoraChartCtl &chart, QPainter &painter, const PageGrid &grid,
               const std::function<bool()> &newPage)
{
    const long width = chart.PrintControlWidth();
    const long height = chart.PrintControlHeight();
    int pages = 0;
    for (int down = 0; down < grid.down; ++down) {
        for (int across = 0; across < grid.across; ++across) {
            // The first page is already open when painting starts. If newPage fails, printing
            // stops and the pages printed so far are returned.
            if (pages > 0 && !newPage())
                return pages;
            const long x = across * grid.bandWidth;
            const long y = down * grid.bandHeight;
            // The chart's printing takes whole percentages; the painter scales the rest of the
            // way, so a band fills the printable width to the pixel.
            painter.save();
            painter.scale(grid.scale, grid.scale);
            // Bands at the right and bottom edges are cut to what remains. With a width of 2500
            // and bands of 1000, the third band is 500 wide.
            chart.PrintControl(&painter, x, y, std::min(grid.bandWidth, width - x),
                               std::min(grid.bandHeight, height - y), 0, 0, 100);
            painter.restore();
            ++pages;
        }
    }
    return pages;
}

int printToPdf(TavoraChartCtl &chart, const PdfJob &job)
{
    chart.InitializePrinter(job.start, job.end);
    const long width = chart.PrintControlWidth();
    const long height = chart.PrintControlHeight();
    // A row of absurd height would print pages without end.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        throw std::length_error("The chart is too large to print.");
    const QSize size{int(width), int(height)};

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(job.path);
    QPainter painter;
    // An empty chart returns 0 before the painter begins, so no file is opened for it.
    if (size.isEmpty() || !painter.begin(&printer))
        return 0;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const PageGrid grid = pageGrid(size, page.size(), job.pageWidth);
    // The product is taken in long so that across times down cannot overflow int. The painter is
    // ended before the throw so that the printer is closed.
    if (long(grid.across) * grid.down > MostPdfPages) {
        painter.end();
        throw std::length_error(QStringLiteral("The chart would take %1 pages; at most %2 are printed.")
                                    .arg(long(grid.across) * grid.down)
                                    .arg(MostPdfPages)
                                    .toStdString());
    }
    const int pages = printPages(chart, painter, grid, [&printer] { return printer.newPage(); });
    painter.end();
    return pages;
}
