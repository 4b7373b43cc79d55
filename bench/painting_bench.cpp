// Cost of one 1920 × 1080 frame with 1 000, 10 000 and 100 000 Gantt items on 1 000 rows. The
// rows and the range on screen are the same in every case: each row has one item in view and the
// rest weeks later, so the frame's cost should follow what is on screen, not the chart's size.
#include "bench/support/row_chart.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long RowCount = 1000;
constexpr double DaysBetweenHiddenItems = 30;

// Each row has one item in view and the rest weeks later.
DateTime spreadItems(long row, long round)
{
    return RowChartStart + round * DaysBetweenHiddenItems + (row % 10) / 24.0;
}

void BM_Frame(benchmark::State &state)
{
    RowChart chart(RowCount, state.range(0), spreadItems);
    chart.ctl.Redraw();
    for (auto _ : state)
        chart.ctl.Redraw();
    state.counters["items"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
