#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/old_item_record.h"
#include "editing/series_change.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// Moving one appointment of a 1 000-appointment daily series carries the move over to all the
// others: every chart item is looked at once for the series, each member is tested for a
// collision on its row and moved, and the store is read again. Measured per move in charts of
// 10 000 and 100 000 appointments; each iteration moves the series forth or back by an hour.

namespace {

constexpr DateTime Day = 45000;
constexpr DateTime Hour = 1.0 / 24;
constexpr long Rows = 100;
constexpr long SeriesLength = 1000;

class AcceptAll final : public iSeriesDialogs
{
public:
    std::optional<SeriesChange> askSeriesChange(QWidget *, const SeriesChange &) override
    {
        return SeriesChange{ChangeStartAndEnd, SeriesScope::All};
    }
    bool moveDespiteConflicts(QWidget *, const std::vector<SeriesConflict> &) override
    {
        return true;
    }
};

void BM_ItemMovedSeries(benchmark::State &state)
{
    QTemporaryDir dir;
    clsIniFile ini(dir.filePath(QStringLiteral("VIREVI.INI")));
    clsGeneralOptions options(ini);
    TavoraChartCtl chart;
    chart.setErrorReports(RE_HIDE);
    chart.setAutomaticRedraw(false);
    clsItems store(chart, options);
    for (long r = 1; r <= Rows; ++r)
        chart.Rows()->Add(QStringLiteral("R%1").arg(r));
    chart.GanttItems()->BatchModeOn();
    // The series stands alone on R1, one appointment a day; the rest fill the other rows.
    for (long i = 0; i < SeriesLength; ++i)
        chart.GanttItems()->Add({}, QStringLiteral("R1"), Day + i + 8 * Hour, Day + i + 9 * Hour,
                                QStringLiteral("S%1").arg(i));
    for (long i = SeriesLength; i < state.range(0); ++i) {
        const DateTime start = Day + double(i / Rows) * Hour;
        chart.GanttItems()->Add({}, QStringLiteral("R%1").arg(i % (Rows - 1) + 2), start,
                                start + Hour);
    }
    chart.GanttItems()->BatchModeOff();
    for (long i = 0; i < SeriesLength; ++i)
        chart.GanttItems()->Item(QStringLiteral("S%1").arg(i))->setSeriesID(QStringLiteral("{S}"));
    store.ReadItems();
    AcceptAll dialogs;
    installSeriesDialogs(&dialogs);

    const auto item = chart.GanttItems()->Item(QStringLiteral("S0"));
    double shift = Hour;
    for (auto _ : state) {
        const OldItemRecord before = OldItemRecordOf(*item);
        item->setStartDate(item->StartDate() + shift);
        item->setEndDate(item->EndDate() + shift);
        benchmark::DoNotOptimize(ItemMoved(chart, store, before, item));
        shift = -shift;
    }
    installSeriesDialogs(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ItemMovedSeries)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
