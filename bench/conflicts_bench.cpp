#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"

#include <benchmark/benchmark.h>

#include <memory>

// The conflict test runs on every pointer movement of an add, move or stretch, so its cost must
// follow the items of one row, not the chart. Measured per call in microseconds: the steady
// state of a drag (no change between calls) at growing chart sizes and row densities, and the
// first call after the items changed.

namespace {

constexpr DateTime Day = 45000;
constexpr DateTime Hour = 1.0 / 24;

// `items` one-hour items spread round-robin over `rows` rows; on each row they follow one
// another with an hour's gap, so a test in a gap finds no conflict and reads the whole row.
std::unique_ptr<TavoraChartCtl> newChart(long items, long rows)
{
    auto ctl = std::make_unique<TavoraChartCtl>();
    ctl->setErrorReports(RE_HIDE);
    for (long r = 1; r <= rows; ++r)
        ctl->Rows()->Add(QStringLiteral("R%1").arg(r));
    ctl->GanttItems()->BatchModeOn();
    for (long i = 0; i < items; ++i) {
        const DateTime start = Day + double(i / rows) * 2 * Hour;
        ctl->GanttItems()->Add({}, QStringLiteral("R%1").arg(i % rows + 1), start, start + Hour);
    }
    ctl->GanttItems()->BatchModeOff();
    return ctl;
}

void BM_ConflictDragStep(benchmark::State &state)
{
    const long items = state.range(0);
    const long rows = state.range(1);
    auto ctl = newChart(items, rows);
    const QString row = QStringLiteral("R%1").arg(rows / 2);
    const long perRow = items / rows;
    long step = 0;
    for (auto _ : state) {
        // A different gap of the row at every step, as a dragged pointer would give.
        const DateTime gap = Day + double(step++ % perRow) * 2 * Hour + 1.25 * Hour;
        benchmark::DoNotOptimize(ctl->InConflictEx(gap, gap + 0.5 * Hour, row, 1));
    }
    state.counters["itemsOnRow"] = double(perRow);
}
BENCHMARK(BM_ConflictDragStep)
    ->Args({1000, 1000})
    ->Args({10000, 1000})
    ->Args({100000, 1000})
    ->Args({100000, 50})
    ->Unit(benchmark::kMicrosecond);

// A host storing a series asks, then adds or moves an item, then asks again: new items and new
// rows are taken into the lookup in place.
void BM_ConflictAfterRowChange(benchmark::State &state)
{
    auto ctl = newChart(state.range(0), state.range(1));
    const auto moved = ctl->GanttItems()->mp_oAt(1);
    bool flip = false;
    for (auto _ : state) {
        moved->setRowKey(flip ? QStringLiteral("R1") : QStringLiteral("R2"));
        flip = !flip;
        benchmark::DoNotOptimize(ctl->InConflict(Day, Day + Hour, QStringLiteral("R2")));
    }
}
BENCHMARK(BM_ConflictAfterRowChange)->Args({100000, 1000})->Unit(benchmark::kMicrosecond);

void BM_ConflictAfterAdd(benchmark::State &state)
{
    auto ctl = newChart(state.range(0), state.range(1));
    for (auto _ : state) {
        ctl->GanttItems()->Add({}, QStringLiteral("R2"), Day - Hour, Day);
        benchmark::DoNotOptimize(ctl->InConflict(Day, Day + Hour, QStringLiteral("R2")));
    }
}
BENCHMARK(BM_ConflictAfterAdd)->Args({100000, 1000})->Unit(benchmark::kMicrosecond);

// Removing, sorting or clearing renumbers the items: the first question afterwards files the
// whole collection by row once. That build alone:
void BM_RowLookupBuild(benchmark::State &state)
{
    auto ctl = newChart(state.range(0), state.range(1));
    const clsCollectionBase &engine = ctl->GanttItems()->mp_oEngine();
    for (auto _ : state) {
        clsRowItemIndex index;
        benchmark::DoNotOptimize(index.positionsOnRow(engine, QStringLiteral("R2")).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RowLookupBuild)->Args({100000, 1000})->Unit(benchmark::kMillisecond);

} // namespace
