#pragma once

#include "model/chart_types.h"

#include <QDate>

// The calendar day of a date and back, for the summaries' date controls.
[[nodiscard]] QDate CalendarDayOf(DateTime date);
[[nodiscard]] DateTime DateOfCalendarDay(const QDate &day);
