/*
 * Builds the planner's main window and runs its periodic work. The constructor runs its creation
 * steps in a fixed order. The chart comes first, because the settings, the store and the undo
 * history are built on it. The actions come before the menus that hold them, and the timer before
 * the stored window place. The window becomes MainWindow() only at the end. Each activation and
 * each timer tick runs RefreshState, which renews the status panels and enables commands by edit
 * mode.
 */
#include "document/frm_main.h"

#include "common/clock.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "config/settings_keys.h"
#include "config/style_editors.h"
#include "config/window_places.h"
#include "document/detail_panel.h"
#include "document/print_chart.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "store/items.h"
#include "timescale/date_time.h"
#include "undo/undo_history.h"

#include <QAction>
#include <QEvent>
#include <QSysInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The pointer is a function-local static, so it exists before any window does, and the constructor
// and destructor write it through the returned reference.
frmMain *&mainWindowPointer()
{
    static frmMain *window = nullptr;
    return window;
}

// Every 40th tick the chart is redrawn so that the marker of the current time moves.
constexpr int RedrawEveryTicks = 40;
// Where the main window's place was stored by older versions; it is stored as "Main".
const QString RestoreKey = QStringLiteral("main");

} // namespace

frmMain *MainWindow()
{
    return mainWindowPointer();
}

frmMain::frmMain(clsIniFile &iniFile, clsGeneralOptions &options, clsMultiUser &multiUser,
                 QWidget *parent)
    : QMainWindow(parent), m_iniFile(iniFile), m_options(options), m_multiUser(multiUser),
      m_id(NewGuidKey())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ApplicationTitle());
    createChart();
    createStore();
    createActions();
    createMenus();
    createCommands();
    createDetailPanel();
    connectChartEvents();
    createStatusBar();
    createTimer();
    restorePlace();
    m_activeDate = fromQDateTime(Now());
    // The window is published only after every step has run, so MainWindow() never hands out a
    // half-built window.
    mainWindowPointer() = this;
}

frmMain::~frmMain()
{
    // Unload runs while the window is still registered. The pointer is cleared only if it still
    // names this window, so another window's registration survives.
    Unload();
    if (mainWindowPointer() == this)
        mainWindowPointer() = nullptr;
}

void frmMain::createChart()
{
    m_chart = new TavoraChartCtl(this);
    m_chart->setObjectName(QStringLiteral("AcGt"));
    // A chart made in code starts from its default properties; without them it never paints.
    m_chart->InitProperties();
    setCentralWidget(m_chart);
    // The settings object is built on the chart, so the chart must already exist.
    m_settings = std::make_unique<clsSettings>(*m_chart);
}

void frmMain::createStore()
{
    m_items = std::make_unique<clsItems>(*m_chart, m_options, this);
    // The coordinator listens to the store so that its end takes it out again.
    m_items->AddMessenger(m_multiUser);
    // The undo history works on both the chart and the store, so it is made after both.
    m_history = std::make_unique<clsUndoHistory>(*m_chart, *m_items);
    // This is the counterpart of the AddMessenger call above: the coordinator is handed a way to
    // take itself off the store's listeners.
    m_multiUser.setStoreUnregister([this] { m_items->RemoveMessenger(m_multiUser); });
    connect(&m_multiUser, &clsMultiUser::PanicAbort, this, &frmMain::EmergencyStop);
    // A save announced by the server is followed at once, unless a question or a file command
    // has paused the timer: then its next tick follows it.
    connect(&m_multiUser, &clsMultiUser::OthersSaved, this, [this] {
        if (m_timer.isActive())
            TimerTick();
    });
}

void frmMain::createActions()
{
    // Every File action comes from this helper. It is owned by the window and named so that it can
    // be found by object name. An empty key sequence means it has no shortcut.
    auto make = [this](const QString &name, const QString &text,
                       const QKeySequence &shortcut = {}) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        return action;
    };
    FileActions &f = m_fileActions;
    f.newTimetable = make(QStringLiteral("mFileNew"), QStringLiteral("&New Timetable"));
    f.load = make(QStringLiteral("mFileLoad"), QStringLiteral("&Load Timetable"),
                  QKeySequence(Qt::CTRL | Qt::Key_O));
    f.openAddress = make(QStringLiteral("mFileOpenAddress"),
                         QStringLiteral("Open Timetable on a Ser&ver..."));
    f.import = make(QStringLiteral("mFileImport"),
                    QStringLiteral("&Import Timetable form Previous Version"));
    f.openTemplate = make(QStringLiteral("mFileTemplate"), QStringLiteral("Open &Template"));
    f.openTemplate->setVisible(false);
    f.save = make(QStringLiteral("mFileSave"), QStringLiteral("&Save Timetable"),
                  QKeySequence(Qt::CTRL | Qt::Key_S));
    f.saveAs = make(QStringLiteral("mFileSaveAs"), QStringLiteral("S&ave Timetable as..."));
    // Recent slots start hidden. Slot i reports position i + 1, so the first slot calls
    // RecentFileCommand(1) and the fifth calls RecentFileCommand(5).
    for (int i = 0; i < RecentFileCount; ++i) {
        f.recent[i] = make(QStringLiteral("mFileRecent%1").arg(i + 1), QString());
        f.recent[i]->setVisible(false);
        connect(f.recent[i], &QAction::triggered, this, [this, i] { RecentFileCommand(i + 1); });
    }
    f.recentSeparator = new QAction(this);
    f.recentSeparator->setSeparator(true);
    f.recentSeparator->setVisible(false);
    f.print = make(QStringLiteral("mFilePrint"), QStringLiteral("&Print"),
                   QKeySequence(Qt::CTRL | Qt::Key_P));
    f.activeUsers = make(QStringLiteral("mFileUsers"), QStringLiteral("Show active &Users"));
    f.quit = make(QStringLiteral("mFileQuit"), QStringLiteral("&Quit"),
                  QKeySequence(Qt::CTRL | Qt::Key_Q));

    connect(f.newTimetable, &QAction::triggered, this, &frmMain::NewTimetableCommand);
    connect(f.load, &QAction::triggered, this, &frmMain::LoadCommand);
    connect(f.openAddress, &QAction::triggered, this, &frmMain::OpenAddressCommand);
    connect(f.import, &QAction::triggered, this, &frmMain::ImportCommand);
    connect(f.openTemplate, &QAction::triggered, this, &frmMain::OpenTemplateCommand);
    // The pause object lives for the whole save, so no timer tick runs while its dialogs or its
    // writing are under way.
    connect(f.save, &QAction::triggered, this, [this] {
        const MainTimerPause pause;
        DoSave(false);
    });
    connect(f.saveAs, &QAction::triggered, this, [this] {
        const MainTimerPause pause;
        DoSave(true);
    });
    connect(f.print, &QAction::triggered, this, &frmMain::PrintCommand);
    connect(f.activeUsers, &QAction::triggered, this, &frmMain::ShowActiveUsers);
    // Quit goes through close(), so closeEvent still decides whether the window may go.
    connect(f.quit, &QAction::triggered, this, &QWidget::close);

    m_editActions.undo = make(QStringLiteral("mEditUndo"), QStringLiteral("&Undo changes"),
                              QKeySequence(Qt::ALT | Qt::Key_Backspace));
    connect(m_editActions.undo, &QAction::triggered, this, &frmMain::UndoChanges);
}

void frmMain::createMenus()
{
    const FileActions &f = m_fileActions;
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("mFile"));
    m_fileMenu->addActions({f.newTimetable, f.load, f.openAddress, f.import, f.openTemplate, f.save, f.saveAs});
    m_fileMenu->addSeparator();
    for (QAction *recent : f.recent)
        m_fileMenu->addAction(recent);
    m_fileMenu->addAction(f.recentSeparator);
    m_fileMenu->addActions({f.print, f.activeUsers});
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(f.quit);

    m_editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_editMenu->setObjectName(QStringLiteral("mEdit"));
    m_editMenu->addAction(m_editActions.undo);
    // createUndoActions adds its entries to the Edit menu, so it must run after that menu exists.
    createUndoActions();
}

void frmMain::createStatusBar()
{
    // Panels are numbered from 1 in their names and in statusPanel(). For example, i = 2 gives i +
    // 1 == 3 == FilePanel, so the third label gets stretch 1.
    for (int i = 0; i < StatusPanelCount; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        // The file panel takes the room that is left; the others keep their text's width.
        statusBar()->addWidget(m_panels[i], i + 1 == FilePanel ? 1 : 0);
    }
}

void frmMain::createTimer()
{
    m_timer.setInterval(TimerIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &frmMain::TimerTick);
    // The timer is only registered here; the first show starts it.
    setMainTimer(&m_timer);
}

void frmMain::restorePlace()
{
    // This is the default size for when no place is stored; a stored place replaces it.
    resize(1000, 650);
    RestoreWindowPlace(m_iniFile, *this, RestoreKey);
}

QLabel *frmMain::statusPanel(int number) const
{
    // Numbers run from 1 to 7. at() throws for anything outside, so statusPanel(0) fails instead
    // of reading before the array.
    return m_panels.at(static_cast<std::size_t>(number - 1));
}

bool frmMain::event(QEvent *event)
{
    // Every activation of the window runs Activate before normal event handling, not just the
    // first one.
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return QMainWindow::event(event);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show starts the timer: later shows must not undo a pause of a question.
    if (m_timerStarted || m_unloaded || Terminating())
        return;
    m_timerStarted = true;
    m_timer.start();
}

void frmMain::Activate()
{
    // Checked on every activation, so a change of the interface address in the options shows at
    // the next activation.
    m_detail->setCustomerButtonsVisible(m_options.InterfaceAdr() != 0);
    if (m_activated) {
        RefreshState();
        return;
    }
    m_activated = true;
    FirstActivation();
}

void frmMain::RefreshState()
{
    // A reload after another user saved comes first, so that the count shows what was read.
    refreshEditState();
    if (Terminating())
        return;
    // Panels 1 and 2 get the date and time in the locale's short formats. Panel 3, the file panel,
    // is not set here. Panel 6 counts the chart's appointments.
    const QLocale locale;
    const QDateTime now = Now();
    statusPanel(1)->setText(locale.toString(now.date(), QLocale::ShortFormat));
    statusPanel(2)->setText(locale.toString(now.time(), QLocale::ShortFormat));
    statusPanel(4)->setText(QSysInfo::machineHostName());
    statusPanel(5)->setText(CurrentPrinterName());
    statusPanel(6)->setText(QString::number(m_chart->GanttItems()->Count()));
    statusPanel(7)->setText(VersionText());

    // Edit mode is the coordinator's open transaction. Outside it, the Edit menu, Save and Undo
    // changes are disabled.
    const bool editMode = m_multiUser.TransactionActive();
    m_editMenu->setEnabled(editMode);
    m_fileActions.save->setEnabled(editMode);
    m_editActions.undo->setEnabled(editMode);
    // This runs after the enabling above, so the undo history sees the edit mode just read.
    syncUndoSession();
}

void frmMain::TimerTick()
{
    // Stopping first keeps a slow tick, or one that waits on a question, from overlapping the
    // next.
    m_timer.stop();
    // After Unload the timer stays stopped for good.
    if (m_unloaded)
        return;
    // A pending termination closes the window instead of refreshing it.
    if (Terminating()) {
        close();
        return;
    }
    // The lock is checked before the refresh, so edit mode ended by a lost lock already shows in
    // the menus and buttons.
    EditLockLost();
    RefreshState();
    // m_ticks counts 1 to 40 and then resets. At 5000 ms per tick, the chart is redrawn about
    // every 200 seconds.
    if (++m_ticks >= RedrawEveryTicks) {
        m_ticks = 0;
        m_chart->Redraw();
    }
    // The timer restarts only if nothing in this tick began termination.
    if (!Terminating())
        m_timer.start();
}
