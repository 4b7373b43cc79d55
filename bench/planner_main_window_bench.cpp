#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/frm_main.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "prompts/dialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

// The main window's timer work on large timetables. A tick's state refresh (status panels,
// enabling, the edit state, the question whether others saved) must cost the same whatever the
// number of appointments; a reload after another user saved reads the whole file and rebuilds
// the store, so it grows with the file.

namespace {

constexpr DateTime Day = 45000;
constexpr long Rows = 200;

// A timetable file with `count` appointments spread over the rows, one hour each.
void writeTimetable(const QString &path, long count)
{
    TavoraChartCtl chart;
    chart.setAutomaticRedraw(false);
    for (long r = 1; r <= Rows; ++r)
        chart.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Bay %1").arg(r));
    for (long i = 0; i < count; ++i) {
        const DateTime start = Day + double(i / Rows) / 24;
        chart.GanttItems()->Add(QStringLiteral("Job %1").arg(i),
                                QStringLiteral("R%1").arg(i % Rows + 1), start, start + 1.0 / 24);
    }
    chart.WriteXML(path + QStringLiteral("|1"));
}

// A main window with the timetable loaded, in a scratch settings folder.
struct Planner {
    explicit Planner(long count)
    {
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("KORVANE-RC-LOCAL-FOLDER", (dir.path() + QLatin1Char('/')).toLocal8Bit());
        plan = dir.filePath(QStringLiteral("plan.rcd"));
        writeTimetable(plan, count);
        ini = std::make_unique<clsIniFile>(dir.filePath(QStringLiteral("VIREVI.INI")));
        options = std::make_unique<clsGeneralOptions>(*ini);
        multiUser = std::make_unique<clsMultiUser>(MultiUserHost::system());
        window = std::make_unique<frmMain>(*ini, *options, *multiUser);
        bool import = false;
        window->Loadfile(plan, import);
    }
    ~Planner() { window.reset(); }

    SilentDialogs dialogs;
    DialogsScope scope{dialogs};
    QTemporaryDir dir;
    QString plan;
    std::unique_ptr<clsIniFile> ini;
    std::unique_ptr<clsGeneralOptions> options;
    std::unique_ptr<clsMultiUser> multiUser;
    std::unique_ptr<frmMain> window;
};

void BM_TickStateRefresh(benchmark::State &state)
{
    Planner planner(state.range(0));
    for (auto _ : state)
        planner.window->RefreshState();
    state.SetLabel(std::to_string(planner.window->AcGt().GanttItems()->Count()) + " items");
}
BENCHMARK(BM_TickStateRefresh)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_ResyncReload(benchmark::State &state)
{
    Planner planner(state.range(0));
    for (auto _ : state)
        planner.window->Resync(true);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ResyncReload)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
