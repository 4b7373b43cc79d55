#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <QDateTime>

#include <cstdint>

// The calendar behind DateTime: day numbers, whole seconds and the fields of a date. Day 0 is
// 30 December 1899; a negative DateTime counts days backwards while its fraction stays the time
// of day (-1.25 is 29 December 1899, 06:00).

constexpr std::int64_t SecondsPerDay = 86400;

// The dates the arithmetic accepts: 1 January 100 to 31 December 9999.
constexpr std::int64_t FirstValidDay = -657434;
constexpr std::int64_t LastValidDay = 2958465;

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
};

// The fields of a DateTime, read from the value rounded to the nearest whole second.
struct DateTimeFields {
    std::int64_t dayNumber = 0;
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekDay = 7; // 1 = Sunday ... 7 = Saturday
};

// Linear time: whole seconds since 30 December 1899 00:00, rounded to the nearest second.
[[nodiscard]] KORVANE_GANTT_INTERNAL std::int64_t toSerialSeconds(DateTime value);
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime fromSerialSeconds(std::int64_t seconds);

[[nodiscard]] KORVANE_GANTT_INTERNAL std::int64_t dayNumberFromCivil(int year, int month, int day);
[[nodiscard]] KORVANE_GANTT_INTERNAL CalendarDate civilFromDayNumber(std::int64_t dayNumber);
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTimeFields splitDateTime(DateTime value);
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime joinDateTime(std::int64_t dayNumber, int hour, int minute, int second);

// 1 = Sunday ... 7 = Saturday.
[[nodiscard]] KORVANE_GANTT_INTERNAL int weekDayOfDayNumber(std::int64_t dayNumber);
[[nodiscard]] KORVANE_GANTT_INTERNAL bool isLeapYear(int year);
[[nodiscard]] KORVANE_GANTT_INTERNAL int daysInMonth(int year, int month);
[[nodiscard]] KORVANE_GANTT_INTERNAL bool isValidDayNumber(std::int64_t dayNumber);

// Rules for numbering the weeks of a year, as the date functions of the platform name them.
enum E_FIRSTWEEKOFYEAR { FWY_JAN1 = 1, FWY_FIRSTFOURDAYS = 2, FWY_FIRSTFULLWEEK = 3 };

struct WeekRule {
    int firstDayOfWeek = 1; // 1 = Sunday ... 7 = Saturday
    int firstWeekOfYear = FWY_JAN1;
};

// The week of the year of a day. Under FWY_JAN1 the days after the last Sunday of December stay
// in the old year (a week 53 or 54); under the other rules they may belong to the next year's
// week 1, and days before week 1 belong to the last week of the previous year.
[[nodiscard]] KORVANE_GANTT_INTERNAL int weekOfYear(std::int64_t dayNumber, const WeekRule &rule);

// The one conversion to and from Qt's date type. Dates are taken as UTC so that no time of day
// is lost in a daylight-saving gap.
[[nodiscard]] KORVANE_GANTT_INTERNAL QDateTime toQDateTime(DateTime value);
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime fromQDateTime(const QDateTime &value);
// The current local date and time.
[[nodiscard]] KORVANE_GANTT_INTERNAL DateTime currentDateTime();
