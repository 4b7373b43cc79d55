/*
 * Converts between the chart's task list and the task editor's text lines. Durations are stored as
 * total minutes and shown split into days, hours and minutes. Lines carry their cells as typed;
 * reading them back treats unreadable cells as 0 and IDs that are not positive as no ID.
 */
#include "editing/task_lines.h"

#include "model/tasks.h"

namespace {

long wholeNumber(const QString &cell)
{
    bool ok = false;
    const long value = cell.trimmed().toLong(&ok);
    return ok ? value : 0;
}

} // namespace

TaskDuration TaskDuration::fromMinutes(long total)
{
    // Example: 1530 minutes gives 1 day, 1 hour and 30 minutes. A negative total yields negative
    // parts, and totalMinutes still gives the same total back (-90 becomes 0, -1, -30).
    return {total / MinutesPerDay, total % MinutesPerDay / 60, total % 60};
}

bool DurationPartAccepts(DurationPart part, long value)
{
    switch (part) {
    case DurationPart::Days:
        return value >= 0;
    case DurationPart::Hours:
        return value >= 0 && value <= 23;
    case DurationPart::Minutes:
        return value >= 0 && value <= 59;
    }
    return false;
}

long TaskLine::durationMinutes() const
{
    return TaskDuration{wholeNumber(days), wholeNumber(hours), wholeNumber(minutes)}
        .totalMinutes();
}

std::optional<long> TaskLine::taskId() const
{
    const long value = wholeNumber(id);
    if (value <= 0)
        return std::nullopt;
    return value;
}

std::vector<TaskLine> TaskLinesOf(const clsTasks &tasks)
{
    std::vector<TaskLine> lines;
    for (const auto &task : tasks) {
        const TaskDuration duration = TaskDuration::fromMinutes(task->Duration());
        lines.push_back({QString::number(task->ID()), task->Text(),
                         QString::number(duration.days), QString::number(duration.hours),
                         QString::number(duration.minutes)});
    }
    return lines;
}

void StoreTaskLines(clsTasks &tasks, const std::vector<TaskLine> &lines,
                    const std::vector<long> &deletedIds)
{
    // Removal runs before any line is written.
    for (const long id : deletedIds)
        tasks.Remove(tasks.Item(id));
    for (const TaskLine &line : lines) {
        const auto id = line.taskId();
        auto task = id ? tasks.Item(*id) : nullptr;
        // A new task gets only the line's text and duration; the typed ID is not written to it.
        if (!task)
            task = tasks.AddNew();
        task->setText(line.text);
        task->setDuration(line.durationMinutes());
    }
}

void AddFirstTaskWhenEmpty(clsTasks &tasks)
{
    if (tasks.Count() > 0)
        return;
    const auto task = tasks.AddNew();
    task->setText(QStringLiteral("Task"));
    task->setDuration(30);
}
