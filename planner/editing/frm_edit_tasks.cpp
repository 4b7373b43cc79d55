/*
 * Edits the chart's task list in a grid backed by TaskListModel, as a window-modal dialog. Opening
 * adds a first task when the list is empty, as a step of its own. OK hands any open cell editor to
 * the model, then stores the lines and the deleted IDs as one step and reloads them. Esc and the
 * close button ask to save only when the model reports changes, while Cancel closes without
 * asking. Delete in the grid removes the fully selected rows from the model.
 */
#include "editing/frm_edit_tasks.h"

#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "editing/task_list_model.h"
#include "model/tasks.h"
#include "store/step_scope.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

frmEditTasks::frmEditTasks(TavoraChartCtl &chart, clsItems &store, QWidget *parent)
    : QDialog(parent), m_chart(chart), m_store(store), m_model(new TaskListModel(this))
{
    setObjectName(QStringLiteral("frmEditTasks"));
    setWindowTitle(QStringLiteral("Tasks"));
    {
        // The braces end this step before the lines are loaded, so adding the first task stays
        // apart from later edits.
        clsStepScope step(m_store, QStringLiteral("addition of the first task"));
        step.WatchTasks();
        AddFirstTaskWhenEmpty(*m_chart.Tasks());
    }
    // The grid edits these lines; StoreData writes them back together with the deleted IDs.
    m_model->setLines(TaskLinesOf(*m_chart.Tasks()));
    createGrid();
    createButtons();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    // m_ok's parent is the button box, so this adds the whole box below the grid.
    layout->addWidget(m_ok->parentWidget());
    resize(420, 300);
}

frmEditTasks::~frmEditTasks() = default;

frmEditTasks *frmEditTasks::Open(TavoraChartCtl &chart, clsItems &store, QWidget *parent)
{
    auto *editor = new frmEditTasks(chart, store, parent);
    // The editor frees itself when it closes, so the returned pointer is good only while it is
    // open.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
    return editor;
}

void frmEditTasks::createGrid()
{
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grdTasks"));
    m_grid->setAccessibleName(QStringLiteral("Tasks"));
    m_grid->setModel(m_model);
    m_grid->setColumnHidden(TaskListModel::ColId, true);
    m_grid->horizontalHeader()->setSectionResizeMode(TaskListModel::ColText, QHeaderView::Stretch);
    for (int column : {TaskListModel::ColDays, TaskListModel::ColHours, TaskListModel::ColMinutes})
        m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    // The arrows walk the cells and Tab goes on to the buttons; in a cell being edited, Tab
    // still takes the next cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
}

void frmEditTasks::createButtons()
{
    auto *buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setToolTip(QStringLiteral("Save changes"));
    m_ok->setDefault(true);
    m_cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setToolTip(QStringLiteral("Reject changes"));
    // The open editor is committed first; otherwise the text being typed would miss StoreData.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        commitOpenEditor();
        StoreData();
        finish(Accepted);
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] { finish(Rejected); });
}

void frmEditTasks::commitOpenEditor()
{
    // Leaving the current cell hands an open editor's text to the model.
    m_grid->setCurrentIndex({});
}

void frmEditTasks::StoreData()
{
    // An unchanged model stores nothing and opens no step.
    if (!m_model->changed())
        return;
    try {
        clsStepScope step(m_store, QStringLiteral("change of the tasks"));
        step.WatchTasks();
        StoreTaskLines(*m_chart.Tasks(), m_model->lines(), m_model->deletedIds());
        // Reloaded from the chart, so the grid shows what was stored; a failure skips this and
        // keeps the lines as edited.
        m_model->setLines(TaskLinesOf(*m_chart.Tasks()));
        emit tasksStored();
    } catch (...) {
        ReportException(QStringLiteral("frmEditTasks:StoreData"));
    }
}

bool frmEditTasks::mayClose()
{
    // Commits an open editor first, so text typed in a cell still counts as a change.
    commitOpenEditor();
    if (!m_model->changed())
        return true;
    switch (ShowMessage(QStringLiteral("Save your changes?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Question, windowTitle())) {
    case QMessageBox::Yes:
        StoreData();
        return true;
    case QMessageBox::No:
        return true;
    default:
        // Cancel keeps the editor open.
        return false;
    }
}

void frmEditTasks::finish(int result)
{
    m_finishing = true;
    done(result);
}

void frmEditTasks::reject()
{
    // Esc and the close button come here; once finish has been called, no question is asked.
    if (m_finishing || mayClose())
        finish(Rejected);
}

bool frmEditTasks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
        && m_grid->selectionModel()->hasSelection()
        && !m_grid->selectionModel()->selectedRows().isEmpty()) {
        deleteMarkedLines();
        // Returning true keeps the key from the grid's own handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmEditTasks::deleteMarkedLines()
{
    QList<int> rows;
    for (const QModelIndex &index : m_grid->selectionModel()->selectedRows())
        rows << index.row();
    m_model->deleteLines(rows);
}
