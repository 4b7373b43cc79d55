/*
 * Registers one screenshot of the appointment detail panel, built on a static chart and store that
 * outlive the panel. The function adds a row, three appointment styles and one appointment that
 * belongs to a series, reads them into the store, then fills the panel's style list and shows the
 * appointment.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/detail_panel.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "timescale/date_time.h"

namespace {

using namespace korvane::screenshots;

// The panel on an appointment of a series, in edit mode, with the companion program's buttons.
std::unique_ptr<QWidget> detailPanel()
{
    static clsIniFile ini(scratchFolder() + QStringLiteral("/detail-panel.ini"));
    static clsGeneralOptions options(ini);
    static TavoraChartCtl chart;
    static clsItems store(chart, options);
    chart.Rows()->Add(QStringLiteral("R1"), QStringLiteral("Bay 1"));
    for (const char *key : {"Service", "Repair", "Fixed"}) {
        chart.Styles()->Add(QLatin1String(key));
        chart.Styles()->Item(QLatin1String(key))->setUsage(STU_GantItem);
    }
    // Times are fractions of a day added to the day number: 8.0/24 is 08:00 and 11.5/24 is 11:30.
    const DateTime day = static_cast<DateTime>(dayNumberFromCivil(2024, 3, 4));
    chart.GanttItems()->Add(QStringLiteral("Miller - brake service"), QStringLiteral("R1"),
                            day + 8.0 / 24, day + 11.5 / 24, QStringLiteral("A1"),
                            QStringLiteral("Repair"));
    const auto item = chart.GanttItems()->Item(QStringLiteral("A1"));
    item->setText(QStringLiteral("Front pads worn.\nCustomer waits."));
    item->setSeriesID(QStringLiteral("{SERIES}"));
    store.ReadItems();
    auto panel = std::make_unique<DetailPanel>(
        chart, store,
        DetailPanel::Host{[] { return true; }, [] { return true; }, [] { return QString(); }});
    panel->RefillStyles();
    panel->setCustomerButtonsVisible(true);
    // ShowDetail(1) is called after RefillStyles, once the panel's style list has been filled.
    panel->ShowDetail(1);
    return panel;
}

const Registration shot{QStringLiteral("detail-panel"), {900, 140}, detailPanel};

} // namespace
