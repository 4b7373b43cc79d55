/*
 * Prints a chart in horizontal bands, one per page, each below a header line, and runs the printer
 * choice that leads there. DoPrint offers the installed printers, a PDF file and a preview;
 * PrintChartPages takes the scale and band height from the page and the chart's virtual print
 * size, then draws each band with PrintControl. The real printer chosen last is kept in
 * currentPrinter for the life of the process and preselected next time.
 */
#include "document/print_chart.h"

#include "common/message.h"
#include "common/print_file.h"
#include "control/tavora_chart_ctl.h"
#include "prompts/dialogs.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace {

const QString PdfFileEntry = QStringLiteral("PDF file…");
const QString PreviewEntry = QStringLiteral("Print preview…");

// Empty until an installed printer is chosen; the PDF and preview entries leave it unchanged.
QString &currentPrinter()
{
    static QString name;
    return name;
}

QFont headerFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(14);
    return font;
}

int screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dots per inch when there is no primary screen.
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

} // namespace

QString PrintHeaderText(const QString &title, DateTime now)
{
    QString text = title + QStringLiteral(" printed at ") + FormatDate(now, QStringLiteral("Short Date"))
                   + QStringLiteral(" at") + QLatin1Char(' ')
                   + FormatDate(now, QStringLiteral("Short Time"));
    // Only leading spaces go, e.g. an empty title leaves the text starting with "printed at".
    qsizetype blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

long PrintScalePercent(bool fitToWidth, long pageWidth, long chartWidth, int printerDpi,
                       int screenDpiValue)
{
    // E.g. a 1200 dpi printer and a 96 dpi screen give 1250 percent; the divisor is held at least
    // 1 and the result at least 1.
    if (!fitToWidth)
        return std::max(1L, long(printerDpi) * 100 / std::max(1, screenDpiValue));
    if (chartWidth < 1)
        return 100;
    // Integer division: page 9000 and chart 2000 give 4, so 400 percent; page 1500 gives 0 and
    // falls through to 1500 * 100 / 2000 = 75 percent.
    const long times = pageWidth / chartWidth;
    if (times >= 1)
        return times * 100;
    return std::max(1L, pageWidth * 100 / chartWidth);
}

int PrintChartPages(TavoraChartCtl &chart, QPrinter &printer, bool fitToWidth,
                    const QString &header)
{
    // Every row is printed: the virtual chart is as tall as all of them.
    chart.InitializePrinter(chart.TimeLineStart(), chart.TimeLineEnd());
    const long width = chart.PrintControlWidth();
    const long height = chart.PrintControlHeight();
    // With no size there is nothing to print: no painter begins and 0 pages come back.
    if (width < 1 || height < 1)
        return 0;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const long scale = PrintScalePercent(fitToWidth, page.width(), width, printer.resolution(),
                                         screenDpi());
    const int headerHeight = QFontMetrics(headerFont(), &printer).height();
    // The chart starts below the header, in chart pixels, which the scale maps to the page.
    const long margin = (long(headerHeight) * 100 + scale - 1) / scale;
    // Chart pixels per page below the header, e.g. page height 6000 at 400 percent is 1500, minus
    // margin 30 gives 1470; never below 1.
    const long band = std::max(1L, long(page.height()) * 100 / scale - margin);
    // A row of absurd height would print pages without end.
    const long pageCount = (height + band - 1) / band;
    // Checked before the painter begins, so an oversize chart leaves the printer untouched.
    if (pageCount > MostPrintedPages)
        throw std::length_error(QStringLiteral("The chart would take %1 pages; at most %2 are printed.")
                                    .arg(pageCount)
                                    .arg(MostPrintedPages)
                                    .toStdString());

    QPainter painter;
    // begin fails when the printer cannot be started; DoPrint reports that 0.
    if (!painter.begin(&printer))
        return 0;
    int pages = 0;
    // Bands follow each other down the chart; the last takes only what is left, e.g. height 3000
    // with band 1470 prints 1470, 1470 and 60 on three pages.
    for (long y = 0; y < height; y += band) {
        if (pages > 0)
            printer.newPage();
        painter.setFont(headerFont());
        painter.drawText(QRect(0, 0, page.width(), headerHeight), Qt::AlignLeft | Qt::AlignTop,
                         header);
        chart.PrintControl(&painter, 0, y, width, std::min(band, height - y), 0, margin, scale);
        ++pages;
    }
    painter.end();
    return pages;
}

QString CurrentPrinterName()
{
    return currentPrinter().isEmpty() ? QPrinterInfo::defaultPrinterName() : currentPrinter();
}

bool DoPrint(TavoraChartCtl &chart, bool fitToWidth, const QString &title)
{
    try {
        QStringList entries = QPrinterInfo::availablePrinterNames();
        // Indices below this are installed printers; the PDF and preview entries come after them.
        const qsizetype installed = entries.size();
        const QString current = CurrentPrinterName();
        entries << PdfFileEntry << PreviewEntry;
        const auto chosen = activeDialogs().chooseItem(
            nullptr, QStringLiteral("Print"), QStringLiteral("Select printer"), entries,
            std::max(0, int(entries.indexOf(current))));
        if (!chosen)
            return false;

        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        const QString header = PrintHeaderText(title, currentDateTime());
        if (*chosen < installed) {
            currentPrinter() = entries[*chosen];
            printer.setPrinterName(currentPrinter());
        } else if (entries[*chosen] == PreviewEntry) {
            // The preview paints through paintRequested whenever it needs pages; only the dialog's
            // result is returned.
            QPrintPreviewDialog preview(&printer);
            QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter *p) {
                AddPdfSuffix(*p);
                PrintChartPages(chart, *p, fitToWidth, header);
            });
            return preview.exec() == QDialog::Accepted;
        } else {
            const QString path =
                ChooseSaveFileName(nullptr, QStringLiteral("Print"), {}, PdfFilter());
            // Without a chosen path nothing is printed and false comes back.
            if (path.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
        }
        // Zero pages means the painter could not begin or the chart had no size; both are reported
        // as the printer or file not starting.
        if (PrintChartPages(chart, printer, fitToWidth, header) == 0)
            throw std::runtime_error(
                QStringLiteral("The printer '%1' could not be started.")
                    .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                             : printer.outputFileName())
                    .toStdString());
        return true;
    } catch (...) {
        ReportException(QStringLiteral("Sub:bsSupport:DoPrint"), true);
    }
    return false;
}
