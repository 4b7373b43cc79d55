/*
 * Computes the week, its year and its Monday for a day number, and formats the week's caption.
 */
#include "summaries/week_of_year.h"

#include "timescale/date_time.h"

QString IsoWeek::Label() const
{
    return QStringLiteral("%1.KW %2").arg(week).arg(year, 4, 10, QLatin1Char('0'));
}

IsoWeek IsoWeekOf(std::int64_t dayNumber)
{
    // weekDayOfDayNumber counts from Sunday = 1; Monday starts the week here.
    const int daysSinceMonday = (weekDayOfDayNumber(dayNumber) + 5) % 7;
    IsoWeek result;
    result.monday = dayNumber - daysSinceMonday;
    // The week's Thursday fixes its year. Monday 29 December 2025 has Thursday 1 January 2026, so
    // dayOfYear is 0 and it is week 1 of 2026.
    const std::int64_t thursday = result.monday + 3;
    result.year = civilFromDayNumber(thursday).year;
    const std::int64_t dayOfYear = thursday - dayNumberFromCivil(result.year, 1, 1);
    result.week = int(dayOfYear / 7) + 1;
    return result;
}
