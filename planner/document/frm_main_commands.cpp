/*
 * Builds the main window's menus, context menus and toolbar out of QActions, and runs the commands
 * behind them. makeCommand connects an action to a member slot, or, given none, marks it pending
 * and disabled until bindCommand connects it and enables it together with every toolbar button
 * mapped to it in m_buttonCommands. Toolbar buttons carry a key that ToolbarCommand turns either
 * into a fixed member function or into a trigger of the menu command they mirror. Most commands
 * that change the timetable first call SetDirty and do nothing when it returns false.
 */
#include "document/frm_main.h"

#include "common/help_keys.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/main_timer.h"
#include "config/dialogs/frm_schedule_appearance.h"
#include "config/dialogs/frm_settings.h"
#include "config/dialogs/frm_settings_general.h"
#include "config/frm_styles.h"
#include "config/style_editors.h"
#include "control/tavora_chart_ctl.h"
#include "document/detail_panel.h"
#include "document/print_chart.h"
#include "document/resolution.h"
#include "document/wait_cursor.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/item_collection.h"
#include "store/items.h"
#include "store/step_scope.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// The toolbar's buttons in order: key, tool tip, the icon of the platform's style.
struct ToolSpec {
    // Names the button: it becomes the action's data, the suffix of its object name after "tb_",
    // and the key that ToolbarCommand and m_buttonCommands look up.
    const char *key;
    // Used as both the button's text and its tool tip.
    const char *toolTip;
    // Turned into an icon by the current style's standardIcon, so the look follows the platform.
    QStyle::StandardPixmap icon;
};

// Order here is order on the toolbar. Every key is found either in ToolbarCommand's table or in
// m_buttonCommands; a key in neither makes a click show the unknown-key message.
constexpr ToolSpec ToolButtons[] = {
    {"exit", "Quit timetable", QStyle::SP_DialogCloseButton},
    {"help", "Show help", QStyle::SP_DialogHelpButton},
    {"memo", "Show notepad", QStyle::SP_FileDialogDetailedView},
    {"previous", "Move back", QStyle::SP_ArrowBack},
    {"next", "Move forward", QStyle::SP_ArrowForward},
    {"calendar", "Calendar", QStyle::SP_FileDialogInfoView},
    {"detail", "Detailview appointments", QStyle::SP_FileDialogContentsView},
    {"utilisation", "Show utilization", QStyle::SP_ComputerIcon},
    {"table", "Table view", QStyle::SP_FileDialogListView},
    {"scale", "Change resolution of timetable", QStyle::SP_BrowserReload},
    {"new", "Enter a new appointment", QStyle::SP_FileIcon},
    {"print", "Print this timetable", QStyle::SP_DriveFDIcon},
    {"save", "Save File", QStyle::SP_DialogSaveButton},
    {"undo", "Undo changes", QStyle::SP_DialogResetButton},
    {"del", "Delete Appointment", QStyle::SP_TrashIcon},
};

} // namespace

// Without a slot the action is kept in m_pendingCommands and disabled; with one it is connected
// and enabled at once.
QAction *frmMain::makeCommand(const QString &name, const QString &text,
                              const QKeySequence &shortcut, void (frmMain::*slot)())
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    else
        m_pendingCommands.insert(action); // its window comes later: shown, but not yet usable
    action->setEnabled(slot != nullptr);
    return action;
}

// A pending command stays disabled whatever is asked, so edit-state refreshes cannot enable a
// command before bindCommand has given it something to run.
void frmMain::setCommandEnabled(QAction *action, bool enabled)
{
    action->setEnabled(enabled && !m_pendingCommands.contains(action));
}

void frmMain::createCommands()
{
    // Created before the commands so that the style commands have editors to show;
    // CloseStyleEditors still tests for null because it may run before this.
    m_styleEditors = std::make_unique<clsStyleEditors>(*m_chart, *m_items, this);
    createEditCommands();
    createViewCommands();
    createOptionsCommands();
    createHelpCommands();
    // Menu bar order follows the call order: the View, Options and Help menus are appended in that
    // order.
    createContextMenus();
    createToolBar();
    // The window sees its keys before its controls do.
    qApp->installEventFilter(this);
}

void frmMain::createEditCommands()
{
    MainCommands &c = m_commands;
    // No slot is given, so New Appointment starts pending; its toolbar button "new" stays disabled
    // along with it.
    c.newAppointment = makeCommand(QStringLiteral("mEditNew"), QStringLiteral("&New Appointment"),
                                   QKeySequence(Qt::CTRL | Qt::Key_N));
    c.addResource = makeCommand(QStringLiteral("mEditAddResource"), QStringLiteral("&Add Resource"));
    c.rowStyles = makeCommand(QStringLiteral("mEditStylesResources"), QStringLiteral("&Resources"),
                              {}, &frmMain::ResourceStylesCommand);
    c.itemStyles = makeCommand(QStringLiteral("mEditStylesAppointments"),
                               QStringLiteral("&Appointments"), {},
                               &frmMain::AppointmentStylesCommand);
    c.deleteAppointment = makeCommand(QStringLiteral("mEditDelete"),
                                      QStringLiteral("&Delete Appointment"),
                                      QKeySequence(Qt::Key_Delete), &frmMain::DeleteItem);
    c.deleteResource = makeCommand(QStringLiteral("mEditDeleteResource"),
                                   QStringLiteral("Delete &Resource"), {},
                                   &frmMain::DeleteResource);
    // Tasks gets no slot here and stays disabled until bound.
    c.tasks = makeCommand(QStringLiteral("mEditTasks"), QStringLiteral("&Tasks"));

    // The Edit menu holds the undo entries already; the other entries go around them.
    QAction *undo = m_editActions.stepUndo;
    // New Appointment, Add Resource and the Styles submenu go before the undo entry; the delete
    // entries and Tasks are appended after everything the menu already holds.
    m_editMenu->insertActions(undo, {c.newAppointment, c.addResource});
    QMenu *styles = new QMenu(QStringLiteral("&Styles"), m_editMenu);
    styles->setObjectName(QStringLiteral("mEditStyles"));
    styles->addActions({c.rowStyles, c.itemStyles});
    m_editMenu->insertMenu(undo, styles);
    m_editMenu->addActions({c.deleteAppointment, c.deleteResource, c.tasks});
}

void frmMain::createViewCommands()
{
    MainCommands &c = m_commands;
    c.calendar = makeCommand(QStringLiteral("mViewCalendar"), QStringLiteral("&Calendar"),
                             QKeySequence(Qt::Key_F2), &frmMain::PopUpCalendar);
    // The view windows from Details to Weekly are created without slots and wait for bindCommand;
    // Details, Utilization and Table also keep their toolbar buttons disabled meanwhile.
    c.details = makeCommand(QStringLiteral("mViewDetails"), QStringLiteral("&Appointments Details"),
                            QKeySequence(Qt::Key_F3));
    c.utilization = makeCommand(QStringLiteral("mViewUtilization"), QStringLiteral("&Utilization"),
                                QKeySequence(Qt::Key_F4));
    c.table = makeCommand(QStringLiteral("mViewTable"), QStringLiteral("&Table"),
                          QKeySequence(Qt::Key_F5));
    c.pictures = makeCommand(QStringLiteral("mViewPictures"),
                             QStringLiteral("&Pictures/Documents"), QKeySequence(Qt::Key_F6));
    c.daily = makeCommand(QStringLiteral("mViewDaily"), QStringLiteral("&Daily summary"),
                          QKeySequence(Qt::Key_F7));
    c.weekly = makeCommand(QStringLiteral("mViewWeekly"), QStringLiteral("&Weekly summary"),
                           QKeySequence(Qt::Key_F8));
    // Page Up and Page Down are the window's own keys; the menu only shows them.
    c.movePast = makeCommand(QStringLiteral("mViewPast"), QStringLiteral("Move &past\tPage Up"),
                             {}, &frmMain::MoveTimeLineBack);
    c.moveFuture = makeCommand(QStringLiteral("mViewFuture"),
                               QStringLiteral("Move &future\tPage Down"), {},
                               &frmMain::MoveTimeLineForward);
    c.today = makeCommand(QStringLiteral("mViewToday"), QStringLiteral("Go to &today"),
                          QKeySequence(Qt::CTRL | Qt::Key_T), &frmMain::MoveToToday);
    c.finer = makeCommand(QStringLiteral("mViewFiner"), QStringLiteral("&Finer resolution"),
                          QKeySequence(Qt::CTRL | Qt::Key_Plus), &frmMain::FinerResolutionCommand);
    c.coarser = makeCommand(QStringLiteral("mViewCoarser"), QStringLiteral("C&oarser resolution"),
                            QKeySequence(Qt::CTRL | Qt::Key_Minus),
                            &frmMain::CoarserResolutionCommand);
    // Ctrl+= is where Ctrl++ sits on many keyboards.
    c.finer->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus),
                           QKeySequence(Qt::CTRL | Qt::Key_Equal)});

    m_resolutionMenu = new QMenu(QStringLiteral("&Resolution"), this);
    m_resolutionMenu->setObjectName(QStringLiteral("mViewResolution"));
    const QStringList &texts = ResolutionTexts();
    // One checkable entry per resolution; the index is captured by value, so entry 2 calls
    // ChooseResolution(2) and is kept in c.resolution[2]. ResolutionTexts must hold at least
    // ResolutionCount strings.
    for (int zoom = 0; zoom < ResolutionCount; ++zoom) {
        QAction *entry = m_resolutionMenu->addAction(texts[zoom]);
        entry->setObjectName(QStringLiteral("mZoom%1").arg(zoom));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, zoom] { ChooseResolution(zoom); });
        c.resolution[static_cast<std::size_t>(zoom)] = entry;
    }

    m_viewMenu = new QMenu(QStringLiteral("&View"), this);
    m_viewMenu->setObjectName(QStringLiteral("mView"));
    m_viewMenu->addActions({c.calendar, c.details, c.utilization, c.table, c.pictures, c.daily,
                            c.weekly});
    m_viewMenu->addSeparator();
    m_viewMenu->addMenu(m_resolutionMenu);
    m_viewMenu->addActions({c.finer, c.coarser});
    m_viewMenu->addSeparator();
    m_viewMenu->addActions({c.movePast, c.moveFuture, c.today});
    menuBar()->addMenu(m_viewMenu);
}

void frmMain::createOptionsCommands()
{
    MainCommands &c = m_commands;
    c.programOptions = makeCommand(QStringLiteral("mOptionsProgram"), QStringLiteral("&Program"),
                                   {}, &frmMain::ProgramOptionsCommand);
    c.chartOptions = makeCommand(QStringLiteral("mOptionsTimetable"), QStringLiteral("&Timetable"),
                                 {}, &frmMain::ChartOptionsCommand);
    c.timetableSettings = makeCommand(QStringLiteral("mOptionsCurrent"),
                                      QStringLiteral("&Current Timetable"), {},
                                      &frmMain::TimetableSettingsCommand);
    m_optionsMenu = menuBar()->addMenu(QStringLiteral("&Options"));
    m_optionsMenu->setObjectName(QStringLiteral("mOptions"));
    m_optionsMenu->addActions({c.programOptions, c.chartOptions, c.timetableSettings});
}

void frmMain::createHelpCommands()
{
    MainCommands &c = m_commands;
    // F1 and Ctrl+F1 are the window's own keys; the menu only shows them.
    c.help = makeCommand(QStringLiteral("mHelpHelp"), QStringLiteral("&Help\tF1"), {},
                         &frmMain::HelpCommand);
    c.notepad = makeCommand(QStringLiteral("mHelpNotepad"), QStringLiteral("&Notepad\tCtrl+F1"),
                            {}, &frmMain::NotepadCommand);
    c.about = makeCommand(QStringLiteral("mHelpAbout"),
                          FillPlaceholders(QStringLiteral("A&bout %s Version %s"),
                                           {ApplicationTitle(), VersionText()}),
                          {}, &frmMain::AboutCommand);
    c.webPage = makeCommand(QStringLiteral("mHelpWeb"),
                            FillPlaceholders(QStringLiteral("%s &Web Page"), {ApplicationTitle()}),
                            {}, &frmMain::WebPageCommand);
    c.mail = makeCommand(QStringLiteral("mHelpMail"), QStringLiteral("Send &Email"), {},
                         &frmMain::MailCommand);
    c.remoteControl = makeCommand(QStringLiteral("mHelpRemote"), QStringLiteral("&Remote-Control"),
                                  {}, &frmMain::RemoteControlCommand);
    // Remote control is built and connected but left off the visible menu.
    c.remoteControl->setVisible(false);
    m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("mHelp"));
    m_helpMenu->addActions({c.help, c.notepad});
    m_helpMenu->addSeparator();
    m_helpMenu->addActions({c.about, c.webPage, c.mail, c.remoteControl});
}

void frmMain::createContextMenus()
{
    MainCommands &c = m_commands;
    c.menuDeleteAppointment = makeCommand(QStringLiteral("mItemDelete"),
                                          QStringLiteral("De&lete Appointment"), {},
                                          &frmMain::DeleteItem);
    // Popped up by a right click on an appointment in edit mode; its Delete runs the same
    // DeleteItem as the Edit menu's entry.
    m_appointmentMenu = new QMenu(this);
    m_appointmentMenu->setObjectName(QStringLiteral("mItem"));
    m_appointmentMenu->addAction(c.menuDeleteAppointment);

    // Monthly summary is one action shared by both resource menus; the full menu is used in the
    // Save edit state, the short one otherwise.
    c.monthlySummary = makeCommand(QStringLiteral("mRowMonthly"), QStringLiteral("Monthly summary"));
    c.rowProperties = makeCommand(QStringLiteral("mRowProperties"), QStringLiteral("&Properties"));
    c.menuDeleteResource = makeCommand(QStringLiteral("mRowDelete"),
                                       QStringLiteral("De&lete Resource"), {},
                                       &frmMain::DeleteResource);
    c.rowHeightForAll = makeCommand(QStringLiteral("mRowHeight"),
                                    QStringLiteral("This &height for all rows"), {},
                                    &frmMain::RowHeightForAll);
    m_resourceMenu = new QMenu(this);
    m_resourceMenu->setObjectName(QStringLiteral("mRow"));
    m_resourceMenu->addActions(
        {c.monthlySummary, c.rowProperties, c.menuDeleteResource, c.rowHeightForAll});
    m_shortResourceMenu = new QMenu(this);
    m_shortResourceMenu->setObjectName(QStringLiteral("mRow2"));
    m_shortResourceMenu->addAction(c.monthlySummary);
}

void frmMain::createToolBar()
{
    // A fixed toolbar: it cannot be dragged to another side of the window.
    m_toolBar = addToolBar(QStringLiteral("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("Toolbar"));
    m_toolBar->setMovable(false);
    const MainCommands &c = m_commands;
    // Buttons that trigger a menu command; while the command's window is still to come they
    // stay disabled with it.
    m_buttonCommands = {
        {QStringLiteral("detail"), c.details},  {QStringLiteral("utilisation"), c.utilization},
        {QStringLiteral("table"), c.table},     {QStringLiteral("new"), c.newAppointment},
        {QStringLiteral("print"), m_fileActions.print},
    };
    for (const ToolSpec &entry : ToolButtons) {
        const QString key = QLatin1String(entry.key);
        QAction *button = m_toolBar->addAction(style()->standardIcon(entry.icon),
                                               QLatin1String(entry.toolTip));
        button->setObjectName(QStringLiteral("tb_") + key);
        button->setToolTip(QLatin1String(entry.toolTip));
        button->setData(key);
        // A button whose command is still pending joins m_pendingCommands and starts disabled;
        // bindCommand enables both later.
        if (QAction *command = m_buttonCommands.value(key);
            command && m_pendingCommands.contains(command)) {
            m_pendingCommands.insert(button);
            button->setEnabled(false);
        }
        // The key is captured by value, so each button reports its own key.
        connect(button, &QAction::triggered, this, [this, key] { ToolbarCommand(key); });
        m_toolButtons.insert(key, button);
    }
    // The edit-state button sits at the toolbar's right end.
    auto *spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_editStateButton = new QToolButton(m_toolBar);
    m_editStateButton->setObjectName(QStringLiteral("cmdEditState"));
    m_editStateButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_editStateButton, &QToolButton::clicked, this, &frmMain::EditStateCommand);
    m_toolBar->addWidget(m_editStateButton);
}

QAction *frmMain::toolButton(const QString &key) const
{
    return m_toolButtons.value(key);
}

// Looks first in the fixed table, then among the mirrored commands, and shows a message for any
// other key. The table is built once, on the first call.
void frmMain::ToolbarCommand(const QString &key)
{
    using Command = void (frmMain::*)();
    static const QHash<QString, Command> commands{
        {QStringLiteral("exit"), &frmMain::CloseCommand},
        {QStringLiteral("help"), &frmMain::HelpCommand},
        {QStringLiteral("memo"), &frmMain::NotepadCommand},
        {QStringLiteral("previous"), &frmMain::MoveTimeLineBack},
        {QStringLiteral("next"), &frmMain::MoveTimeLineForward},
        {QStringLiteral("calendar"), &frmMain::PopUpCalendar},
        {QStringLiteral("scale"), &frmMain::PopUpResolution},
        {QStringLiteral("save"), &frmMain::SaveCommand},
        {QStringLiteral("undo"), &frmMain::UndoChanges},
        {QStringLiteral("del"), &frmMain::DeleteItem},
    };
    if (const auto found = commands.constFind(key); found != commands.constEnd()) {
        (this->*found.value())();
        return;
    }
    // A mirrored button triggers its command, so menu and button share one path and one enabled
    // state.
    if (QAction *command = m_buttonCommands.value(key)) {
        // A button whose window comes later does nothing yet.
        if (!m_pendingCommands.contains(command))
            command->trigger();
        return;
    }
    // Any other key is a fault.
    ShowMessage(FillPlaceholders(QStringLiteral("Unknow key:'%s'"), {key}), QMessageBox::Ok,
                QMessageBox::Critical);
}

void frmMain::CloseCommand()
{
    close();
}

// Gives a pending command something to run, then enables it and every toolbar button mapped to it.
// The final refresh lets edit mode disable again what it does not allow.
void frmMain::bindCommand(QAction *command, std::function<void()> run)
{
    connect(command, &QAction::triggered, this, [run = std::move(run)] { run(); });
    m_pendingCommands.remove(command);
    for (auto it = m_buttonCommands.constBegin(); it != m_buttonCommands.constEnd(); ++it) {
        if (it.value() != command)
            continue;
        // Looks the button up by the same key that maps it to the command.
        QAction *button = m_toolButtons.value(it.key());
        m_pendingCommands.remove(button);
        button->setEnabled(true);
    }
    command->setEnabled(true);
    // Commands that need edit mode follow it again.
    refreshEditState();
}

void frmMain::PrintCommand()
{
    // The main timer is paused for as long as printing runs and resumes when pause leaves scope.
    const MainTimerPause pause;
    DoPrint(*m_chart, true, m_currentFile);
    // Status panel 5 shows the printer used last.
    statusPanel(5)->setText(CurrentPrinterName());
}

void frmMain::ProgramOptionsCommand()
{
    const MainTimerPause pause;
    frmSettingsGeneral dialog(m_options, this);
    dialog.exec();
}

void frmMain::ChartOptionsCommand()
{
    const MainTimerPause pause;
    // Changing the chart's look is a change of the timetable, so it needs edit mode like any
    // other.
    if (!SetDirty())
        return;
    frmScheduleAppearance dialog(*m_chart, this);
    dialog.exec();
}

void frmMain::TimetableSettingsCommand()
{
    const MainTimerPause pause;
    // Settings of the current timetable are also a change and need edit mode first.
    if (!SetDirty())
        return;
    frmSettings dialog(*m_chart, *m_settings, *m_items, this);
    dialog.exec();
}

void frmMain::ResourceStylesCommand()
{
    if (SetDirty())
        m_styleEditors->Show(frmStyles::ModeResources);
}

void frmMain::AppointmentStylesCommand()
{
    if (SetDirty())
        m_styleEditors->Show(frmStyles::ModeAppointments);
}

void frmMain::CloseStyleEditors()
{
    if (m_styleEditors)
        m_styleEditors->CloseAll();
}

void frmMain::SaveCommand()
{
    // Triggers the file action, so a save from the toolbar takes the same path as one from the
    // File menu.
    m_fileActions.save->trigger();
}

void frmMain::HelpCommand()
{
    OpenManual();
}

void frmMain::NotepadCommand()
{
    OpenNotepad();
}

void frmMain::WebPageCommand()
{
    OpenWebPage();
}

void frmMain::MailCommand()
{
    SendSupportMail();
}

void frmMain::AboutCommand()
{
    ShowMessage(FillPlaceholders(QStringLiteral("%s\nVersion %s"),
                                 {ApplicationTitle(), VersionText()}),
                QMessageBox::Ok, QMessageBox::Information,
                FillPlaceholders(QStringLiteral("About %s"), {ApplicationTitle()}));
}

// startDetached gets the program path and an empty argument list, so no shell or command line is
// parsed.
void frmMain::RemoteControlCommand()
{
    // Started directly, never through a command line.
    QProcess::startDetached(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral("RC.EXE")),
                            {});
}

// Deletes the appointment shown in the detail panel, not the chart's selection, through a
// collection holding that one item with this window's ID as origin.
void frmMain::DeleteItem()
{
    try {
        const auto item = m_detail->CurrentItem();
        if (!item || !SetDirty())
            return;
        clsItemCollection selected;
        selected.Add(item);
        m_items->DeleteItems(selected, ID(), true);
        // Once the panel has lost its appointment, the chart's selection is cleared to match.
        if (m_detail->GantItemIndex() < 0)
            setGantItemIndex(-1);
    } catch (...) {
        ReportException(QStringLiteral("Sub:Main:DeleteItem"));
    }
}

// m_gantRow is the 1-based position of the resource last clicked; positions outside 1 to Count do
// nothing.
void frmMain::DeleteResource()
{
    try {
        const auto rows = m_chart->Rows();
        if (m_gantRow < 1 || m_gantRow > rows->Count() || !SetDirty())
            return;
        const auto row = rows->Item(QString::number(m_gantRow));
        // A blank caption is shown as a placeholder so the question still names something.
        const QString caption = row->Caption().trimmed().isEmpty()
                                    ? QStringLiteral("[no text assigned]")
                                    : row->Caption();
        // No is the default button, so Enter alone keeps the resource.
        if (ShowMessage(FillPlaceholders(QStringLiteral("Remove resource '%s' ?"), {caption}),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, {},
                        QMessageBox::No)
            != QMessageBox::Yes)
            return;
        {
            const WaitCursor wait;
            clsStepScope step(*m_items, QStringLiteral("removal of resource '") + row->Caption()
                                            + QLatin1Char('\''));
            // The step watches the row and its appointments before removal, so the whole removal
            // is one undo step.
            step.WatchRowWithItems(*row);
            rows->Remove(QString::number(m_gantRow));
            // The position no longer names that row after removal, so it is cleared.
            m_gantRow = -1;
            // The chart dropped the row's appointments with it: the store and the windows
            // follow, so that no record outlives its appointment.
            m_items->ReadItems();
            m_items->RowsChanged();
        }
        if (m_detail->GantItemIndex() < 0)
            setGantItemIndex(-1);
        m_chart->Redraw();
        RefreshState();
    } catch (...) {
        ReportException(QStringLiteral("Sub:Main:mRowI_Click"));
    }
}

// Copies the clicked row's height to every row: with row 3 at 40, rows 1 to Count are all set to
// 40, row 3 included, then the chart is redrawn.
void frmMain::RowHeightForAll()
{
    try {
        const auto rows = m_chart->Rows();
        if (m_gantRow < 1 || m_gantRow > rows->Count())
            return;
        const long height = rows->Item(QString::number(m_gantRow))->Height();
        for (long p = 1; p <= rows->Count(); ++p)
            rows->Item(QString::number(p))->setHeight(height);
        m_chart->Redraw();
    } catch (...) {
        ReportException(QStringLiteral("Sub:Main:mRowI_Click"));
    }
}
