#pragma once

#include <QString>

#include <vector>

class clsTasks;

// One task of the timetable's task list.
struct TaskImage {
    long id = 0;
    QString text;
    long duration = 0;

    friend bool operator==(const TaskImage &, const TaskImage &) = default;
};

// The whole task list, in its order: it is short, and its editor stores it as a whole.
using TaskListImage = std::vector<TaskImage>;

[[nodiscard]] TaskListImage TaskListImageOf(const clsTasks &tasks);
// Makes the list hold the image's tasks under their ids and in its order; the next save writes
// what changed and deletes the tasks that went.
void RestoreTaskList(clsTasks &tasks, const TaskListImage &image);
