#pragma once

#include "multiuser/multiuser_host.h"

#include <functional>
#include <memory>

class clsGeneralOptions;
class clsIniFile;
class clsMultiUser;
class frmMain;

// The objects that live from start-up to the end of the process. The main window goes first
// when they are destroyed: it works with the others to the end.
struct PlannerGlobals {
    std::unique_ptr<clsIniFile> iniFile;
    std::unique_ptr<clsGeneralOptions> options;
    std::unique_ptr<clsMultiUser> multiUser;
    std::unique_ptr<frmMain> mainWindow;

    PlannerGlobals();
    ~PlannerGlobals();
};

// Creates the settings file object, the program options, the shared-file coordinator and the
// main window with its chart and appointment store, and fills the chart with its default
// content. Failures are thrown to the caller.
[[nodiscard]] std::unique_ptr<PlannerGlobals> InitGlobalData(MultiUserHost host =
                                                                 MultiUserHost::system());

// Gives the main window the windows that live above it (summaries, dialogs, lookups).
using WindowInstaller = std::function<void(frmMain &)>;

// The program: splash, version, InitGlobalData, the main window with its installed windows, the
// event loop. Returns the process's exit code.
int Main(int argc, char **argv, const WindowInstaller &installWindows = {});
