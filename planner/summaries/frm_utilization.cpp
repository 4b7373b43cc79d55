/*
 * Runs the utilization window: a read-only table whose model gets a table computed from the main
 * chart's Gantt items and resources. Load restores the window place and column widths, registers
 * with the store, computes once with a progress window and then makes the current day's line
 * current. Every store notification restarts a single-shot timer, so a burst of changes ends in
 * one recompute when it fires. Two widths, one for the date column and one shared by all resource
 * columns, are applied after each model reset and written to the ini file by Unload, which runs at
 * most once whether the window closes or is destroyed.
 */
#include "summaries/frm_utilization.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "config/settings_keys.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "prompts/progress_window.h"
#include "store/items.h"
#include "summaries/summary_host.h"
#include "timescale/date_time.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr int SelectorWidth = 16;

// The message shown when a recompute throws, built from the current error's number and
// description.
QString computeFailureText(const ErrorInfo &error)
{
    return QStringLiteral("Error %1 (%2) in procedure ShowData of Formular frmUtilization")
        .arg(error.number)
        .arg(error.description);
}

} // namespace

frmUtilization::frmUtilization(iSummaryHost &host, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_host(host),
      m_id(NewGuidKey()),
      m_now(&currentDateTime),
      m_model([&host](int level) {
          // The model asks for one colour per utilization level; each comes from the settings and
          // is converted through the main chart.
          return host.AcGt().mp_ConvertColor(host.Settings().UtilizationColor(level));
      }),
      m_grid(new QTableView(this))
{
    setObjectName(QStringLiteral("frmUtilization"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Utilization"));

    m_grid->setObjectName(QStringLiteral("GrdUtilization"));
    m_grid->setAccessibleName(QStringLiteral("Utilization"));
    m_grid->setModel(&m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setFixedWidth(SelectorWidth);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every line is one font line plus 4 pixels high and cannot be resized by the user.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    // The filter goes on both the grid and its viewport, so key presses reaching either pass
    // through handleKey.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    resize(720, 480);

    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newWidth) { columnResized(column, newWidth); });
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { lineDoubleClicked(index.row()); });
    connect(m_grid->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int line) { lineDoubleClicked(line); });
    // After each model reset the two stored widths are applied to the columns again.
    connect(&m_model, &QAbstractItemModel::modelReset, this, &frmUtilization::applyColumnWidths);

    // Each scheduleRecompute restarts this single-shot timer, so the recompute comes
    // RecomputeDelayMs after the last notification of a burst.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecomputeDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &frmUtilization::RecomputeTimerFired);
}

frmUtilization::~frmUtilization()
{
    // Destroyed with its owner, the window still leaves the store and keeps its place, but tells
    // no one: whoever would listen is going too.
    blockSignals(true);
    Unload();
}

bool frmUtilization::Load()
{
    // While set, ShowData shows a progress window; it is cleared on every path out of Load, and
    // before MoveTo.
    m_loading = true;
    try {
        RestoreWindowPlace(m_host.IniFile(), *this, QLatin1String(WindowKeys::Utilization));
        readColumnWidths();
    } catch (...) {
        ReportException(QStringLiteral("frmUtilization:ReadResources"), true);
    }
    // With no rows the window closes before registering, so Unload finds m_registered false and
    // leaves the store alone.
    if (m_host.AcGt().Rows()->Count() == 0) {
        ShowMessage(QStringLiteral("No resources defined!"), QMessageBox::Ok, QMessageBox::Critical);
        m_loading = false;
        close();
        return false;
    }
    try {
        m_host.Items().AddMessenger(*this);
        // Lets Unload remove the messenger only when it was really added.
        m_registered = true;
        ShowData();
        m_loading = false;
        MoveTo(m_now());
    } catch (...) {
        m_loading = false;
        ReportException(QStringLiteral("frmUtilization:Load"), true);
    }
    return true;
}

void frmUtilization::readColumnWidths()
{
    const clsIniFile &ini = m_host.IniFile();
    const auto width = [&ini](const SettingsKey &key) {
        return ini.ReadProfileInt(QLatin1String(key.section), QLatin1String(key.key),
                                  key.defaultValue);
    };
    // A stored width of 0 or less leaves m_dateWidth as it was, which is 0 at first and makes
    // applyColumnWidths size the date column to its contents.
    const long dateWidth = width(SettingsKeys::UtilizationDateColumn);
    if (dateWidth > 0)
        m_dateWidth = int(dateWidth);
    const long resourceWidth = width(SettingsKeys::UtilizationResourceColumn);
    // Without a positive stored width the resource columns get DesignedResourceWidth (140).
    m_resourceWidth = resourceWidth > 0 ? int(resourceWidth) : DesignedResourceWidth;
}

void frmUtilization::applyColumnWidths()
{
    // Keeps columnResized from treating the sectionResized signals raised by these resizes as user
    // changes.
    m_sizingColumns = true;
    QHeaderView &header = *m_grid->horizontalHeader();
    if (m_dateWidth > 0)
        header.resizeSection(0, m_dateWidth);
    else
        m_grid->resizeColumnToContents(0);
    for (int column = 1; column < m_model.columnCount(); ++column)
        header.resizeSection(column, m_resourceWidth);
    m_sizingColumns = false;
}

void frmUtilization::columnResized(int column, int newWidth)
{
    if (m_sizingColumns)
        return;
    // Every column but the date column takes the width the user just gave column k; so sizing
    // the date column sizes all resource columns as well.
    m_sizingColumns = true;
    if (column == 0)
        m_dateWidth = newWidth;
    m_resourceWidth = newWidth;
    // Example: dragging resource column 3 to 180 pixels sets m_resourceWidth to 180 and sizes
    // columns 1, 2, 4 and on to 180; dragging the date column to 90 sets both widths to 90.
    for (int other = 1; other < m_model.columnCount(); ++other)
        if (other != column)
            m_grid->horizontalHeader()->resizeSection(other, newWidth);
    m_sizingColumns = false;
}

void frmUtilization::ShowData()
{
    // Counts every attempt, failed ones included; tests read it through ComputeCount.
    ++m_computeCount;
    try {
        TavoraChartCtl &chart = m_host.AcGt();
        clsUtilizationTable table;
        std::unique_ptr<frmProgress> progress;
        clsUtilizationTable::Progress report;
        // The progress window appears only during Load; its maximum is the item count, but at
        // least 1, so an empty chart still gets a valid range.
        if (m_loading) {
            progress = std::make_unique<frmProgress>(QStringLiteral("Reading data..."),
                                                     std::max(1L, chart.GanttItems()->Count()),
                                                     false, this);
            progress->show();
            // Each report hands setValue's result back to Compute.
            report = [&progress](long done) { return progress->setValue(done); };
        }
        // The table's lines run from the default first day to the default last day derived from
        // the clock in m_now.
        table.Compute(*chart.GanttItems(), UtilizationResources(chart),
                      clsUtilizationTable::DefaultFirstDay(),
                      clsUtilizationTable::DefaultLastDay(m_now()), report);
        // The current cell survives the table's replacement: if the new model leaves none, the old
        // row becomes current in column 0.
        const QModelIndex current = m_grid->currentIndex();
        m_model.setTable(std::move(table));
        if (current.isValid() && !m_grid->currentIndex().isValid())
            m_grid->setCurrentIndex(m_model.index(current.row(), 0));
    } catch (...) {
        // Since setTable is not reached after a throw, the model keeps the previous figures.
        ShowMessage(computeFailureText(CurrentErrorInfo()));
    }
}

void frmUtilization::RecomputeTimerFired()
{
    // Stopping also cancels a pending run when the method is called directly rather than by the
    // timer.
    m_timer.stop();
    ShowData();
}

void frmUtilization::MoveTo(DateTime date)
{
    // A negative line, a day outside the table, leaves the current cell as it is.
    const long line = m_model.Table().LineOf(date);
    if (line < 0)
        return;
    // Keeps the column the user was in, column 0 when no cell is current.
    const int column = std::max(0, m_grid->currentIndex().column());
    const QModelIndex index = m_model.index(int(line), column);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void frmUtilization::lineDoubleClicked(int line)
{
    // A line out of range, or a header double-click while no cell is current, does nothing.
    if (line < 0 || line >= m_model.rowCount() || !m_grid->currentIndex().isValid())
        return;
    m_host.MoveToDate(DateTime(m_model.Table().DayNumber(line)));
}

bool frmUtilization::handleKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Any other key goes to the host's help handling, whose answer decides whether the key is
    // consumed.
    return m_host.HelpKey(*event);
}

bool frmUtilization::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps a handled key from reaching the grid.
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void frmUtilization::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

void frmUtilization::closeEvent(QCloseEvent *event)
{
    // Unload guards itself, so a close followed by destruction unregisters and stores only once.
    Unload();
    QWidget::closeEvent(event);
}

void frmUtilization::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer.stop();
    if (m_registered)
        m_host.Items().RemoveMessenger(*this);
    m_registered = false;
    clsIniFile &ini = m_host.IniFile();
    // Neither the place nor the widths are stored unless a resource column exists, as the resource
    // width is read from column 1.
    if (m_model.columnCount() > 1) {
        StoreWindowPlace(ini, *this, QLatin1String(WindowKeys::Utilization));
        const QHeaderView &header = *m_grid->horizontalHeader();
        const auto store = [&ini](const SettingsKey &key, int width) {
            ini.WriteProfileInt(QLatin1String(key.section), QLatin1String(key.key), width);
        };
        store(SettingsKeys::UtilizationDateColumn, header.sectionSize(0));
        store(SettingsKeys::UtilizationResourceColumn, header.sectionSize(1));
    }
    // Reaches listeners only on the close path, since the destructor blocks signals first.
    emit Unloaded();
}
