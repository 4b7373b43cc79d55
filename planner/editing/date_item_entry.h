#pragma once

#include "model/chart_types.h"

#include <QString>

#include <variant>

class TavoraChartCtl;

// What the appointment dialog holds before it stores, and the checks it must pass.

// The dialog's controls a refused entry sends the user back to.
enum class DateItemControl { Resource, StartDate, EndDate, EndTime, Style };

struct DateItemEntry {
    int resource = -1; // position in the resource list, -1 for none
    QString startDate;
    QString startTime;
    QString endDate;
    QString endTime;
    QString style; // key of the chosen style, empty for none
};

struct DateItemSpan {
    DateTime start = 0;
    DateTime end = 0;
    QString clockNote; // what moved because the clock skipped the time entered
};

struct DateItemRefusal {
    QString message;
    DateItemControl focus = DateItemControl::Resource;
};

// The appointment's start and end, or why it cannot be stored. A missing start time is midnight;
// a missing end time is the midnight after the end date. A time the clock skipped moves past
// the change (clock_change.h).
[[nodiscard]] std::variant<DateItemSpan, DateItemRefusal> CheckDateItemEntry(
    const DateItemEntry &entry);

// The end proposed for a start: one step of the chart's grid later ("15n": 15 minutes).
[[nodiscard]] DateTime ProposedEnd(const TavoraChartCtl &chart, DateTime start);
