/*
 * Keeps the task list in a vector searched linearly by ID, gives each new task the next ID above
 * the largest in use, and moves removed tasks to a second list so the save can delete them.
 */
#include "model/tasks.h"

#include <algorithm>

clsTasks::TaskPtr clsTasks::AddNew()
{
    // Starts at 0, so an empty list gives ID 1, and IDs 3 and 7 give 8.
    long largest = 0;
    for (const TaskPtr &task : m_tasks)
        largest = std::max(largest, task->ID());
    m_tasks.push_back(std::make_shared<clsTask>(largest + 1));
    return m_tasks.back();
}

std::vector<clsTasks::TaskPtr>::const_iterator clsTasks::mp_Find(long id) const
{
    return std::find_if(m_tasks.cbegin(), m_tasks.cend(),
                        [id](const TaskPtr &task) { return task->ID() == id; });
}

clsTasks::TaskPtr clsTasks::Item(long ID) const
{
    const auto it = mp_Find(ID);
    return it == m_tasks.cend() ? nullptr : *it;
}

void clsTasks::Remove(const TaskPtr &task)
{
    if (!task)
        return;
    const auto it = mp_Find(task->ID());
    if (it == m_tasks.cend())
        return;
    m_removed.push_back(*it);
    m_tasks.erase(it);
}

void clsTasks::Clear()
{
    m_tasks.clear();
    m_removed.clear();
}

clsTasks::TaskPtr clsTasks::mp_oAddLoaded(long id, const QString &text, long duration)
{
    if (mp_Find(id) != m_tasks.cend())
        return nullptr;
    auto task = std::make_shared<clsTask>(id);
    task->setText(text);
    task->setDuration(duration);
    // setText and setDuration each mark the task dirty, so this clears it: a task as loaded has
    // not changed since the last save.
    task->setDirty(false);
    m_tasks.push_back(task);
    return task;
}
