/*
 * Registers seven screenshots of settings dialogs, all on one Planner that is made once and never
 * freed. Planner holds the settings file and options, a chart with an extra style and marked core
 * times, the chart's settings and a store. Each registration builds its dialog from the parts it
 * needs; the two colour shots share stripeColors and differ only in the kind passed to Load.
 */
#include "screenshots/screenshot_registry.h"

#include "config/dialogs/frm_clear_up.h"
#include "config/dialogs/frm_colors.h"
#include "config/dialogs/frm_schedule_appearance.h"
#include "config/dialogs/frm_settings.h"
#include "config/dialogs/frm_settings_general.h"
#include "config/dialogs/frm_time_formats.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/styles.h"
#include "store/items.h"

namespace {

using namespace korvane::screenshots;

// One timetable behind every settings dialog: a chart with Saturday's core times, its settings
// and store, and the program options in the scratch folder.
struct Planner {
    // settings and store are declared after chart and initialized in class, so they are built on a
    // chart that already exists.
    Planner() : ini(scratchFolder() + QStringLiteral("/VIREVI.INI")), options(ini)
    {
        chart.InitProperties();
        chart.Styles()->Add(QStringLiteral("Addon"));
        // For day index 5, second argument 0 gets a start at 6/24 of a day (06:00) and a stop at
        // 12/24 (12:00); second argument 1 gets only a start, at 18/24 (18:00).
        chart.Coretimes()->setStartTime(5, 0, 6.0 / 24);
        chart.Coretimes()->setStopTime(5, 0, 12.0 / 24);
        chart.Coretimes()->setStartTime(5, 1, 18.0 / 24);
        chart.setMarkCoretimes(true);
        // Entries older than 60 days are the clear-up dialog's setting.
        settings.setDeleteAfterDays(60);
    }

    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsSettings settings{chart};
    clsItems store{chart, options};
};

// Never destroyed: its chart is a widget, which must not outlive the application.
Planner &planner()
{
    static auto *shared = new Planner;
    return *shared;
}

std::unique_ptr<QWidget> stripeColors(int kind)
{
    auto dialog = std::make_unique<frmColors>(planner().chart);
    // Load runs on the built dialog; the registrations pass kind 0 for weekdays and 1 for months.
    dialog->Load(kind);
    return dialog;
}

const Registration settings{QStringLiteral("settings-timetable"), {520, 640}, [] {
    // planner() returns the same object on every call, so all dialogs share it.
    return std::make_unique<frmSettings>(planner().chart, planner().settings, planner().store);
}};
const Registration clearUp{QStringLiteral("settings-clear-up"), {420, 140}, [] {
    return std::make_unique<frmClearUp>(planner().chart, planner().store);
}};
const Registration general{QStringLiteral("settings-general"), {420, 320}, [] {
    return std::make_unique<frmSettingsGeneral>(planner().options);
}};
const Registration appearance{QStringLiteral("settings-appearance"), {560, 420}, [] {
    return std::make_unique<frmScheduleAppearance>(planner().chart);
}};
const Registration weekdayColors{QStringLiteral("settings-colors-weekdays"), {360, 260},
                                 [] { return stripeColors(0); }};
const Registration monthColors{QStringLiteral("settings-colors-months"), {360, 320},
                               [] { return stripeColors(1); }};
const Registration timeFormats{QStringLiteral("settings-time-formats"), {620, 620}, [] {
    return std::make_unique<frmTimeFormats>(planner().chart);
}};

} // namespace
