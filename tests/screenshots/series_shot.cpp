/*
 * Registers one screenshot of the series dialog, on a timetable with one row and two appointments.
 * series() creates the Timetable with new, hands its chart and store to the dialog and then
 * parents it to the dialog, so Qt deletes it with the window. The dialog is given the master
 * item's key, the MO-FR series type and an end date typed into its field.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "editing/frm_series.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "timescale/date_time.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace korvane::screenshots;

// A master appointment on a resource that is busy one day of the coming weeks; the dialog asks
// for a working-day series up to the end of the month.
struct Timetable : QObject {
    // chart is declared first, so it exists before store is built on it.
    Timetable()
        : ini(scratchFolder() + QStringLiteral("/series.ini")), options(ini), store(chart, options)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_HIDE);
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
        const DateTime monday = joinDateTime(dayNumberFromCivil(2024, 3, 4), 0, 0, 0);
        chart.GanttItems()->Add(QStringLiteral("Inspection"), QStringLiteral("bay1"),
                                monday + 8.0 / 24, monday + 9.0 / 24, QStringLiteral("master"));
        // monday + 3 with 8.5/24 and 12.0/24 puts this item three days later, from 08:30 to 12:00.
        chart.GanttItems()->Add(QStringLiteral("Repair"), QStringLiteral("bay1"),
                                monday + 3 + 8.5 / 24, monday + 3 + 12.0 / 24);
        store.ReadItems();
    }

    TavoraChartCtl chart;
    clsIniFile ini;
    clsGeneralOptions options;
    clsItems store;
};

std::unique_ptr<QWidget> series()
{
    auto *timetable = new Timetable;
    auto window = std::make_unique<frmSeries>(timetable->chart, timetable->store);
    timetable->setParent(window.get());
    window->setItemID(QStringLiteral("master"));
    window->typeList()->setCurrentText(QStringLiteral("MO-FR"));
    // The end date is typed as text, in day/month/year order, into the until field.
    window->untilField()->setText(QStringLiteral("29/03/2024"));
    return window;
}

const Registration shot{QStringLiteral("series"), {360, 420}, series};

} // namespace
