#pragma once

#include "model/chart_types.h"

#include <QString>

#include <optional>

// What checking or unchecking a task does to an appointment's task text and its end.

// The task text with the task's text appended as a line of its own.
[[nodiscard]] QString TaskTextWith(const QString &text, const QString &task);

// The task text without the lines that are exactly the task's text. Lines the user wrote that
// merely contain it ("Oil filter" for the task "Oil") stay whole, and so do their line breaks.
[[nodiscard]] QString TaskTextWithout(const QString &text, const QString &task);

// The end after a task of `minutes` was checked (later by its duration) or unchecked (earlier).
// None when the task has no duration or the moved end would not be after the start: the end then
// stays where it is.
[[nodiscard]] std::optional<DateTime> EndAfterTaskCheck(DateTime start, DateTime end, long minutes,
                                                        bool checked);
