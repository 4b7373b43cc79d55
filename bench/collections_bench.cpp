#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <memory>

// Costs of the keyed collections at the sizes of real timetables: sorting and key lookups per
// object (expected n log n and n), adding items, and removing a row with its items, which
// rebuilds the items' key map once rather than once per removed item.

namespace {

constexpr long RowCount = 1000;

std::unique_ptr<TavoraChartCtl> newChart(long rows)
{
    auto ctl = std::make_unique<TavoraChartCtl>();
    ctl->setErrorReports(RE_HIDE);
    for (long r = 1; r <= rows; ++r)
        ctl->Rows()->Add(QStringLiteral("R%1").arg(r));
    return ctl;
}

QString itemKey(long i)
{
    return QStringLiteral("K%1").arg(i);
}

// `count` items spread round-robin over the chart's rows, with scattered start dates.
void addItems(TavoraChartCtl &ctl, long count, long rows)
{
    for (long i = 0; i < count; ++i) {
        const double start = 45000 + double((i * 7919) % count) / 24;
        ctl.GanttItems()->Add(QString(), QStringLiteral("R%1").arg(i % rows + 1), start, start + 0.1,
                              itemKey(i));
    }
}

void BM_SortGanttItems(benchmark::State &state)
{
    const long n = state.range(0);
    auto ctl = newChart(RowCount);
    addItems(*ctl, n, RowCount);
    bool descending = false;
    for (auto _ : state) {
        // Alternating directions reverse the whole order on every run.
        ctl->GanttItems()->Sort(QStringLiteral("StartDate"), descending, ES_DATE);
        descending = !descending;
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortGanttItems)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_ResolveKeys(benchmark::State &state)
{
    const long n = state.range(0);
    auto ctl = newChart(RowCount);
    addItems(*ctl, n, RowCount);
    QStringList keys;
    for (long i = n - 1; i >= 0; --i)
        keys << itemKey(i).toLower();
    for (auto _ : state) {
        for (const QString &key : keys)
            benchmark::DoNotOptimize(ctl->GanttItems()->Item(key));
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResolveKeys)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

void BM_AddGanttItems(benchmark::State &state)
{
    const long n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto ctl = newChart(RowCount);
        state.ResumeTiming();
        addItems(*ctl, n, RowCount);
        state.PauseTiming();
        ctl.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddGanttItems)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// 100 000 items on 1 000 rows; the removed row holds 1 000 of them when the rows are 100.
void BM_RemoveRowWithItems(benchmark::State &state)
{
    const long rows = state.range(0);
    constexpr long Items = 100000;
    for (auto _ : state) {
        state.PauseTiming();
        auto ctl = newChart(rows);
        addItems(*ctl, Items, rows);
        state.ResumeTiming();
        ctl->Rows()->Remove(QStringLiteral("R1"));
        state.PauseTiming();
        ctl.reset();
        state.ResumeTiming();
    }
    state.counters["removedItems"] = double(Items / rows);
}
BENCHMARK(BM_RemoveRowWithItems)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
