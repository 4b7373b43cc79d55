#include "screenshots/screenshot_registry.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings_location.h"
#include "document/demo_timetable.h"
#include "document/frm_main.h"
#include "multiuser/multi_user.h"

#include <QDate>

namespace {

using namespace korvane::screenshots;

// The main window on the demo timetable, loaded as the program loads it.
std::unique_ptr<QWidget> mainWindow()
{
    static clsIniFile iniFile(SettingsFilePath());
    static clsGeneralOptions options(iniFile);
    static clsMultiUser multiUser;
    const QString demo = scratchFolder() + QStringLiteral("/korvane-demo.rcd");
    const QDate monday(2024, 3, 4);
    WriteDemoTimetable(demo, monday);
    auto window = std::make_unique<frmMain>(iniFile, options, multiUser);
    bool import = false;
    window->Loadfile(demo, import);
    window->MoveToTimePount(double(QDate(1899, 12, 30).daysTo(monday)));
    return window;
}

const Registration shot{QStringLiteral("main-window"), {1000, 600}, mainWindow};

} // namespace
