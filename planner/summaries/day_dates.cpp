/*
 * Converts a DateTime to the QDate of its whole day and back, through day numbers and civil year,
 * month and day.
 */
#include "summaries/day_dates.h"

#include "summaries/day_list.h"
#include "timescale/date_time.h"

QDate CalendarDayOf(DateTime date)
{
    const CalendarDate day = civilFromDayNumber(clsDayList::DayOf(date));
    return QDate(day.year, day.month, day.day);
}

DateTime DateOfCalendarDay(const QDate &day)
{
    return DateTime(dayNumberFromCivil(day.year(), day.month(), day.day()));
}
