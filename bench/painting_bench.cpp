// Cost of one 1920 × 1080 frame with 1 000, 10 000 and 100 000 Gantt items on 1 000 rows. The
// rows and the range on screen are the same in every case: each row has one item in view and the
// rest weeks later, so the frame's cost should follow what is on screen, not the chart's size.
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "timescale/date_time.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long RowCount = 1000;
constexpr double Hour = 1.0 / 24;
constexpr double DaysBetweenHiddenItems = 30;

struct Chart {
    explicit Chart(long itemCount)
    {
        ctl.resize(1920, 1080);
        ctl.InitProperties();
        ctl.setErrorReports(RE_HIDE);
        PaintSuppressor suppress(&ctl);
        ctl.RowHeadings()->Add(QStringLiteral("Resource"));
        for (long r = 1; r <= RowCount; ++r)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
        ctl.GanttItems()->BatchModeOn();
        for (long i = 0; i < itemCount; ++i) {
            const long row = i % RowCount + 1;
            const long round = i / RowCount;
            const DateTime from = start + round * DaysBetweenHiddenItems + (row % 10) * Hour;
            ctl.GanttItems()->Add(QStringLiteral("Item %1").arg(i), QStringLiteral("R%1").arg(row),
                                  from, from + 4 * Hour, QStringLiteral("K%1").arg(i));
        }
        ctl.GanttItems()->BatchModeOff();
        ctl.setZoomFactor(7);
        ctl.PositionTimeLine(start);
    }

    const DateTime start = joinDateTime(dayNumberFromCivil(2026, 3, 2), 0, 0, 0);
    TavoraChartCtl ctl;
};

void BM_Frame(benchmark::State &state)
{
    Chart chart(state.range(0));
    chart.ctl.Redraw();
    for (auto _ : state)
        chart.ctl.Redraw();
    state.counters["items"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
