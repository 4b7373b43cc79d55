#include "bench/support/planner_store.h"
#include "editing/series_rule.h"
#include "model/gantt_items.h"

#include <benchmark/benchmark.h>

#include <memory>

// Generating a daily series onto one resource as the series dialog does: every date is tested
// for a collision on the resource (the chart's conflict test over all its appointments), each
// free one is added to the chart inside one batch and told to the store. 999 dates by count and
// 9 999 dates by an end date, in charts of 10 000 and 100 000 appointments on 100 resources;
// every tenth date collides with an appointment already there and is skipped. Costs are per
// date generated.

namespace {

constexpr DateTime Day = 45000; // 15 March 2023
constexpr DateTime Hour = 1.0 / 24;
constexpr long Resources = 100;

// The master on R1 at 08:00; the other appointments fill the afternoons of all resources, and on
// R1 every tenth day also the master's hour.
struct Timetable : PlannerStore {
    explicit Timetable(long items) : PlannerStore(Resources)
    {
        chart.GanttItems()->BatchModeOn();
        chart.GanttItems()->Add(QStringLiteral("Master"), QStringLiteral("R1"), Day + 8 * Hour,
                                Day + 9 * Hour, QStringLiteral("master"));
        for (long i = 1; i < items; ++i) {
            const long resource = i % Resources + 1;
            const long day = i / Resources;
            const bool blocksSeries = resource == 1 && day % 10 == 9;
            const DateTime start = Day + double(day) + (blocksSeries ? 8.5 : 13.0) * Hour;
            chart.GanttItems()->Add({}, QStringLiteral("R%1").arg(resource), start, start + Hour);
        }
        chart.GanttItems()->BatchModeOff();
        store.ReadItems();
    }

    // The dialog's generation: one batch, every collision answered OK.
    long generate(const SeriesRequest &series)
    {
        const auto master = chart.GanttItems()->Item(QStringLiteral("master"));
        const QString rowKey = master->RowKey();
        chart.GanttItems()->BatchModeOn();
        const SeriesQuestions questions{
            [&](DateTime start, DateTime end) { return !chart.InConflict(start, end, rowKey); },
            [&](DateTime start, DateTime end) {
                chart.GanttItems()->Add(master->Caption(), rowKey, start, end, {},
                                        master->StyleIndex());
                store.Add(chart.GanttItems()->mp_oAt(chart.GanttItems()->Count()), QString());
            },
            [](DateTime) { return true; },
            {}};
        const auto dates = SeriesDates(series, questions);
        chart.GanttItems()->BatchModeOff();
        return static_cast<long>(dates.size());
    }
};

void generateSeries(benchmark::State &state, long count, std::optional<DateTime> endDate,
                    long expected)
{
    const long items = static_cast<long>(state.range(0));
    SeriesRequest series;
    series.count = count;
    series.endDate = endDate;
    series.masterStart = Day + 8 * Hour;
    series.masterEnd = Day + 9 * Hour;
    for (auto _ : state) {
        state.PauseTiming();
        auto timetable = std::make_unique<Timetable>(items);
        state.ResumeTiming();
        const long generated = timetable->generate(series);
        state.PauseTiming();
        if (generated != expected)
            state.SkipWithError("the series did not get every date");
        timetable.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * expected);
}

void BM_Series999ByCount(benchmark::State &state)
{
    generateSeries(state, 999, std::nullopt, 999);
}

void BM_Series9999ByEndDate(benchmark::State &state)
{
    generateSeries(state, 0, Day + 20000, MaximumSeriesDates);
}

} // namespace

BENCHMARK(BM_Series999ByCount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Series9999ByEndDate)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
