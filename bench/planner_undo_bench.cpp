#include "bench/support/planner_store.h"
#include "model/gantt_items.h"
#include "store/item_collection.h"
#include "undo/undo_history.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

// Step-wise undo on timetables of 10 000 and 100 000 appointments on 100 resources: the time to
// undo a deletion of 100, 1 000 and 10 000 appointments, its one frame included (per appointment
// deleted it should stay flat, whatever the size of the timetable), and the heap a step takes per
// appointment it holds. Arguments: appointments in the timetable, appointments deleted. The first
// appointment the undo gives back to the store also closes, once, the gaps the deletion left in
// its table: a cost that grows with the timetable, not with the step.

namespace {

constexpr long Resources = 100;

struct Timetable : PlannerStore {
    explicit Timetable(long items) : PlannerStore(Resources)
    {
        options.setConfirmDelete(false);
        for (long i = 0; i < items; ++i) {
            const DateTime start = 45000 + double(i / Resources);
            chart.GanttItems()->Add(QStringLiteral("Appointment %1").arg(i),
                                    QStringLiteral("R%1").arg(i % Resources + 1), start,
                                    start + 0.25);
        }
        store.ReadItems();
        // As in the program: an undo paints its one frame.
        chart.setAutomaticRedraw(true);
    }

    // `count` appointments spread over the whole timetable, deleted as one step.
    void deleteSpread(long count)
    {
        clsItemCollection doomed;
        const long total = chart.GanttItems()->Count();
        const long every = total / count;
        for (long p = 1; p <= total && doomed.Count() < count; p += every)
            doomed.Add(chart.GanttItems()->mp_oAt(p));
        store.DeleteItems(doomed, QString(), false);
    }

    clsUndoHistory history{chart, store};
};

[[nodiscard]] std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void undoDeletion(benchmark::State &state)
{
    const long size = static_cast<long>(state.range(0));
    const long deleted = static_cast<long>(state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        auto timetable = std::make_unique<Timetable>(size);
        timetable->deleteSpread(deleted);
        if (timetable->history.Stack().count() != 1) {
            state.SkipWithError("the deletion was not one step");
            break;
        }
        state.ResumeTiming();
        timetable->history.Stack().undo();
        state.PauseTiming();
        if (timetable->chart.GanttItems()->Count() != size) {
            state.SkipWithError("the undo did not bring every appointment back");
            break;
        }
        timetable.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * deleted);
}

// The heap a deletion step keeps, per appointment in it: what a long session costs.
void stepMemory(benchmark::State &state)
{
    const long size = static_cast<long>(state.range(0));
    const long deleted = static_cast<long>(state.range(1));
    double perAppointment = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto timetable = std::make_unique<Timetable>(size);
        timetable->deleteSpread(deleted);
        // What the step holds is what forgetting it gives back.
        const std::size_t withStep = heapInUse();
        timetable->history.Clear();
        perAppointment = (double(withStep) - double(heapInUse())) / double(deleted);
        timetable.reset();
        state.ResumeTiming();
    }
    state.counters["step_bytes_per_appointment"] = perAppointment;
}

} // namespace

BENCHMARK(undoDeletion)
    ->Args({10000, 1000})
    ->Args({100000, 100})
    ->Args({100000, 1000})
    ->Args({100000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(stepMemory)->Args({10000, 1000})->Args({100000, 1000})->Unit(benchmark::kMillisecond)->Iterations(1);
