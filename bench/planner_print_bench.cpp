#include "bench/support/row_chart.h"
#include "document/print_chart.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Printing the shown week of a chart to a PDF file with every row, as File "&Print" does: 10 000
// and 100 000 appointments on 1 000 and 4 000 resources. A print should cost the pages plus the
// appointments on them; the counters give the pages, so the time per page and per appointment
// can be read off the four cases.

namespace {

// Every appointment in the printed week, on weekdays from 07:00 and 12:00.
DateTime weekItems(long, long round)
{
    return RowChartStart + double(round % 5) + (7 + (round / 5 % 2) * 5) / 24.0;
}

void BM_PrintToPdf(benchmark::State &state)
{
    RowChart chart(state.range(0), state.range(1), weekItems);
    chart.ctl.Redraw();
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
        printer.setPageOrientation(QPageLayout::Landscape);
        pages = PrintChartPages(chart.ctl, printer, true, QStringLiteral("Workshop printed"));
    }
    state.counters["resources"] = double(state.range(0));
    state.counters["appointments"] = double(state.range(1));
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_PrintToPdf)
    ->Args({1000, 10000})
    ->Args({1000, 100000})
    ->Args({4000, 10000})
    ->Args({4000, 100000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
