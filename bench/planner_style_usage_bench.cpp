#include "config/style_usage.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"

#include <benchmark/benchmark.h>

#include <memory>

// Before the style editor deletes a style it asks whether any appointment refers to it. An
// unused style is the worst case: every appointment's reference is read. Measured per call at
// growing chart sizes, with references spread over keys in other letter cases and positions.

namespace {

constexpr DateTime Day = 45000;
constexpr DateTime Hour = 1.0 / 24;
constexpr long Rows = 50;
constexpr long Styles = 20;

std::unique_ptr<TavoraChartCtl> newChart(long items)
{
    auto ctl = std::make_unique<TavoraChartCtl>();
    ctl->setErrorReports(RE_HIDE);
    for (long s = 1; s <= Styles; ++s)
        ctl->Styles()->Add(QStringLiteral("Style %1").arg(s));
    ctl->Styles()->Add(QStringLiteral("Unused"));
    for (long r = 1; r <= Rows; ++r)
        ctl->Rows()->Add(QStringLiteral("R%1").arg(r));
    ctl->GanttItems()->BatchModeOn();
    for (long i = 0; i < items; ++i) {
        const long s = i % Styles + 1;
        // Every third reference is a position, every other one a key in upper case.
        const QString reference = i % 3 == 0 ? QString::number(s)
                                  : i % 2 == 0 ? QStringLiteral("STYLE %1").arg(s)
                                               : QStringLiteral("Style %1").arg(s);
        const DateTime start = Day + double(i / Rows) * Hour;
        ctl->GanttItems()->Add({}, QStringLiteral("R%1").arg(i % Rows + 1), start, start + Hour,
                               {}, reference);
    }
    ctl->GanttItems()->BatchModeOff();
    return ctl;
}

void BM_StyleInUseUnused(benchmark::State &state)
{
    auto ctl = newChart(state.range(0));
    const auto unused = ctl->Styles()->Item(QStringLiteral("Unused"));
    for (auto _ : state)
        benchmark::DoNotOptimize(IsStyleUsed(*ctl, *unused, STU_GantItem));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StyleInUseUnused)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
