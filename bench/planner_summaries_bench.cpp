#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "summaries/month_chart.h"
#include "summaries/month_entries.h"
#include "summaries/utilization_table.h"
#include "timescale/date_time.h"

#include <benchmark/benchmark.h>

#include <memory>

// The utilization window recomputes the whole table after every burst of changes, and the
// monthly summary rebuilds its chart after every change of an appointment: both walk every
// appointment of the timetable once. Measured per pass and, as "perItem", per appointment, on
// timetables of 1 000 to 100 000 appointments on 50 resources.

namespace {

constexpr long Resources = 50;
constexpr DateTime Hour = 1.0 / 24;

// `items` appointments of two hours, one every three hours on each resource from 1 January 2024
// on, every fifth one crossing midnight.
std::unique_ptr<TavoraChartCtl> newTimetable(long items)
{
    auto chart = std::make_unique<TavoraChartCtl>();
    chart->InitProperties();
    chart->setErrorReports(RE_HIDE);
    chart->setAutomaticRedraw(false);
    for (long r = 1; r <= Resources; ++r)
        chart->Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Bay %1").arg(r));
    const DateTime first = DateTime(dayNumberFromCivil(2024, 1, 1));
    clsGanttItems &all = *chart->GanttItems();
    all.BatchModeOn();
    for (long i = 0; i < items; ++i) {
        const DateTime start = first + double(i / Resources) * 3 * Hour + (i % 5 == 0 ? 23 * Hour : 0);
        all.Add(QStringLiteral("Job %1").arg(i), QStringLiteral("R%1").arg(i % Resources + 1),
                start, start + 2 * Hour);
    }
    all.BatchModeOff();
    return chart;
}

void countPerItem(benchmark::State &state)
{
    state.counters["perItem"] = benchmark::Counter(double(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate
                                                       | benchmark::Counter::kInvert);
}

void BM_UtilizationPass(benchmark::State &state)
{
    auto chart = newTimetable(state.range(0));
    const auto resources = UtilizationResources(*chart);
    const std::int64_t first = clsUtilizationTable::DefaultFirstDay();
    const std::int64_t last = dayNumberFromCivil(2031, 12, 31);
    for (auto _ : state) {
        clsUtilizationTable table;
        table.Compute(*chart->GanttItems(), resources, first, last);
        benchmark::DoNotOptimize(table.Booked(0, 0));
    }
    countPerItem(state);
}
BENCHMARK(BM_UtilizationPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The monthly summary's rebuild: the month's entries of one resource found among all
// appointments and put into the summary's own chart.
void BM_MonthlyRebuild(benchmark::State &state)
{
    auto chart = newTimetable(state.range(0));
    TavoraChartCtl month;
    month.resize(420, 600);
    SetUpMonthChart(month, *chart, 12);
    const DateTime january = DateTime(dayNumberFromCivil(2024, 1, 1));
    for (auto _ : state) {
        const auto entries = MonthEntries(*chart->GanttItems(), QStringLiteral("R7"), january);
        FillMonthChart(month, january, entries);
        benchmark::DoNotOptimize(month.GanttItems()->Count());
    }
    countPerItem(state);
}
BENCHMARK(BM_MonthlyRebuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
