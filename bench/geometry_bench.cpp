#include "control/tavora_chart_ctl.h"
#include "layout/frame_layout.h"
#include "model/rows.h"

#include <benchmark/benchmark.h>

#include <memory>

// The layout before every frame (scroll bars, the frame layout, row headings and rows placed)
// on timetables of growing length, scrolled to the middle. Its cost should follow the rows on
// screen, not the list: the time per layout stays flat from 1 000 to 100 000 rows.

namespace {

std::unique_ptr<TavoraChartCtl> chartWithRows(long rows)
{
    auto ctl = std::make_unique<TavoraChartCtl>();
    ctl->resize(1000, 700);
    ctl->setErrorReports(RE_HIDE);
    ctl->setAutomaticRedraw(false);
    for (long r = 1; r <= rows; ++r)
        ctl->Rows()->Add(QStringLiteral("R%1").arg(r));
    ctl->InitProperties();
    ctl->setFirstVisibleRow(rows / 2);
    return ctl;
}

void BM_FrameLayout(benchmark::State &state)
{
    const long rows = state.range(0);
    auto ctl = chartWithRows(rows);
    long first = rows / 2;
    for (auto _ : state) {
        // Alternate between two scroll positions so rows leave the view on every layout.
        first = first == rows / 2 ? rows / 2 + 7 : rows / 2;
        ctl->mp_SetFirstVisibleRowRaw(first);
        ctl->mp_LayoutScrollBars();
        ctl->mp_PlaceRowsAndHeadings(*ctl->mp_oFrameLayout());
        benchmark::DoNotOptimize(ctl->LastVisibleRow());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_FrameLayout)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::o1);

} // namespace
