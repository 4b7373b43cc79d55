#include "screenshots/screenshot_registry.h"

#include "app/program_windows.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings_location.h"
#include "control/tavora_chart_ctl.h"
#include "document/demo_timetable.h"
#include "document/frm_main.h"
#include "multiuser/multi_user.h"
#include "timescale/date_time.h"

namespace {

using namespace korvane::screenshots;

// The main window on the demo timetable with an appointment selected, in view or edit mode.
std::unique_ptr<QWidget> mainWindow(bool editing)
{
    static clsIniFile ini(SettingsFilePath());
    static clsGeneralOptions options(ini);
    static std::vector<std::unique_ptr<clsMultiUser>> planners;
    planners.push_back(std::make_unique<clsMultiUser>(MultiUserHost::system()));
    options.setConfirmQuit(false);
    options.setInterfaceAdr(1);

    const QString plan = scratchFolder()
                         + (editing ? QStringLiteral("/korvane-demo-edit.rcd")
                                    : QStringLiteral("/korvane-demo-view.rcd"));
    const QDate monday = QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek());
    WriteDemoTimetable(plan, monday);

    auto window = std::make_unique<frmMain>(ini, options, *planners.back());
    InstallProgramWindows(*window);
    window->Activate(); // the first activation, before the demo is loaded
    bool import = false;
    window->Loadfile(plan, import);
    window->MoveToDate(static_cast<DateTime>(dayNumberFromCivil(monday.year(), monday.month(),
                                                                monday.day())));
    if (editing)
        planners.back()->TransactionBeginn();
    window->RefreshState();
    window->setGantItemIndex(2);
    return window;
}

const Registration viewShot{QStringLiteral("main-window-view"), {1100, 650},
                            [] { return mainWindow(false); }};
const Registration editShot{QStringLiteral("main-window-edit"), {1100, 650},
                            [] { return mainWindow(true); }};

} // namespace
