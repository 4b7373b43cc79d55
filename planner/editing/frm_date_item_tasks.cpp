/*
 * Fills the task list from the chart's tasks and checks the ones whose IDs the add-on data holds.
 * It reads the checked IDs back as a tab-joined text for storing. Checking or unchecking a task by
 * hand marks the dialog changed and fills an empty start with now. It adds or removes the task's
 * name in the task text, and lets EndAfterTaskCheck move the end using the task's duration.
 */
#include "editing/frm_date_item.h"

#include "common/clock.h"
#include "common/date_text.h"
#include "common/input_field.h"
#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "editing/task_rule.h"
#include "model/tasks.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>

#include <cmath>

namespace {

constexpr int TaskIdRole = Qt::UserRole;
const QString ShortDate = QStringLiteral("Short Date");
const QString ShortTime = QStringLiteral("Short Time");
// Tasks 3 and 7 checked are stored as "3", a tab, then "7".
const QChar TaskIdSeparator = QLatin1Char('\t');

long taskId(const QListWidgetItem *entry)
{
    return entry->data(TaskIdRole).toLongLong();
}

} // namespace

void frmDateItem::LoadTasks()
{
    try {
        // Signals are blocked while the list is rebuilt, so rebuilding it raises no item-change
        // notifications.
        const QSignalBlocker quiet(m_tasks);
        m_tasks->clear();
        for (const auto &task : *m_host.chart.Tasks()) {
            auto *entry = new QListWidgetItem(task->Text(), m_tasks);
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(Qt::Unchecked);
            // The ID is kept in the item's user role, so matching never depends on the task's
            // text.
            entry->setData(TaskIdRole, qlonglong(task->ID()));
        }
    } catch (...) {
        ReportException(QStringLiteral("frmDateItem:LoadTasks"));
    }
}

void frmDateItem::showTasks()
{
    const QStringList ids = m_addOnData.Value(QLatin1String(AddOnNames::TaskIds))
                                .split(TaskIdSeparator, Qt::SkipEmptyParts);
    const QSet<QString> checked(ids.cbegin(), ids.cend());
    m_tasksStarted = false;
    for (int i = 0; i < m_tasks->count(); ++i) {
        QListWidgetItem *entry = m_tasks->item(i);
        const bool check = checked.contains(QString::number(taskId(entry)));
        entry->setCheckState(check ? Qt::Checked : Qt::Unchecked);
        // Records whether the appointment already had a checked task; taskChecked uses it to
        // decide whether the end restarts from the start.
        m_tasksStarted = m_tasksStarted || check;
    }
}

QString frmDateItem::shownTaskIds() const
{
    QStringList ids;
    for (int i = 0; i < m_tasks->count(); ++i) {
        if (m_tasks->item(i)->checkState() == Qt::Checked)
            ids << QString::number(taskId(m_tasks->item(i)));
    }
    // IDs follow the list's order, not the order in which they were checked.
    return ids.join(TaskIdSeparator);
}

void frmDateItem::taskChecked(QListWidgetItem *entry)
{
    // Checks made while an appointment is being shown are not edits by the user.
    if (m_loading)
        return;
    m_changed = true;
    try {
        for (QLineEdit *field : m_dateTime)
            NormaliseField(field);
        // An appointment without a start begins now.
        if (!ReadDateText(m_dateTime[0]->text()))
            m_dateTime[0]->setText(FormatDate(fromQDateTime(Now()), ShortDate));
        if (!ReadTimeText(m_dateTime[1]->text()))
            m_dateTime[1]->setText(FormatDate(fromQDateTime(Now()), ShortTime));
        // floor keeps only the whole days of the date value, and the time of day is added to it.
        const DateTime start = std::floor(*ReadDateText(m_dateTime[0]->text()))
                               + *ReadTimeText(m_dateTime[1]->text());

        // The first task checked measures from the start; later ones from the end they moved.
        if (!ReadDateText(m_dateTime[2]->text()))
            m_dateTime[2]->setText(m_dateTime[0]->text());
        if (!ReadTimeText(m_dateTime[3]->text()))
            m_dateTime[3]->setText(m_dateTime[1]->text());
        if (!m_tasksStarted) {
            m_dateTime[2]->setText(m_dateTime[0]->text());
            m_dateTime[3]->setText(m_dateTime[1]->text());
            m_tasksStarted = true;
        }
        const DateTime end = std::floor(*ReadDateText(m_dateTime[2]->text()))
                             + *ReadTimeText(m_dateTime[3]->text());

        const bool checked = entry->checkState() == Qt::Checked;
        const QString text = m_taskText->toPlainText();
        m_taskText->setPlainText(checked ? TaskTextWith(text, entry->text())
                                         : TaskTextWithout(text, entry->text()));

        const auto task = m_host.chart.Tasks()->Item(taskId(entry));
        // When EndAfterTaskCheck gives no value, the end fields stay as filled above; a task ID
        // the chart no longer has counts as duration 0.
        if (const auto moved = EndAfterTaskCheck(start, end, task ? task->Duration() : 0, checked)) {
            m_dateTime[2]->setText(FormatDate(*moved, ShortDate));
            m_dateTime[3]->setText(FormatDate(*moved, ShortTime));
        }
    } catch (...) {
        ReportException(QStringLiteral("frmDateItem:lstTasks:ItemCheck"));
    }
}
