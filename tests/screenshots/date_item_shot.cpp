/*
 * Builds the screenshot of the appointment window. Timetable makes a chart, its ini-backed options
 * and a store over both. It fills them with bays, tasks and one series appointment that has text
 * and add-on data. dateItem opens the window on that data, hands ownership of the Timetable to it
 * and selects the appointment.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "editing/frm_date_item.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/tasks.h"
#include "store/addon_data.h"
#include "store/items.h"
#include "timescale/date_time.h"

namespace {

using namespace korvane::screenshots;

// A workshop timetable with two bays, the default styles, three tasks and a series appointment
// with a description, tasks and a vehicle; the companion interface is configured, so the vehicle
// field shows.
struct Timetable : QObject {
    // The members are initialised in declaration order, chart before the ini file, options and
    // store, which the store needs.
    Timetable()
        : ini(scratchFolder() + QStringLiteral("/date_item.ini")), options(ini),
          store(chart, options)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_HIDE);
        FillDefaultContent(chart);
        options.setInterfaceAdr(1);
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
        chart.Rows()->Add(QStringLiteral("bay2"), QStringLiteral("Bay 2"));
        for (const auto &[text, minutes] : {std::pair{"Oil change", 30L}, std::pair{"Brakes", 90L},
                                            std::pair{"Inspection", 60L}}) {
            const auto task = chart.Tasks()->AddNew();
            task->setText(QString::fromLatin1(text));
            task->setDuration(minutes);
        }
        // Midnight of the Monday, so adding 8.0 / 24 gives 08:00 and 10.0 / 24 gives 10:00.
        const DateTime monday = joinDateTime(dayNumberFromCivil(2024, 3, 4), 0, 0, 0);
        chart.GanttItems()->Add(QStringLiteral("Miller, Anna"), QStringLiteral("bay2"),
                                monday + 8.0 / 24, monday + 10.0 / 24, QStringLiteral("shown"),
                                QStringLiteral("Appointment"));
        const auto item = chart.GanttItems()->Item(QStringLiteral("shown"));
        item->setText(QStringLiteral("Main Street 4\nSpringfield\nCall before noon"));
        item->setSeriesID(QStringLiteral("{SERIES}"));
        // The vehicle number, the task texts and their tab-separated ids all go into the
        // appointment's tag.
        clsAddOnData addOn;
        addOn.setValue(QLatin1String(AddOnNames::Vin), QStringLiteral("WVWZZZ1JZXW000001"));
        addOn.setValue(QLatin1String(AddOnNames::TaskText), QStringLiteral("Oil change\nBrakes"));
        addOn.setValue(QLatin1String(AddOnNames::TaskIds), QStringLiteral("1\t2"));
        item->setTag(addOn.AddOnData());
        // The store is told to read the appointments again after they were changed on the chart.
        store.ReadItems();
    }

    TavoraChartCtl chart;
    clsIniFile ini;
    clsGeneralOptions options;
    clsItems store;
};

std::unique_ptr<QWidget> dateItem()
{
    // Made with new and then parented to the window, so the chart and store are deleted with the
    // window.
    auto *timetable = new Timetable;
    auto window = std::make_unique<frmDateItem>(DateItemHost{
        timetable->chart, timetable->store, timetable->options, timetable->ini,
        [] { return true; }, [] { return 1L; }, {}});
    timetable->setParent(window.get());
    // Selects the appointment so the window shows it.
    timetable->store.ItemSelected(timetable->store.Item(QStringLiteral("shown")),
                                  QStringLiteral("{SHOT}"));
    return window;
}

const Registration shot{QStringLiteral("date_item"), {520, 470}, dateItem};

} // namespace
