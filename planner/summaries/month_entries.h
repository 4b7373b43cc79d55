#pragma once

#include "model/chart_types.h"

#include <QString>

#include <vector>

class clsGanttItems;

// One day's part of an appointment in the monthly summary: the day of the month, the part as
// times of day (0 = 00:00, 1 = 24:00) and what the entry shows and links back to.
struct MonthEntry {
    int day = 1;
    DateTime start = 0;
    DateTime end = 0;
    QString caption; // "(S) " first for an appointment of a series
    QString styleIndex;
    QString itemKey; // the appointment in the main chart
    QString text;
    friend bool operator==(const MonthEntry &, const MonthEntry &) = default;
};

// The first day of the month of `moment` at 00:00.
[[nodiscard]] DateTime FirstOfMonth(DateTime moment);
// The number of days of the month of `moment`.
[[nodiscard]] int DaysOfMonth(DateTime moment);
// The first day of the month `months` after (or before) the month of `moment`.
[[nodiscard]] DateTime AddMonths(DateTime moment, int months);

// The entries of one resource (`resourceKey`, letter case ignored) in the month of `month`, in
// the items' index order and, for an appointment spanning several days, day by day. An
// appointment gets an entry on each day of the month it occupies: one ending at midnight does not
// occupy the next day, a zero-length one occupies the day it stands on.
[[nodiscard]] std::vector<MonthEntry> MonthEntries(clsGanttItems &items,
                                                   const QString &resourceKey, DateTime month);
