#pragma once

#include <QString>

#include <optional>
#include <vector>

class clsTasks;

// A task's duration in minutes as the task editor shows it: whole days of 1440 minutes, then
// hours and minutes.
struct TaskDuration {
    static constexpr long MinutesPerDay = 1440;

    long days = 0;
    long hours = 0;
    long minutes = 0;

    [[nodiscard]] static TaskDuration fromMinutes(long total);
    [[nodiscard]] long totalMinutes() const { return days * MinutesPerDay + hours * 60 + minutes; }
    friend bool operator==(const TaskDuration &, const TaskDuration &) = default;
};

// The editor's duration columns.
enum class DurationPart { Days, Hours, Minutes };

// Whether a value may go into a duration column: days not negative, hours 0-23, minutes 0-59.
[[nodiscard]] bool DurationPartAccepts(DurationPart part, long value);

// One line of the task editor as the user left it: the cells are texts, as typed.
struct TaskLine {
    QString id; // the task's ID; empty (or 0, or unknown to the chart) for a new task
    QString text;
    QString days;
    QString hours;
    QString minutes;

    // The duration the cells give; a cell that is not a whole number counts 0.
    [[nodiscard]] long durationMinutes() const;
    // The task's ID when the ID cell holds a whole number above 0.
    [[nodiscard]] std::optional<long> taskId() const;
};

// The chart's task list as editor lines, in list order.
[[nodiscard]] std::vector<TaskLine> TaskLinesOf(const clsTasks &tasks);

// Writes the editor's lines into the chart's task list: the tasks of `deletedIds` are removed
// first; then each line updates the task with its ID, or becomes a new task when the chart knows
// no task with that ID.
void StoreTaskLines(clsTasks &tasks, const std::vector<TaskLine> &lines,
                    const std::vector<long> &deletedIds);

// The task a timetable without tasks gets when its task list is first edited.
void AddFirstTaskWhenEmpty(clsTasks &tasks);
