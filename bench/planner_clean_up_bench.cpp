#include "bench/support/planner_store.h"
#include "config/dialogs/appointment_clean_up.h"
#include "model/gantt_items.h"

#include <benchmark/benchmark.h>

#include <memory>

// Deleting old appointments: the clean-up walk over 1 000, 10 000 and 100 000 appointments on
// 100 resources, half of them old enough to go, each deleted through the store with its
// listeners told. Costs are per appointment walked.

namespace {

constexpr DateTime Limit = 45000;
constexpr long Resources = 100;

// A chart whose even appointments end before the limit and odd ones after it, and its store.
struct Timetable : PlannerStore {
    explicit Timetable(long items) : PlannerStore(Resources)
    {
        for (long i = 0; i < items; ++i) {
            // Old ones spread back in time from the limit, new ones forward, a day a hundred.
            const double days = 10.0 + double(i / Resources);
            const DateTime start = i % 2 == 0 ? Limit - days : Limit + days;
            chart.GanttItems()->Add({}, QStringLiteral("R%1").arg(i % Resources + 1), start,
                                    start + 0.25);
        }
        store.ReadItems();
    }
};

void deleteHalf(benchmark::State &state)
{
    const long items = static_cast<long>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto timetable = std::make_unique<Timetable>(items);
        state.ResumeTiming();
        DeleteAppointmentsUpTo(timetable->chart, timetable->store, Limit,
                               QStringLiteral("Function:frmClearUp:CleanUp"), {});
        state.PauseTiming();
        if (timetable->chart.GanttItems()->Count() != items / 2) {
            state.SkipWithError("the clean-up did not delete half");
            break;
        }
        timetable.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

} // namespace

BENCHMARK(deleteHalf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
