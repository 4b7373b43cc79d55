/*
 * The window listing all appointments. It shows the store's table through a ListModel behind a
 * layout grid and offers commands to print, export, copy, sort, merge, delete and open
 * appointments. It registers with the store as a messenger. Item notifications only mark the list
 * stale and remember a key. The refresh itself happens on the timer, on window activation, on
 * mouse activity over the cells or on an outside selection, and returns to the remembered
 * appointment. Closing, done only once, saves the window place and grid layout, unregisters from
 * the store and tells the host.
 */
#include "summaries/list_window.h"

#include "common/help_keys.h"
#include "common/hourglass.h"
#include "common/placeholders.h"
#include "common/report_step.h"
#include "config/grid_layout_columns_dialog.h"
#include "config/grid_layout_dialog.h"
#include "config/grid_layout_view.h"
#include "config/window_places.h"
#include "store/items.h"
#include "summaries/list_grid_support.h"
#include "summaries/list_host.h"
#include "summaries/list_model.h"
#include "summaries/list_print.h"
#include "summaries/list_sort.h"
#include "timescale/date_time.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <cmath>

namespace {

const QString WindowTitle = QStringLiteral("All Appointments");
const QString PlaceKey = QStringLiteral("Listview");
// The timer fires every 5 s but refreshes only when the list is stale.
constexpr int RefreshIntervalMs = 5000;

// Menu entries: object name, menu, text, shortcut.
struct MenuEntry {
    const char *name;
    const char *menu;
    const char *text;
    QKeySequence shortcut;
};

// Toolbar buttons: key (also the picture's key), description, tool tip, standard picture, and the
// menu entry whose action they run (none for the window's own commands).
struct ToolButton {
    const char *key;
    const char *description;
    const char *toolTip;
    QStyle::StandardPixmap picture;
};

// Buttons appear in this order. Keys listed in createToolBar's map run that menu command; "exit",
// "help" and "memo" are connected directly by key.
const ToolButton ToolButtons[] = {
    {"exit", "", "Close window", QStyle::SP_DialogCloseButton},
    {"help", "Help", "Show help", QStyle::SP_DialogHelpButton},
    {"memo", "User-Memo", "Notepad", QStyle::SP_FileDialogContentsView},
    {"print", "", "Print", QStyle::SP_ComputerIcon},
    {"export", "Export", "Export items", QStyle::SP_DialogSaveButton},
    {"sortaz", "Sort ascending (A->Z)", "Sort ascending", QStyle::SP_ArrowUp},
    {"sortza", "Sort descending (Z->A)", "Sort descending", QStyle::SP_ArrowDown},
    {"group", "Merge cells with same value", "Mege cells on/off", QStyle::SP_FileDialogListView},
    {"del", "", "Delete Appointments", QStyle::SP_TrashIcon},
};

[[nodiscard]] bool withoutModifiers(const QKeyEvent &event)
{
    // Only Shift, Control and Alt count. Enter on the keypad, which carries the keypad modifier,
    // still counts as plain.
    return (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
           == Qt::NoModifier;
}

} // namespace

frmListview::frmListview(clsItems &store, iListHost &host, clsIniFile &settings,
                         GridLayoutFiles layoutFiles, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_host(host), m_settings(settings),
      m_layoutFiles(std::move(layoutFiles)), m_id(NewGuidKey()), m_model(new ListModel(this)),
      m_grid(new clsLayoutGrid(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("frmListview"));
    setWindowTitle(WindowTitle);
    // Closing hides the window rather than deleting it. That is why closeEvent and the destructor
    // both guard the store registration with m_closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setAccessibleName(WindowTitle);
    m_grid->setSourceModel(m_model);
    setCentralWidget(m_grid);
    statusBar()->addWidget(m_status, 1);
    // The toolbar links its buttons to menu actions by object name, so the commands must exist
    // before createToolBar runs.
    createCommands();
    createToolBar();
    connectGrid();

    (void)RunStep(QStringLiteral("Sub:frmListview:Form_Load"), [&] {
        // Registering first means any change from here on marks the list stale. The model is then
        // filled before the grid layout is loaded.
        m_store.AddMessenger(*this);
        RestoreWindowPlace(m_settings, *this, PlaceKey);
        m_model->refresh(m_store.XArray());
        LoadGridLayout(*m_grid, QLatin1String(ListviewLayoutName), m_layoutFiles);
        updateStatus();
    });

    m_refreshTimer.setInterval(RefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &frmListview::RefreshTick);
    m_refreshTimer.start();
}

frmListview::~frmListview()
{
    // After a close, closeEvent has already unregistered, so it is not done twice.
    if (!m_closed)
        m_store.RemoveMessenger(*this);
}

void frmListview::createCommands()
{
    const MenuEntry entries[] = {
        {"mnuPrint", "&File", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuExport", "&File", "E&xport", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"mnuExportCalendar", "&File", "Export &iCalendar\u2026", {}},
        {"mnuClose", "&File", "&Close", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuCopy", "&Edit", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {"mnuDelete", "&Edit", "De&lete", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {"mnuNew", "&Edit", "&New", QKeySequence(Qt::Key_F3)},
        {"mnuSelectAll", "&Edit", "Select &all", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuSortAscending", "&View", "Sort a&scending", {}},
        {"mnuSortDescending", "&View", "Sort &descending", {}},
        {"mnuMerge", "&View", "&Merge cells", {}},
        {"mnuDetail", "&View", "Appointment &Detail", {}},
        {"mnuRefresh", "&View", "&Refresh", {}},
        {"mnuLayoutSettings", "&Layout", "&Settings...", {}},
        {"mnuColumnOrder", "&Layout", "&Column order", {}},
        {"mnuLayoutReset", "&Layout", "&Reset", {}},
    };
    // A new menu starts whenever the menu title changes from the previous entry. Entries of one
    // menu must therefore stay together, or a second menu of the same title would appear.
    QMenu *menu = nullptr;
    QString menuTitle;
    for (const MenuEntry &entry : entries) {
        if (menuTitle != QLatin1String(entry.menu)) {
            menuTitle = QLatin1String(entry.menu);
            menu = menuBar()->addMenu(menuTitle);
        }
        QAction *action = menu->addAction(QString::fromUtf8(entry.text));
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcut(entry.shortcut);
        // the window sees its keys before the grid does
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // Ctrl+C copies as well as Ctrl+Ins.
    command(QStringLiteral("mnuCopy"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Insert), QKeySequence(Qt::CTRL | Qt::Key_C)});

    // Looks the action up by its object name. A name missing from the entries gives a null action
    // to connect.
    const auto on = [this](const char *name, auto slot) {
        connect(command(QLatin1String(name)), &QAction::triggered, this, slot);
    };
    on("mnuPrint", [this] { PrintGrid(*m_grid, windowTitle()); });
    on("mnuExport", [this] { ExportGrid(*m_grid, windowTitle()); });
    on("mnuExportCalendar", [this] { ExportCalendar(*m_grid); });
    on("mnuClose", [this] { close(); });
    on("mnuCopy", [this] { Copy2ClipBoard(*m_grid); });
    on("mnuDelete", [this] { DeleteItems(); });
    // floor drops the fractional part of the current date-time value, so the new appointment
    // starts at the beginning of today.
    on("mnuNew", [this] { m_host.AddItem(std::floor(currentDateTime()), {}); });
    on("mnuSelectAll", [this] { SelectAllLines(*m_grid); });
    on("mnuSortAscending", [this] { SortGrid(true); });
    on("mnuSortDescending", [this] { SortGrid(false); });
    on("mnuMerge", [this] { ToggleColMerge(); });
    on("mnuDetail", [this] { showDetail(); });
    on("mnuRefresh", [this] { RefreshData(true); });
    on("mnuLayoutSettings", [this] { openLayoutSettings(); });
    on("mnuColumnOrder", [this] { openColumnOrder(); });
    on("mnuLayoutReset",
       [this] { ResetGridLayout(*m_grid, QLatin1String(ListviewLayoutName), m_layoutFiles); });
}

void frmListview::createToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Toolbar"));
    bar->setObjectName(QStringLiteral("tbToolBar"));
    bar->setMovable(false);
    // Maps toolbar keys to menu action names. Such a button triggers the menu action, so both run
    // one handler.
    const QHash<QString, QString> menuOf{
        {"print", "mnuPrint"},       {"export", "mnuExport"},        {"sortaz", "mnuSortAscending"},
        {"sortza", "mnuSortDescending"}, {"group", "mnuMerge"},      {"del", "mnuDelete"},
    };
    for (const ToolButton &button : ToolButtons) {
        const QString key = QLatin1String(button.key);
        QAction *action = bar->addAction(style()->standardIcon(button.picture),
                                         QString::fromLatin1(button.description));
        action->setObjectName(key);
        action->setToolTip(QString::fromLatin1(button.toolTip));
        if (menuOf.contains(key)) {
            QAction *target = command(menuOf.value(key));
            connect(action, &QAction::triggered, target, &QAction::trigger);
        }
    }
    // findChild searches the window's descendants, which include the toolbar's actions named by
    // key.
    connect(command(QStringLiteral("exit")), &QAction::triggered, this, &QWidget::close);
    connect(command(QStringLiteral("help")), &QAction::triggered, this, [] { OpenManual(); });
    connect(command(QStringLiteral("memo")), &QAction::triggered, this, [] { OpenNotepad(); });
}

void frmListview::connectGrid()
{
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_sortColumn = column;
        const QModelIndex current = m_grid->currentIndex();
        positionOn(current.isValid() ? current.row() : 0, column);
    });
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { showCurrentInPlanner(); });
    // The grid gets the key events and its viewport gets the mouse events, so both are filtered.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
}

QAction *frmListview::command(const QString &name) const
{
    return findChild<QAction *>(name);
}

QString frmListview::statusText() const
{
    return m_status->text();
}

void frmListview::updateStatus()
{
    m_status->setText(
        FillPlaceholders(QStringLiteral("%s appointments"), {QString::number(m_store.Count())}));
}

int frmListview::workingColumn() const
{
    // A column picked by a heading click wins. Otherwise the current cell's column is used, which
    // is -1 with no current cell.
    return m_sortColumn >= 0 ? m_sortColumn : m_grid->currentIndex().column();
}

QString frmListview::currentKey() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? m_model->key(current.row()) : QString();
}

void frmListview::RefreshData(bool rebind)
{
    (void)rebind; // the lines are a fresh copy of the table either way
    (void)RunStep(QStringLiteral("Sub:frmListview:RefreshData"), [&] {
        m_stale = false;
        long row = m_lastKey.isEmpty() ? 0 : m_store.GetItemIndex(m_lastKey);
        if (row < 0)
            row = 0;
        // Column 0 is used when there is no current cell.
        const int column = std::max(m_grid->currentIndex().column(), 0);
        m_model->refresh(m_store.XArray());
        // The row is checked against the new copy; an empty list, or a row past its end, leaves
        // the current cell as the reset left it.
        if (row < m_model->rowCount())
            positionOn(static_cast<int>(row), column);
        updateStatus();
    });
}

void frmListview::positionOn(int line, int column)
{
    // the current line moves without selecting it: a selection changes what the commands act on
    m_grid->selectionModel()->setCurrentIndex(m_grid->model()->index(line, column),
                                              QItemSelectionModel::NoUpdate);
}

void frmListview::RefreshTick()
{
    if (m_stale)
        RefreshData(false);
}

void frmListview::SortGrid(bool ascending)
{
    // The column is read before the sort and the model reset, while the current cell still stands.
    const int column = workingColumn();
    const HourglassScope hourglass;
    (void)RunStep(QStringLiteral("Sub:frmListview:SortGrid"), [&] {
        (void)SortItemTable(m_store.XArray(), column, ascending);
        m_model->refresh(m_store.XArray());
        updateStatus();
    });
}

void frmListview::ToggleColMerge()
{
    (void)RunStep(QStringLiteral("Sub:frmListview:ToggleColMerge"), [&] {
        const int column = workingColumn();
        GridLayout layout = m_grid->Layout();
        // A column out of range, including -1 when nothing is current, changes nothing.
        if (column < 0 || column >= static_cast<int>(layout.columns.size()))
            return;
        // The merge flag is toggled on a copy of the layout, and the whole layout is then applied.
        layout.columns[column].merge = !layout.columns[column].merge;
        m_grid->applyLayout(layout);
    });
}

void frmListview::DeleteItems()
{
    (void)RunStep(QStringLiteral("Sub:frmListview:DeleteItems"), [&] {
        // When SetDirty returns false, nothing is deleted.
        if (!m_host.SetDirty())
            return;
        // Lines name their appointments by key: the store's table may have moved on since the
        // lines were taken.
        QStringList keys;
        const std::vector<int> lines = m_grid->selectedLines();
        for (int line : lines)
            keys << m_model->key(line);
        // With no selection, only the current line's appointment is deleted; with no current line,
        // nothing is.
        if (lines.empty()) {
            const QString key = currentKey();
            if (key.isEmpty())
                return;
            keys << key;
        }
        // a line whose appointment is gone meanwhile has nothing left to delete
        clsItemCollection items;
        for (const QString &key : keys) {
            if (m_store.GetItemIndex(key) < 0)
                continue;
            if (const auto item = m_store.Item(key))
                items.Add(item);
        }
        if (items.Count() > 0)
            m_store.DeleteItems(items, m_id, true);
        RefreshData(true);
    });
}

void frmListview::markStale(const QString &key)
{
    // Notifications never refresh at once; they only mark the list and remember where to return.
    m_stale = true;
    m_lastKey = key;
}

void frmListview::ItemAdded(const QString &pStrItemID, const QString &)
{
    markStale(pStrItemID);
}

void frmListview::ItemChanged(const QString &pStrItemID, const QString &)
{
    markStale(pStrItemID);
}

void frmListview::ItemDeleteAfter(const QString &, const QString &)
{
    markStale(QString());
}

void frmListview::ItemsChanged()
{
    m_sortColumn = -1;
    RefreshData(true);
    if (m_model->rowCount() > 0)
        positionOn(0, std::max(m_grid->currentIndex().column(), 0));
}

void frmListview::ItemSelected(const QString &pStrItemID, const QString &pStrOrigin)
{
    // Selections this window sent itself, with m_id as origin, are ignored.
    if (pStrOrigin == m_id)
        return;
    m_lastKey = pStrItemID;
    if (m_stale)
        RefreshData(false);
}

void frmListview::showCurrentInPlanner()
{
    const QString key = currentKey();
    // lower drops this window behind its siblings before the selection is sent.
    lower();
    if (!key.isEmpty())
        m_store.ItemSeledctedById(key, m_id);
}

void frmListview::showDetail()
{
    m_host.ShowAppointmentDialog();
    const QString key = currentKey();
    if (!key.isEmpty())
        m_store.ItemSeledctedById(key, m_id);
}

void frmListview::openLayoutSettings()
{
    // The layout dialogs run modally and work on the grid directly.
    frmGridLayoutN dialog(this);
    dialog.Init(*m_grid);
    dialog.exec();
}

void frmListview::openColumnOrder()
{
    frmGridCols dialog(this);
    dialog.Init(*m_grid);
    dialog.exec();
}

bool frmListview::event(QEvent *event)
{
    // Activating a stale window refreshes it before the event is handled as usual.
    if (event->type() == QEvent::WindowActivate && m_stale)
        RefreshData(true);
    return QMainWindow::event(event);
}

bool frmListview::eventFilter(QObject *watched, QEvent *event)
{
    // A stale list refreshes on a press or move over the cells, before the click acts on lines
    // that may have changed.
    if (watched == m_grid->viewport() && m_stale
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        RefreshData(false);
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // the window sees its keys before the grid does
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F1) {
            // Escape and F1 go to the window's own handler and are consumed, so the grid never
            // acts on them.
            keyPressEvent(key);
            return true;
        }
        // Plain Return or Enter opens the current appointment in the planner and is consumed, so
        // the grid does not move down a line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && withoutModifiers(*key)) {
            showCurrentInPlanner();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmListview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (HandleHelpKey(*event))
        return;
    QMainWindow::keyPressEvent(event);
}

void frmListview::closeEvent(QCloseEvent *event)
{
    // m_closed makes this work run once; a later close only accepts. The timer stops first, so no
    // refresh runs while the state is saved.
    if (!m_closed) {
        m_closed = true;
        m_refreshTimer.stop();
        StoreWindowPlace(m_settings, *this, PlaceKey);
        SaveGridLayout(*m_grid, QLatin1String(ListviewLayoutName), m_layoutFiles);
        m_store.RemoveMessenger(*this);
        m_host.ListClosed();
    }
    // Closing is always accepted.
    event->accept();
}
