#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"

#include <QString>

// The platform's failure numbers that the date arithmetic reports.
namespace ChartErrorNumber {
constexpr long InvalidArgument = 5;
} // namespace ChartErrorNumber

// Calendar arithmetic on DateTime values: the one place the time line computes with dates. The
// week starts on Sunday and week 1 holds 1 January; weekdays run 1 = Sunday ... 7 = Saturday.
// Every time field is read from the value rounded to the nearest whole second.
//
// dtDateAdd and dtDateDiff throw ChartError 5 for an interval code they do not know or a date
// outside the years 100 to 9999; the member of the control that called them reports it.
class KORVANE_GANTT_EXPORT clsMath
{
public:
    [[nodiscard]] DateTime dtDateAdd(const QString &Interval, long Number, DateTime dtDate) const;
    [[nodiscard]] long dtDateDiff(const QString &Interval, DateTime dtDate1, DateTime dtDate2) const;
    [[nodiscard]] DateTime dtNewDate(int Year, int Month, int Day, int Hour, int Minute,
                                     int Second) const;
    [[nodiscard]] int GetSecond(DateTime dtDate) const;
    [[nodiscard]] int GetHour(DateTime dtDate) const;
    [[nodiscard]] int GetMinute(DateTime dtDate) const;
    [[nodiscard]] int GetDay(DateTime dtDate) const;
    [[nodiscard]] DateTime GetNextDay(DateTime dtDate) const;
    [[nodiscard]] int GetWeekDay(DateTime dtDate) const;
    [[nodiscard]] int GetWeek(DateTime dtDate) const;
    [[nodiscard]] DateTime GetNextWeek(DateTime dtDate) const;
    [[nodiscard]] int GetMonth(DateTime dtDate) const;
    [[nodiscard]] DateTime GetNextMonth(DateTime dtDate) const;
    [[nodiscard]] int GetQuarter(DateTime dtDate) const;
    [[nodiscard]] DateTime GetNextQuarter(DateTime dtDate) const;
    [[nodiscard]] int GetYear(DateTime dtDate) const;
    [[nodiscard]] DateTime GetNextYear(DateTime dtDate) const;
    // Rounds to a multiple of Number units, ties upwards; an unknown interval (matched in lower
    // case only) returns the date unchanged.
    [[nodiscard]] DateTime dtRoundDate(const QString &Interval, long Number, DateTime dtDate) const;
    // Rounds a positive integer to a multiple of v_lRoundTo, ties upwards; every value up to 0
    // gives 0. A v_lRoundTo below 1 returns the number unchanged.
    [[nodiscard]] long Round(long v_lNumberToRound, long v_lRoundTo) const;
    [[nodiscard]] long lAbs(long Number) const;
    [[nodiscard]] long lGetLastDigit(long Number) const;

private:
    [[nodiscard]] DateTime roundToWholeUnit(const QString &Interval, DateTime dtDate) const;
    [[nodiscard]] DateTime roundToNearestYear(DateTime dtDate) const;
};
