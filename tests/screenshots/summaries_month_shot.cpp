/*
 * Registers screenshots of the month view and the utilization summary, each on its own Host. Host
 * is both the QObject the window owns through setParent and the iSummaryHost the window reads: a
 * chart of three bays with two weeks of appointments, plus no-op answers for navigation, printing
 * and help. Each builder turns off delete-on-close because the runner owns the window through a
 * unique_ptr, then loads the data. The month view is set to bay B1 and the month of day 11, and
 * the utilization summary reads a fixed now.
 */
#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/addon_data.h"
#include "store/items.h"
#include "summaries/frm_month_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/summary_host.h"
#include "summaries/utilization_table.h"
#include "timescale/date_time.h"

namespace {

using namespace korvane::screenshots;

// Joins a day of the fixed month with an hour and a minute; for example, at(8, 12) is noon on day
// 8.
DateTime at(int day, int hour, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(2024, 3, day), hour, minute, 0);
}

// The main window as the summaries see it: a chart of three bays with a fortnight of
// appointments in March 2024. It belongs to the summary drawn on it.
struct Host : QObject, iSummaryHost {
    // Initializers follow declaration order: chart, ini, options, store, settings.
    Host()
        : ini(scratchFolder() + QStringLiteral("/summaries.ini")), options(ini),
          store(chart, options), settings(chart)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_HIDE);
        const struct {
            const char *key;
            OLE_COLOR back;
        } styles[] = {{"Service", 0x00C0FFC0}, {"Repair", 0x00A0A0FF}};
        for (const auto &s : styles) {
            chart.Styles()->Add(QString::fromLatin1(s.key));
            chart.Styles()->Item(QString::fromLatin1(s.key))->setBackColor(s.back);
        }
        chart.Rows()->Add(QStringLiteral("B1"), QStringLiteral("Bay 1"));
        chart.Rows()->Add(QStringLiteral("B2"), QStringLiteral("Bay 2"));
        chart.Rows()->Add(QStringLiteral("B3"), QStringLiteral("Paint shop"));
        clsAddOnData coreOnly;
        // The B1 row's tag gets the UtilizationModeName value 1.
        coreOnly.setValue(QLatin1String(UtilizationModeName), QStringLiteral("1"));
        chart.Rows()->Item(QStringLiteral("B1"))->setTag(coreOnly.AddOnData());
        // Each day, B1 gets a service from 08:00 to (8 + day % 9):30, so day 1 ends at 09:30 and
        // day 9 at 08:30. B2 gets a repair from 13:00 for day % 4 hours, which has zero length on
        // days 4, 8 and 12.
        for (int day = 1; day <= 14; ++day) {
            add(QStringLiteral("Service"), QStringLiteral("B1"), at(day, 8), at(day, 8 + day % 9, 30));
            add(QStringLiteral("Repair"), QStringLiteral("B2"), at(day, 13), at(day, 13 + day % 4));
            // Days 3, 6, 9 and 12 also get a night repair on B1 from 21:00 to 03:00 the next day.
            if (day % 3 == 0)
                add(QStringLiteral("Repair"), QStringLiteral("B1"), at(day, 21), at(day + 1, 3));
        }
        chart.GanttItems()->Item(QStringLiteral("1"))->setSeriesID(QStringLiteral("{S}"));
    }

    void add(const QString &style, const QString &row, DateTime start, DateTime end)
    {
        // The caption comes from the style: Service gives Oil change, and any other style gives
        // Brakes.
        chart.GanttItems()->Add(style == QLatin1String("Service") ? QStringLiteral("Oil change")
                                                                  : QStringLiteral("Brakes"),
                                row, start, end, {}, style);
    }

    TavoraChartCtl &AcGt() override { return chart; }
    clsItems &Items() override { return store; }
    clsSettings &Settings() override { return settings; }
    clsIniFile &IniFile() override { return ini; }
    QWidget *HostWindow() override { return nullptr; }
    void MoveToDate(DateTime) override {}
    DateTime ActDate() const override { return 0; }
    void setActDate(DateTime) override {}
    void DoPrint(TavoraChartCtl &, bool, const QString &) override {}
    void ShowDateItem() override {}
    bool HelpKey(const QKeyEvent &) override { return false; }

    TavoraChartCtl chart;
    clsIniFile ini;
    clsGeneralOptions options;
    clsItems store;
    clsSettings settings;
};

const Registration monthView{QStringLiteral("month-view"), {520, 480}, [] {
    auto *host = new Host;
    auto window = std::make_unique<frmMonthView>(*host);
    host->setParent(window.get());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->Load();
    window->setRessourceID(QStringLiteral("B1"));
    // at(11, 0) is a moment on day 11, which sets the month shown.
    window->setThisMonth(at(11, 0));
    return std::unique_ptr<QWidget>(std::move(window));
}};

const Registration utilization{QStringLiteral("utilization"), {640, 360}, [] {
    auto *host = new Host;
    auto window = std::make_unique<frmUtilization>(*host);
    host->setParent(window.get());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    // The now source is fixed at noon on day 8, so the table does not depend on the clock.
    window->setNowSource([] { return at(8, 12); });
    (void)window->Load();
    return std::unique_ptr<QWidget>(std::move(window));
}};

} // namespace
