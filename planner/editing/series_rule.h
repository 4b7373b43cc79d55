#pragma once

#include "model/chart_types.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The dates of a recurring series: every date one generation from a master appointment counts,
// created or skipped for a collision. The series dialog and the series-dates command both ask
// this function and differ only in how they answer a collision.

enum class SeriesKind { Daily, MondayToFriday, MondayToSaturday, Weekend, Weekly, Monthly,
                        Quarterly, Yearly };

// "Daily", "MO-FR", "MO-SA", "SA-SU", "Weekly", "Monthly", "Quarterly", "Yearly": the type
// list's entries in the order of SeriesKind.
[[nodiscard]] const QStringList &SeriesKindNames();
[[nodiscard]] std::optional<SeriesKind> SeriesKindFromName(const QString &name);

struct SeriesRequest {
    SeriesKind kind = SeriesKind::Daily;
    long interval = 1;
    // Below 1: no count; the end date then decides, and at most MaximumSeriesDates are made.
    long count = 0;
    // None: 31 December 2199.
    std::optional<DateTime> endDate;
    DateTime masterStart = 0;
    DateTime masterEnd = 0;
};

constexpr long MaximumSeriesDates = 9999;

// The input message the dialog shows for a request it cannot generate, if any: "The minimum
// interval is 1!" or "Enter a number for iteration or a date for the last appointment".
[[nodiscard]] std::optional<QString> SeriesInputError(const SeriesRequest &request);

struct SeriesDate {
    DateTime start = 0;
    DateTime end = 0;
    // The range was not free; the date still counts.
    bool skipped = false;
};

struct SeriesQuestions {
    // Whether the master's resource has nothing in [start, end).
    std::function<bool(DateTime start, DateTime end)> isFree;
    // A free date: the caller makes its appointment, which later dates then meet.
    std::function<void(DateTime start, DateTime end)> create;
    // A collision at `start`: true goes on with the next date, false stops.
    std::function<bool(DateTime start)> goOnAfterCollision;
    // The day about to be checked (the dialog's status line); may be empty.
    std::function<void(DateTime day)> checking;
};

// Every date that counts, in order. Each step adds the interval to the previous day (so a
// monthly series from 31 January goes on from the last day of February); days the kind's
// weekday filter rejects neither count nor stop the series; a day equal to the end date is still
// generated, and a step past the calendar's last date ends the series like the end date. The
// request must have passed SeriesInputError.
[[nodiscard]] std::vector<SeriesDate> SeriesDates(const SeriesRequest &request,
                                                  const SeriesQuestions &questions);
