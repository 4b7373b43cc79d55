// The clean-up of old appointments on load: 1 000 to 100 000 appointments on 50 resources, every
// second one old. Reported per appointment, the cost should stay flat as the chart grows.
#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "document/old_items.h"
#include "model/gantt_items.h"
#include "model/rows.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long Resources = 50;
constexpr DateTime Limit = 45000.0;

void fill(TavoraChartCtl &chart, long count)
{
    chart.setAutomaticRedraw(false);
    chart.GanttItems()->Clear();
    if (chart.Rows()->Count() == 0) {
        for (long r = 1; r <= Resources; ++r)
            chart.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
    }
    for (long i = 0; i < count; ++i) {
        // Even positions ended before the limit, odd ones after it.
        const DateTime start = Limit + (i % 2 == 0 ? -10.0 : 10.0) + (i % 97) / 100.0;
        chart.GanttItems()->Add(QString(), QStringLiteral("R%1").arg(i % Resources + 1), start,
                                start + 0.01);
    }
}

void BM_RemoveOldItems(benchmark::State &state)
{
    const long count = state.range(0);
    TavoraChartCtl chart;
    FillDefaultContent(chart);
    long looked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill(chart, count);
        state.ResumeTiming();
        const long removed = RemoveOldItems(chart, Limit, [&looked](long n) {
            looked = n;
            return true;
        });
        benchmark::DoNotOptimize(removed);
    }
    benchmark::DoNotOptimize(looked);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_RemoveOldItems)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
