/*
 * Starts the program: it shows a splash drawn in code, creates the long-lived objects in
 * dependency order, installs optional extra windows and runs the Qt event loop. InitGlobalData
 * returns a PlannerGlobals whose destructor drops the main window before the settings, options and
 * shared-file objects it holds references to. Main reports any start-up failure in a message box
 * and returns 1. Otherwise it routes termination signals and the end of the desktop session to the
 * main window, and activates the window only once the event loop runs.
 */
#include "document/startup.h"

#include "common/message.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings_location.h"
#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "document/frm_main.h"
#include "document/termination_watcher.h"
#include "multiuser/multi_user.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>

namespace {

constexpr QSize SplashSize(420, 160);

QPixmap splashPicture()
{
    QPixmap picture(SplashSize);
    picture.fill(QColor(0x2f, 0x4f, 0x6f));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(20);
    font.setBold(true);
    painter.setFont(font);
    // The title is centred in the area above the bottom 40 pixels and the version in the area
    // below the top 60, so the two lines do not overlap.
    painter.drawText(picture.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, ApplicationTitle());
    font.setPointSize(10);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter,
                     QStringLiteral("Version ") + VersionText());
    return picture;
}

} // namespace

PlannerGlobals::PlannerGlobals() = default;

PlannerGlobals::~PlannerGlobals()
{
    mainWindow.reset(); // before the objects it works with
}

std::unique_ptr<PlannerGlobals> InitGlobalData(MultiUserHost host)
{
    auto globals = std::make_unique<PlannerGlobals>();
    globals->iniFile = std::make_unique<clsIniFile>(SettingsFilePath());
    // A fresh account has no documents folder yet: the settings and the recent files need one.
    globals->iniFile->EnsureFolder();
    clsIniFile(RecentFilesPath()).EnsureFolder();
    // The options read the settings file, and the main window takes references to all three
    // objects, so each is created before whatever uses it.
    globals->options = std::make_unique<clsGeneralOptions>(*globals->iniFile);
    globals->multiUser = std::make_unique<clsMultiUser>(std::move(host));
    globals->mainWindow =
        std::make_unique<frmMain>(*globals->iniFile, *globals->options, *globals->multiUser);
    TavoraChartCtl &chart = globals->mainWindow->AcGt();
    FillDefaultContent(chart);
    chart.Redraw();
    return globals;
}

int Main(int argc, char **argv, const WindowInstaller &installWindows)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));

    QSplashScreen splash(splashPicture());
    splash.show();
    // mid(1) drops the program path, leaving only the arguments.
    setCommandLine(QApplication::arguments().mid(1));

    std::unique_ptr<PlannerGlobals> globals;
    try {
        globals = InitGlobalData();
        if (installWindows)
            installWindows(*globals->mainWindow);
        globals->mainWindow->show();
    } catch (...) {
        // The error is read while the exception is still current; the partly built objects are
        // destroyed before the message box appears.
        const ErrorInfo error = CurrentErrorInfo();
        splash.close();
        globals.reset();
        ShowMessage(QStringLiteral("Error while initializing! Please contact support!") +
                        QLatin1Char('\n') + error.description,
                    QMessageBox::Ok, QMessageBox::Critical);
        return 1;
    }

    frmMain *window = globals->mainWindow.get();
    TerminationWatcher watcher;
    QObject::connect(&watcher, &TerminationWatcher::terminationRequested, window,
                     &frmMain::TerminationRequested);
    // The end of the desktop session asks the same way, without a quit question.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, window,
                     [window](QSessionManager &) { window->TerminationRequested(); });
    // Queued, so it runs only after exec() has started the loop; Activate is skipped when the
    // window reports it has already been activated.
    QMetaObject::invokeMethod(
        window,
        [window, &splash] {
            if (!window->Activated())
                window->Activate();
            splash.close();
        },
        Qt::QueuedConnection);
    return QApplication::exec();
}
