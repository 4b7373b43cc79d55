/*
 * Times the planner's day and week summaries on a chart filled in memory. BenchHost supplies what
 * those views ask of an iSummaryHost: the chart, a store over the chart and the general options,
 * an ini file in a temporary folder and settings bound to the chart. Its navigation, date and
 * printing calls do nothing. Each benchmark builds its host and view once and times only the
 * repeated rebuild.
 */
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "summaries/ctl_day_view.h"
#include "summaries/summary_host.h"
#include "summaries/frm_week_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A day list reads every appointment of the chart to find the day's, so a rebuild costs per
// item of the chart; a week rebuilds seven lists. Measured per chart item, at 1 000 to 100 000
// appointments over 50 to 1 000 resources, about 2 % of them on the day shown.

namespace {

constexpr DateTime FirstDay = 45000;
constexpr long Days = 50;
constexpr DateTime Hour = 1.0 / 24;

class BenchHost : public iSummaryHost
{
public:
    BenchHost(long items, long rows)
        : m_ini(m_dir.filePath(QStringLiteral("VIREVI.INI"))), m_options(m_ini),
          m_store(m_chart, m_options)
    {
        m_chart.setErrorReports(RE_HIDE);
        for (long r = 1; r <= rows; ++r)
            m_chart.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
        m_chart.GanttItems()->BatchModeOn();
        for (long i = 0; i < items; ++i) {
            // Day offset i % 50 and a half-hour slot from (i / 50) % 20, so item 1234 starts on
            // day 34 at 2 hours; each day holds a fiftieth of the items over ten hours.
            const DateTime start = FirstDay + double(i % Days) + double(i / Days % 20) * 0.5 * Hour;
            m_chart.GanttItems()->Add(QStringLiteral("Item %1").arg(i),
                                      QStringLiteral("R%1").arg(i % rows + 1), start, start + Hour);
        }
        m_chart.GanttItems()->BatchModeOff();
        m_chart.mp_SetTimeLineStartRaw(FirstDay + Days / 2);
    }

    TavoraChartCtl &AcGt() override { return m_chart; }
    clsItems &Items() override { return m_store; }
    clsIniFile &IniFile() override { return m_ini; }
    clsSettings &Settings() override { return m_settings; }
    QWidget *HostWindow() override { return nullptr; }
    void MoveToDate(DateTime) override {}
    [[nodiscard]] DateTime ActDate() const override { return 0; }
    void setActDate(DateTime) override {}
    void ShowDateItem() override {}
    void DoPrint(TavoraChartCtl &, bool, const QString &) override {}
    bool HelpKey(const QKeyEvent &) override { return false; }

private:
    // Members are built in this order, which the initializers rely on: the folder before the ini
    // path inside it, the ini before the options, the chart and options before the store.
    QTemporaryDir m_dir;
    clsIniFile m_ini;
    clsGeneralOptions m_options;
    TavoraChartCtl m_chart;
    clsItems m_store;
    clsSettings m_settings{m_chart};
};

void countPerItem(benchmark::State &state, long items)
{
    // Inverted rate of the chart's items per iteration: one rebuild's time divided by the item
    // count.
    state.counters["perItem"] = benchmark::Counter(
        double(items), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DayShowData(benchmark::State &state)
{
    const long items = state.range(0);
    BenchHost host(items, state.range(1));
    ctlDayView view(host);
    view.resize(800, 400);
    // Day 25, which holds items / 50 appointments.
    view.setThisDay(FirstDay + Days / 2);
    for (auto _ : state)
        view.ShowData();
    // Lines left by the last rebuild, a check that the day was found.
    state.counters["lines"] = double(view.List().Lines().size());
    countPerItem(state, items);
}
BENCHMARK(BM_DayShowData)
    ->Args({1000, 50})
    ->Args({10000, 200})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMillisecond);

void BM_WeekShow(benchmark::State &state)
{
    const long items = state.range(0);
    BenchHost host(items, state.range(1));
    frmWeekView week(host);
    for (auto _ : state) {
        week.MoveTo(FirstDay + Days / 2);
        // Called directly after each move rather than through a timer, so its work falls inside
        // the iteration.
        week.Timer1Tick();
    }
    countPerItem(state, items);
}
BENCHMARK(BM_WeekShow)
    ->Args({1000, 50})
    ->Args({10000, 200})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace
