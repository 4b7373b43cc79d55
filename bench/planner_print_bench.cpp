#include "control/tavora_chart_ctl.h"
#include "document/print_chart.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "timescale/date_time.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Printing the shown week of a chart to a PDF file with every row, as File "&Print" does: 10 000
// and 100 000 appointments on 1 000 and 4 000 resources. A print should cost the pages plus the
// appointments on them; the counters give the pages, so the time per page and per appointment
// can be read off the four cases.

namespace {

constexpr double Hour = 1.0 / 24;

struct Chart {
    Chart(long rows, long items)
    {
        ctl.resize(1920, 1080);
        ctl.InitProperties();
        ctl.setErrorReports(RE_HIDE);
        PaintSuppressor suppress(&ctl);
        ctl.RowHeadings()->Add(QStringLiteral("Resource"));
        for (long r = 1; r <= rows; ++r)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
        // Every appointment in the printed week: two a day per resource at most, then stacked.
        ctl.GanttItems()->BatchModeOn();
        for (long i = 0; i < items; ++i) {
            const long row = i % rows + 1;
            const long round = i / rows;
            const DateTime from = start + double(round % 5) + (round / 5 % 2) * 5 * Hour + 7 * Hour;
            ctl.GanttItems()->Add(QStringLiteral("Customer %1 service").arg(i), QStringLiteral("R%1").arg(row),
                                  from, from + 4 * Hour, QStringLiteral("K%1").arg(i));
        }
        ctl.GanttItems()->BatchModeOff();
        ctl.setZoomFactor(7);
        ctl.PositionTimeLine(start);
    }

    const DateTime start = joinDateTime(dayNumberFromCivil(2026, 3, 2), 0, 0, 0);
    TavoraChartCtl ctl;
};

void BM_PrintToPdf(benchmark::State &state)
{
    Chart chart(state.range(0), state.range(1));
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
