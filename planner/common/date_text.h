#pragma once

#include "model/chart_types.h"

#include <QLocale>
#include <QString>

#include <optional>

// Reading dates and times as the user types them into planner fields.

// A date written with the locale's order of day, month and year and any of the separators
// ". / -" ("31.12.2024", "12/31/24" in a month-first locale), or as year-month-day with a
// four-digit year, or in the locale's own short or long form. Two-digit years are 2000-2099.
// The result is the day at midnight; none when the text is no valid date.
[[nodiscard]] std::optional<DateTime> ReadDateText(const QString &text,
                                                   const QLocale &locale = QLocale());

// What a date and time typed into fields gives for a value they were filled from: that value
// itself while the fields still show it to the minute, so that storing a form neither drops
// seconds the fields never showed nor changes a time by a rounding step.
[[nodiscard]] DateTime KeepShownValue(DateTime typed, DateTime shown);

// A time of day "h:mm" or "h:mm:ss" (with an optional AM/PM marker) or in the locale's own short
// or long form. The result is the fraction of a day; none when the text is no valid time.
[[nodiscard]] std::optional<DateTime> ReadTimeText(const QString &text,
                                                   const QLocale &locale = QLocale());
