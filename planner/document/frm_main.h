#pragma once

#include "document/edit_state.h"
#include "document/old_item_record.h"
#include "document/resolution.h"
#include "interact/event_types.h"
#include "model/chart_types.h"
#include "store/messenger.h"
#include "undo/item_image.h"
#include "undo/row_image.h"

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QSet>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DetailPanel;
class clsStyleEditors;
class QAction;
class QCalendarWidget;
class QKeyEvent;
class QShowEvent;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TavoraChartCtl;
class clsGanttItem;
class clsGeneralOptions;
class clsIniFile;
class clsItems;
class clsMultiUser;
class clsSettings;
class clsUndoHistory;
class frmActiveUsers;

// The planner's main window: it holds the chart `AcGt`, owns the open timetable (loading,
// importing, saving, the change flag, backups, the clean-up of old appointments, quitting) and
// opens every other window. It hears the appointment store as listener `ID`.
//
// The window is built in named steps (createChart, createActions, createMenus,
// createStatusBar, ...); each concept's code lives in its own file:
//   frm_main.cpp            construction, activation, state refresh, the timer
//   frm_main_document.cpp   load, import, save, the change flag, undo, restart
//   frm_main_file_menu.cpp  the File menu's commands and the recent files
//   frm_main_quit.cpp       quitting, the emergency stop, termination requests
//   frm_main_cleanup.cpp    old appointments, the time line's day position, templates
//   frm_main_commands.cpp   the Edit, View, Options and Help menus, the toolbar, the chart's
//                           context menus and their commands
//   frm_main_timeline.cpp   the active date, moving the time line, the resolution, the
//                           calendar and the window's own keys
//   frm_main_state.cpp      the detail panel, the edit state and the reload after other
//                           users saved
class frmMain : public QMainWindow, public iMessenger
{
    Q_OBJECT

public:
    static constexpr int StatusPanelCount = 7;
    static constexpr int FilePanel = 3;
    static constexpr int TimerIntervalMs = 5000;
    static constexpr int RecentFileCount = 5;

    frmMain(clsIniFile &iniFile, clsGeneralOptions &options, clsMultiUser &multiUser,
            QWidget *parent = nullptr);
    ~frmMain() override;

    // ---- The objects the window works with -----------------------------------------------
    [[nodiscard]] QString ID() const override { return m_id; }
    [[nodiscard]] TavoraChartCtl &AcGt() const { return *m_chart; }
    [[nodiscard]] clsItems &Items() const { return *m_items; }
    [[nodiscard]] clsSettings &Settings() const { return *m_settings; }
    [[nodiscard]] clsGeneralOptions &Options() const { return m_options; }
    [[nodiscard]] clsMultiUser &MultiUser() const { return m_multiUser; }
    [[nodiscard]] clsIniFile &IniFile() const { return m_iniFile; }
    // The step-wise undo history of the current edit session.
    [[nodiscard]] clsUndoHistory &UndoHistory() const { return *m_history; }

    // ---- The document ---------------------------------------------------------------------
    // Full path of the open timetable; empty while it is untitled (new or from a template).
    [[nodiscard]] const QString &CurrentFile() const { return m_currentFile; }
    [[nodiscard]] bool Dirty() const { return m_dirty; }
    // Setting the flag takes effect only in edit mode; clearing it always does.
    void setDirty(bool value);
    // What every editing command calls first: false outside edit mode, else marks the change.
    bool SetDirty();

    // Loads (or, for ".ars" or with `import`, imports) a file; an empty path asks for one.
    void Loadfile(const QString &path, bool &import);
    // Saves; true when saved. Untitled timetables and `saveAs` ask for a name.
    bool DoSave(bool saveAs);
    // True when the caller may go on: nothing to save, saved, or the user chose not to save.
    bool AskSave();
    // Picks a template from the program's data folder and loads it as an untitled timetable.
    void LoadTemplate();
    // Deletes the appointments older than the timetable's DeleteAfterDays from the chart.
    void AutoDelOldItems();
    // Positions the time line on a day: before its first core time, else at midnight.
    void MoveToTimePount(DateTime date);
    // Discards every change since the last load or save.
    void UndoChanges();
    // Starts a new, untitled timetable in edit mode in this window.
    void StartNewTimetable();
    // Undoes or redoes the last step of the edit session (frm_main_undo.cpp).
    void UndoStep();
    void RedoStep();
    // Closes every window and starts the program again with "/RESTART" and `argument`.
    void Restart(const QString &argument);

    [[nodiscard]] bool TemplateMode() const { return m_templateMode; }
    [[nodiscard]] bool Restarting() const { return m_restarting; }
    [[nodiscard]] bool ReloadSuppressed() const { return m_reloadSuppressed; }

    // Closes the open style editors, each with its notification. Called before edit mode ends
    // and before the chart's content is replaced, so that no editor changes a timetable without
    // the edit lock or a chart that a load has replaced.
    void CloseStyleEditors();

    // ---- Activation, state and timer ------------------------------------------------------
    // The first activation handles the command line; later ones refresh the state. The window's
    // own activation calls it; start-up calls it too in case no activation ever comes.
    void Activate();
    [[nodiscard]] bool Activated() const { return m_activated; }
    // Status panels, enabling by edit mode.
    void RefreshState();
    // The timer's work: tests call it directly. The timer starts when the window is first
    // shown; each tick stops it while it works and starts it again.
    void TimerTick();
    [[nodiscard]] QTimer &Timer() { return m_timer; }
    [[nodiscard]] int TickCount() const { return m_ticks; }

    // ---- Stopping -------------------------------------------------------------------------
    // The coordinator's PanicAbort: it cannot reach the lock file. Unsaved changes go to a
    // rescue copy, the window closes without questions, "Terminating!" is shown.
    void EmergencyStop();
    // The desktop or a signal asks the program to end: no questions; unsaved changes are saved
    // (SaveAuto, named timetable) or kept in a rescue copy; the file and the lock are released.
    void TerminationRequested();
    // Writes the whole timetable into a new file in the documents folder named after the
    // timetable, the date and the time; its path, or empty when it could not be written.
    QString WriteRescueCopy();
    // In edit mode, whether another planner took the edit lock meanwhile (the lock file was
    // deleted, cut short or rewritten). A lost lock ends edit mode; the changes go to a rescue
    // copy and the user is told. Every save and every timer tick asks.
    bool EditLockLost();

    // ---- Commands and widgets, for the other parts of the window and for tests -------------
    struct FileActions {
        QAction *newTimetable = nullptr;
        QAction *load = nullptr;
        QAction *openAddress = nullptr;
        QAction *import = nullptr;
        QAction *openTemplate = nullptr;
        QAction *save = nullptr;
        QAction *saveAs = nullptr;
        std::array<QAction *, RecentFileCount> recent{};
        QAction *recentSeparator = nullptr;
        QAction *print = nullptr;
        QAction *activeUsers = nullptr;
        QAction *quit = nullptr;
    };
    struct EditActions {
        QAction *undo = nullptr; // "&Undo changes": back to the last load or save
        QAction *stepUndo = nullptr;
        QAction *stepRedo = nullptr;
    };
    [[nodiscard]] const FileActions &fileActions() const { return m_fileActions; }
    [[nodiscard]] const EditActions &editActions() const { return m_editActions; }
    [[nodiscard]] QMenu *fileMenu() const { return m_fileMenu; }
    [[nodiscard]] QMenu *editMenu() const { return m_editMenu; }
    // Status-bar panels 1 to 7.
    [[nodiscard]] QLabel *statusPanel(int number) const;
    [[nodiscard]] frmActiveUsers *activeUsersWindow() const { return m_activeUsers; }

    // The File menu's commands, as the menu runs them.
    void NewTimetableCommand();
    void LoadCommand();
    // Asks for a server address and loads the timetable there.
    void OpenAddressCommand();
    void ImportCommand();
    void OpenTemplateCommand();
    void RecentFileCommand(int position);
    void ShowActiveUsers();

    // ---- Time line, the active date and the selection (frm_main_timeline.cpp) ------------
    // Sets the active date, positions the time line on that day and brings the window forward.
    void MoveToDate(DateTime date);
    [[nodiscard]] DateTime ActDate() const { return m_activeDate; }
    // Setting the active date also positions the time line.
    void setActDate(DateTime date);
    // Chart position of the current resource row; -1 for none.
    [[nodiscard]] long GantRow() const { return m_gantRow; }
    void setGantRow(long row) { m_gantRow = row; }
    // Chart position of the selected appointment; -1 for none. Setting it shows the detail.
    [[nodiscard]] long GantItemIndex() const;
    void setGantItemIndex(long index);
    // Moves the time line `steps` steps later (negative: earlier).
    void MoveTimeLine(int steps);
    // The resolution menu's command: the zoom level at that position.
    void ChooseResolution(int zoom);
    void PopUpCalendar();
    [[nodiscard]] QCalendarWidget *calendar() const { return m_calendar; }

    // ---- Commands (frm_main_commands.cpp) -------------------------------------------------
    // A toolbar button by its key ("exit", "next", ...).
    void ToolbarCommand(const QString &key);
    [[nodiscard]] QAction *toolButton(const QString &key) const;
    [[nodiscard]] QToolBar *toolBar() const { return m_toolBar; }
    [[nodiscard]] QMenu *viewMenu() const { return m_viewMenu; }
    [[nodiscard]] QMenu *resolutionMenu() const { return m_resolutionMenu; }
    [[nodiscard]] QMenu *helpMenu() const { return m_helpMenu; }
    [[nodiscard]] QMenu *optionsMenu() const { return m_optionsMenu; }
    // The chart's context menus.
    [[nodiscard]] QMenu *appointmentMenu() const { return m_appointmentMenu; }
    [[nodiscard]] QMenu *resourceMenu() const { return m_resourceMenu; }
    [[nodiscard]] QMenu *shortResourceMenu() const { return m_shortResourceMenu; }
    // The style editors of Edit > Styles (at most one per kind).
    [[nodiscard]] clsStyleEditors &styleEditors() const { return *m_styleEditors; }
    // Deletes the selected appointment after the store's question.
    void DeleteItem();
    // Asks for the appointment dialog for a new appointment at that moment on the resource with
    // that key (empty: none chosen); a chart without resources gets none, and the user is told
    // to add one first (frm_main_appointments.cpp).
    void AddItem(DateTime pDatDatePosition, const QString &pStrRowKey);
    // "New Appointment": a new appointment on the active date, in edit mode only.
    void NewAppointmentCommand();
    // The resource menu's commands on the current row.
    void DeleteResource();
    void RowHeightForAll();

    // ---- Detail panel, edit state and resynchronisation (frm_main_state.cpp) --------------
    [[nodiscard]] DetailPanel &detailPanel() const { return *m_detail; }
    [[nodiscard]] EditState editState() const { return m_editState; }
    [[nodiscard]] QToolButton *editStateButton() const { return m_editStateButton; }
    // The edit-state button: starts editing, or saves.
    void EditStateCommand();
    // Reloads the file when another user saved it; `force` reloads even when the file's time
    // did not change.
    void Resync(bool force);

    // The commands of the menus and the toolbar beyond File; entries whose windows come later
    // are shown but stay disabled.
    struct MainCommands {
        QAction *newAppointment = nullptr, *addResource = nullptr, *rowStyles = nullptr,
                *itemStyles = nullptr, *deleteAppointment = nullptr, *deleteResource = nullptr,
                *tasks = nullptr;
        QAction *calendar = nullptr, *details = nullptr, *utilization = nullptr,
                *table = nullptr, *pictures = nullptr, *daily = nullptr, *weekly = nullptr,
                *movePast = nullptr, *moveFuture = nullptr, *today = nullptr, *finer = nullptr,
                *coarser = nullptr;
        std::array<QAction *, ResolutionCount> resolution{};
        QAction *programOptions = nullptr, *chartOptions = nullptr,
                *timetableSettings = nullptr;
        QAction *help = nullptr, *notepad = nullptr, *about = nullptr, *webPage = nullptr,
                *mail = nullptr, *remoteControl = nullptr;
        QAction *menuDeleteAppointment = nullptr, *monthlySummary = nullptr,
                *rowProperties = nullptr, *menuDeleteResource = nullptr,
                *rowHeightForAll = nullptr;
    };
    [[nodiscard]] const MainCommands &commands() const { return m_commands; }
    // Whether a command's window is still to come (the command stays disabled).
    [[nodiscard]] bool isPending(QAction *action) const { return m_pendingCommands.contains(action); }
    // Makes a command whose window lives above this window come alive: `run` answers the
    // command and its toolbar button, which are enabled from now on as the edit state allows.
    void bindCommand(QAction *command, std::function<void()> run);

    // ---- Chart events (frm_main_chart_events.cpp) -----------------------------------------
    // The store's notifications: a change selects the appointment, a deletion hides the panel
    // when its appointment went, a selection from another window brings it into view.
    void ItemAdded(const QString &item, const QString &origin) override;
    void ItemChanged(const QString &item, const QString &origin) override;
    void ItemDeleteAfter(const QString &item, const QString &origin) override;
    void ItemSelected(const QString &item, const QString &origin) override;
    // A copy of the appointment as it was before the move (the old-item record) at its old place.
    void CloneGantItem(const clsGanttItem &moved);
    [[nodiscard]] const OldItemRecord &oldItem() const { return m_oldItem; }

signals:
    // The appointment dialog for a chart position (an existing appointment), or for a new one at
    // a date on a resource (index -1); the window that shows the dialog connects here.
    void appointmentDialogRequested(long index, DateTime date, const QString &rowKey);
    // A load or import finished and the store was rebuilt: the zoom entry, the style list and
    // the other views follow the new content.
    void documentLoaded();
    // The window is closing for good: windows it opened close now.
    void unloading();
    // The time line was put on a day's start position: the open summaries follow.
    void movedToTimePoint(DateTime position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction steps.
    void createChart();
    void createStore();
    void createActions();
    void createMenus();
    void createStatusBar();
    void createTimer();
    void createCommands();
    void createEditCommands();
    void createViewCommands();
    void createOptionsCommands();
    void createHelpCommands();
    void createContextMenus();
    void createToolBar();
    void createDetailPanel();
    void connectChartEvents();
    void createUndoActions();
    // The history belongs to one edit session: a session that began or ended since the last
    // look empties it, with a word in the status bar when one ended.
    void syncUndoSession();
    void clearUndoHistory(const QString &why);
    void refreshUndoActions();
    // A command; without a slot its window comes later and the command stays disabled.
    QAction *makeCommand(const QString &name, const QString &text, const QKeySequence &shortcut = {},
                         void (frmMain::*slot)() = nullptr);
    void setCommandEnabled(QAction *action, bool enabled);

    // Commands.
    void CloseCommand();
    // File > Print: the chart fitted to the page width, titled with the file name.
    void PrintCommand();
    // The Options menu's dialogs, modal; the chart's appearance and the timetable's settings
    // change the timetable and need edit mode.
    void ProgramOptionsCommand();
    void ChartOptionsCommand();
    void TimetableSettingsCommand();
    void ResourceStylesCommand();
    void AppointmentStylesCommand();
    void SaveCommand();
    void HelpCommand();
    void NotepadCommand();
    void WebPageCommand();
    void MailCommand();
    void AboutCommand();
    void RemoteControlCommand();
    void MoveTimeLineBack();
    void MoveTimeLineForward();
    void MoveToToday();
    void FinerResolutionCommand();
    void CoarserResolutionCommand();
    void PopUpResolution();
    void checkResolution();
    // The window's own keys; true when the key was one of them.
    bool handleWindowKey(QKeyEvent &key);
    // Enabling by edit mode and the edit-state button, after a reload when others saved.
    void refreshEditState();
    void restorePlace();

    // Document steps.
    void FirstActivation();
    void setCurrentFile(const QString &path);
    // Saves to `target`; a name other than the open file's is written as a complete new file.
    bool saveTo(const QString &target);
    [[nodiscard]] bool isCurrentFile(const QString &path) const;
    // Reads the timetable at `path` (a file, or a server address) into the chart; false when a
    // legacy import did not complete. Failures throw.
    bool readTimetable(const QString &path);
    // Writes the chart into `target`: only the changes into the open timetable, unless `whole`.
    void writeTimetable(const QString &target, bool sameFile, bool whole);
    // An import saved under its ".rcd" name, unless the user keeps an existing file of that
    // name; false when it stays untitled.
    bool saveImport(const QString &importPath);
    // After an import that did not complete: the timetable open before is read again.
    void restoreAfterFailedImport();
    void resetToDefaultContent();
    void RefreshRecentFiles(const QString &added);

    // Quitting.
    [[nodiscard]] bool mayClose();
    // Writes the rescue copy; the line that tells the user where the changes went (or that they
    // could not be kept). A kept copy clears the change flag.
    QString keepInRescueCopy();
    void Unload();

    clsIniFile &m_iniFile;
    clsGeneralOptions &m_options;
    clsMultiUser &m_multiUser;
    TavoraChartCtl *m_chart = nullptr;
    std::unique_ptr<clsSettings> m_settings;
    std::unique_ptr<clsItems> m_items;
    std::unique_ptr<clsUndoHistory> m_history;
    bool m_undoSession = false;

    QString m_id;
    QString m_currentFile;
    bool m_dirty = false;
    bool m_templateMode = false;
    bool m_restarting = false;
    bool m_reloadSuppressed = false;
    // Set while the edit-state command runs.
    bool m_switchingEditState = false;
    // A save failed part-way: the objects it wrote count as saved though nothing reached a file,
    // so the next save writes the whole timetable.
    bool m_saveFailed = false;
    bool m_activated = false;
    bool m_unloaded = false;
    DateTime m_activeDate = 0;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    FileActions m_fileActions;
    EditActions m_editActions;
    std::array<QLabel *, StatusPanelCount> m_panels{};
    frmActiveUsers *m_activeUsers = nullptr;
    QTimer m_timer;
    // Set at the first show, which starts the timer; from then on each tick starts the next.
    bool m_timerStarted = false;
    int m_ticks = 0;

    MainCommands m_commands;
    QSet<QAction *> m_pendingCommands;
    QHash<QString, QAction *> m_toolButtons;
    // Toolbar buttons that trigger a menu command, by key.
    QHash<QString, QAction *> m_buttonCommands;
    QToolBar *m_toolBar = nullptr;
    QToolButton *m_editStateButton = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_resolutionMenu = nullptr;
    QMenu *m_optionsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_appointmentMenu = nullptr;
    QMenu *m_resourceMenu = nullptr;
    QMenu *m_shortResourceMenu = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    DetailPanel *m_detail = nullptr;
    std::unique_ptr<clsStyleEditors> m_styleEditors;
    EditState m_editState = EditState::Edit;
    long m_gantRow = -1;

    // Chart events.
    void onGanttItemAdded(long index);
    void onBeginGanttItemMove(E_GANTTMOVETYPE moveType, long rowIndex, DateTime start,
                              DateTime end, long index, bool &cancel);
    void onCompleteGanttItemMove(E_GANTTMOVETYPE moveType, long index);
    // A row moved or sized with the mouse is one step, from the row as it was at the press.
    void noteRowBefore(long index, bool cancel);
    void completeRowStep(const QString &action);
    [[nodiscard]] std::shared_ptr<clsGanttItem> itemAt(long index) const;
    // The key of the shown row at a height in the chart; empty when none is there.
    [[nodiscard]] QString rowKeyAt(long y) const;
    // "move of 'Oil change'", "copy of ...", "stretch of ...", "move of ... to 'Bay 2'".
    [[nodiscard]] QString moveStepName(E_GANTTMOVETYPE moveType, const clsGanttItem &item) const;
    void reportingAs(const QString &source, const std::function<void()> &handler);
    // Set when the chart reports a drawn appointment: the click that ended the drawing must not
    // hide its detail.
    bool m_justAdded = false;
    bool m_copyOnMove = false;
    Qt::KeyboardModifiers m_pressModifiers;
    OldItemRecord m_oldItem;
    // The moved appointment as it was when the move began, for its undo step.
    ItemImage m_moveBefore;
    // The same for a resource row moved or sized with the mouse.
    std::optional<RowImage> m_rowBefore;
};

// The main window of the running program, or null before start-up made it and after it is gone.
[[nodiscard]] frmMain *MainWindow();
