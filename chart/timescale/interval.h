#pragma once

#include <QString>

#include <optional>

// The calendar units named by the interval codes of the arithmetic, the grid, the notches, the
// views and the scroll bar.
enum class DateInterval { Year, Quarter, Month, DayOfYear, Day, WeekDay, Week, Hour, Minute, Second };

// The unit of an interval code, letter case ignored ("yyyy", "q", "m", "y", "d", "w", "ww", "h",
// "n", "s"); nothing for any other text.
[[nodiscard]] std::optional<DateInterval> parseInterval(const QString &code);

// The lower-case code of a unit.
[[nodiscard]] QString intervalCode(DateInterval interval);
