/*
 * Registers three screenshots of the appointment list: its window and two grid layout dialogs.
 * Workshop builds a chart of three bays and six appointments and reads them into the store;
 * workshop() makes it once, and every builder reuses it. The list window gets the store, a host
 * that does nothing, the settings file and the layout files. The dialogs instead work on a
 * separate grid that is filled once from the store's array and given the saved list layout.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/grid_layout_columns_dialog.h"
#include "config/grid_layout_dialog.h"
#include "config/grid_layout_file.h"
#include "config/grid_layout_view.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "summaries/list_host.h"
#include "summaries/list_model.h"
#include "summaries/list_window.h"
#include "timescale/date_time.h"

#include <QDir>
#include <QTimeZone>

namespace {

using namespace korvane::screenshots;

// The list's main window for the shots: it refuses nothing and does nothing.
class QuietHost final : public iListHost
{
public:
    // SetDirty reports false, and the other calls do nothing.
    bool SetDirty() override { return false; }
    void AddItem(DateTime, const QString &) override {}
    void ShowAppointmentDialog() override {}
    void ListClosed() override {}
};

// A workshop week: a few appointments on three bays, and the store beside the chart.
struct Workshop {
    // chart is declared first, so it exists before store is built on it, even though the
    // initializer list leaves it out.
    Workshop() : ini(scratchFolder() + QStringLiteral("/VIREVI.INI")), options(ini), store(chart, options)
    {
        chart.Rows()->Add("R1", "Bay 1 - lift");
        chart.Rows()->Add("R2", "Bay 2 - tyres");
        chart.Rows()->Add("R3", "Paint shop");
        // day is the day of the month in the month below, hour is the start hour and hours the
        // length.
        const struct {
            const char *key, *row, *caption, *text;
            int day, hour, hours;
        } items[] = {
            {"A", "R1", "Oil change VW Golf", "Customer waits", 13, 8, 1},
            {"B", "R2", "Winter tyres Audi A4", "", 13, 9, 2},
            {"C", "R1", "Brakes front axle", "Parts ordered", 13, 11, 3},
            {"D", "R3", "Bumper respray", "Colour code LY9B", 14, 8, 8},
            {"E", "R2", "Tyre storage check", "", 14, 13, 1},
            {"F", "R1", "Inspection Ford Transit", "", 15, 7, 4},
        };
        for (const auto &item : items) {
            // Built in UTC, so the start does not depend on the machine's time zone; item C starts
            // at 11:00 and ends 3/24 of a day later, at 14:00.
            const DateTime start = fromQDateTime(
                QDateTime(QDate(2026, 12, item.day), QTime(item.hour, 0), Qt::UTC));
            chart.GanttItems()->Add(QString::fromLatin1(item.caption), QString::fromLatin1(item.row),
                                    start, start + item.hours / 24.0, QString::fromLatin1(item.key));
            chart.GanttItems()->Item(QString::fromLatin1(item.key))->setText(QString::fromLatin1(item.text));
        }
        (void)store.ReadItems();
    }

    // The first path is the layout file in the scratch folder; the second is the standard layout
    // named by KORVANE_STANDARD_LAYOUT.
    static GridLayoutFiles files()
    {
        return {scratchFolder() + QStringLiteral("/VIREVIGRD.LAY"),
                QStringLiteral(KORVANE_STANDARD_LAYOUT)};
    }

    TavoraChartCtl chart;
    clsIniFile ini;
    clsGeneralOptions options;
    clsItems store;
    QuietHost host;
};

Workshop &workshop()
{
    static Workshop shared;
    return shared;
}

std::unique_ptr<QWidget> listWindow()
{
    Workshop &w = workshop();
    // Each call makes a new list window on the same shared workshop.
    return std::make_unique<frmListview>(w.store, w.host, w.ini, Workshop::files());
}

// The dialogs work on a list grid of their own, kept alive beside them.
clsLayoutGrid &listGrid()
{
    // Model and grid are statics the dialogs borrow; ready makes the fill and the layout load
    // happen only on the first call.
    static ListModel model;
    static clsLayoutGrid grid;
    static bool ready = false;
    if (!ready) {
        // The model is filled from the store's array before the grid takes it as its source.
        model.refresh(workshop().store.XArray());
        grid.setSourceModel(&model);
        LoadGridLayout(grid, QLatin1String(ListviewLayoutName), Workshop::files());
        ready = true;
    }
    return grid;
}

std::unique_ptr<QWidget> layoutSettings()
{
    auto dialog = std::make_unique<frmGridLayoutN>();
    // Both dialogs Init on the same grid and its loaded layout.
    dialog->Init(listGrid());
    return dialog;
}

std::unique_ptr<QWidget> columnOrder()
{
    auto dialog = std::make_unique<frmGridCols>();
    dialog->Init(listGrid());
    return dialog;
}

const Registration list{QStringLiteral("list"), {900, 420}, listWindow};
const Registration settings{QStringLiteral("grid-layout-settings"), {560, 420}, layoutSettings};
const Registration columns{QStringLiteral("grid-columns"), {520, 360}, columnOrder};

} // namespace
