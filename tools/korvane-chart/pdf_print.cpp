#include "korvane-chart/pdf_print.h"

#include "control/tavora_chart_ctl.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

int printToPdf(TavoraChartCtl &chart, const PdfJob &job)
{
    chart.InitializePrinter(job.start, job.end);
    const long width = chart.PrintControlWidth();
    const long height = chart.PrintControlHeight();

    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setOutputFileName(job.path);
    QPainter painter;
    if (width < 1 || height < 1 || !painter.begin(&printer))
        return 0;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const long bandWidth = job.pageWidth > 0 ? std::min(job.pageWidth, width) : width;
    // The scale is a whole percentage, as the chart's printing takes it.
    const long scale = std::max(1L, long(page.width()) * 100 / bandWidth);
    const long bandHeight = std::max(1L, long(page.height()) * 100 / scale);
    int pages = 0;
    for (long y = 0; y < height; y += bandHeight) {
        for (long x = 0; x < width; x += bandWidth) {
            if (pages > 0)
                printer.newPage();
            chart.PrintControl(&painter, x, y, std::min(bandWidth, width - x),
                               std::min(bandHeight, height - y), 0, 0, scale);
            ++pages;
        }
    }
    painter.end();
    return pages;
}
