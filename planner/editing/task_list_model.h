#pragma once

#include "editing/task_lines.h"

#include <QAbstractTableModel>

#include <vector>

// The task editor's grid: one line per task with its text and its duration split into days,
// hours and minutes, the task's ID in a hidden column, and below the lines an empty line where
// typing starts a new task. Durations out of range are refused; deleted lines are remembered so
// that storing removes their tasks.
class TaskListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColText, ColDays, ColHours, ColMinutes, ColId, ColumnCount };

    explicit TaskListModel(QObject *parent = nullptr);

    // Starts over with these lines: nothing deleted, nothing changed.
    void setLines(std::vector<TaskLine> lines);
    [[nodiscard]] const std::vector<TaskLine> &lines() const { return m_lines; }
    // The IDs of the stored tasks whose lines were deleted.
    [[nodiscard]] const std::vector<long> &deletedIds() const { return m_deleted; }
    // A line was edited, added or deleted since setLines.
    [[nodiscard]] bool changed() const { return m_changed; }

    // Deletes the lines at these rows; the empty line at the end stays.
    void deleteLines(QList<int> rows);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role) const override;

private:
    [[nodiscard]] bool isNewLine(int row) const { return row == static_cast<int>(m_lines.size()); }

    std::vector<TaskLine> m_lines;
    std::vector<long> m_deleted;
    bool m_changed = false;
};
