#include "undo/task_list_image.h"

#include "model/tasks.h"

#include <algorithm>

namespace {

[[nodiscard]] bool sameIdsInOrder(const clsTasks &tasks, const TaskListImage &image)
{
    return std::equal(tasks.begin(), tasks.end(), image.begin(), image.end(),
                      [](const auto &task, const TaskImage &wanted) { return task->ID() == wanted.id; });
}

} // namespace

TaskListImage TaskListImageOf(const clsTasks &tasks)
{
    TaskListImage image;
    image.reserve(std::size_t(tasks.Count()));
    for (const auto &task : tasks)
        image.push_back({task->ID(), task->Text(), task->Duration()});
    return image;
}

void RestoreTaskList(clsTasks &tasks, const TaskListImage &image)
{
    if (sameIdsInOrder(tasks, image)) {
        auto wanted = image.begin();
        for (const auto &task : tasks) {
            if (task->Text() != wanted->text)
                task->setText(wanted->text);
            if (task->Duration() != wanted->duration)
                task->setDuration(wanted->duration);
            ++wanted;
        }
        return;
    }
    // Tasks came or went: the list is laid out again in the image's order. Every task removed
    // here is deleted by id on the next save, before the tasks of the list are written again
    // under their ids.
    const std::vector<clsTasks::TaskPtr> current(tasks.begin(), tasks.end());
    for (const auto &task : current)
        tasks.Remove(task);
    for (const TaskImage &wanted : image) {
        if (const auto task = tasks.mp_oAddLoaded(wanted.id, wanted.text, wanted.duration))
            task->setDirty(true);
    }
}
