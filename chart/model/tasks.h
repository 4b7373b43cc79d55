#pragma once

#include "korvane_gantt_export.h"

#include <QString>

#include <memory>
#include <vector>

// One entry of the task list the host keeps with the timetable. Stored in [Tasks].
class KORVANE_GANTT_EXPORT clsTask
{
public:
    explicit clsTask(long id) : m_lID(id) {}

    [[nodiscard]] long ID() const { return m_lID; }
    [[nodiscard]] const QString &Text() const { return m_sText; }
    void setText(const QString &value)
    {
        m_sText = value;
        m_bDirty = true;
    }
    // In the host's unit.
    [[nodiscard]] long Duration() const { return m_lDuration; }
    void setDuration(long value)
    {
        m_lDuration = value;
        m_bDirty = true;
    }

    // Library-internal: changed since the last save.
    [[nodiscard]] bool Dirty() const { return m_bDirty; }
    void setDirty(bool value) { m_bDirty = value; }

private:
    long m_lID;
    QString m_sText;
    long m_lDuration = 0;
    bool m_bDirty = true;
};

// The task list, in insertion order, with the tasks removed since the last save. Not a keyed
// collection of the chart: tasks are found by their ID.
class KORVANE_GANTT_EXPORT clsTasks
{
public:
    using TaskPtr = std::shared_ptr<clsTask>;

    // A new task whose ID is one more than the largest ID in the list (1 for an empty list).
    TaskPtr AddNew();
    // The task with that ID, or no object.
    [[nodiscard]] TaskPtr Item(long ID) const;
    [[nodiscard]] long Count() const { return static_cast<long>(m_tasks.size()); }
    void Remove(const TaskPtr &task);
    // Tasks removed before a Clear are not deleted by the next save.
    void Clear();

    [[nodiscard]] auto begin() const { return m_tasks.cbegin(); }
    [[nodiscard]] auto end() const { return m_tasks.cend(); }

    // Library-internal, for the timetable file.
    [[nodiscard]] const std::vector<TaskPtr> &RemovedTasks() const { return m_removed; }
    void mp_ClearRemovedTasks() { m_removed.clear(); }
    // A stored task under its stored ID; no object when the ID is taken already.
    TaskPtr mp_oAddLoaded(long id, const QString &text, long duration);

private:
    [[nodiscard]] std::vector<TaskPtr>::const_iterator mp_Find(long id) const;

    std::vector<TaskPtr> m_tasks;
    std::vector<TaskPtr> m_removed;
};
