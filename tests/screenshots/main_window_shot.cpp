/*
 * Registers three screenshots of the main window: view mode, edit mode, and edit mode under a dark
 * palette. Each shot writes a fresh demo timetable for the current week into the scratch folder,
 * builds a main window on the shared settings and options and a new multi-user object, loads the
 * timetable and moves to its Monday. The edit shot opens a transaction before the state is
 * refreshed, and every shot selects item index 2.
 */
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

#include <QApplication>
#include <QPalette>

namespace {

using namespace korvane::screenshots;

// The main window on the demo timetable with an appointment selected, in view or edit mode.
std::unique_ptr<QWidget> mainWindow(bool editing)
{
    // The settings file and options are statics shared by all three shots; each call sets the same
    // options again.
    static clsIniFile ini(SettingsFilePath());
    static clsGeneralOptions options(ini);
    // Each call adds a planner and none is removed, so the one a window uses stays alive as long
    // as the window.
    static std::vector<std::unique_ptr<clsMultiUser>> planners;
    planners.push_back(std::make_unique<clsMultiUser>(MultiUserHost::system()));
    options.setConfirmQuit(false);
    options.setInterfaceAdr(1);

    const QString plan = scratchFolder()
                         + (editing ? QStringLiteral("/korvane-demo-edit.rcd")
                                    : QStringLiteral("/korvane-demo-view.rcd"));
    // The current week's Monday: on a Thursday, dayOfWeek is 4, and the date moves back 3 days.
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

// A dark desktop palette for the time the window lives: the chart's desktop colours follow it
// and texts on coloured bars stay readable.
std::unique_ptr<QWidget> darkMainWindow()
{
    // Captured on the first call, before any dark palette is set; the destroyed handler restores
    // it.
    static const QPalette light = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    QApplication::setPalette(dark);
    auto window = mainWindow(true);
    // When the window is destroyed, the light palette returns, so later shots are drawn light.
    QObject::connect(window.get(), &QObject::destroyed, [] { QApplication::setPalette(light); });
    return window;
}

const Registration viewShot{QStringLiteral("main-window-view"), {1100, 650},
                            [] { return mainWindow(false); }};
const Registration editShot{QStringLiteral("main-window-edit"), {1100, 650},
                            [] { return mainWindow(true); }};
const Registration darkShot{QStringLiteral("main-window-dark"), {1100, 650}, darkMainWindow};

} // namespace
