#pragma once

#include "model/chart_types.h"

#include <QLocale>
#include <QString>

// What assistive tools read out for the chart's parts, in the words and date names of the
// user's language.

// A range as "Monday 14 December 08:00 to 09:30"; the end names its day only when it is another
// one.
[[nodiscard]] QString accessibleRangeText(DateTime start, DateTime end, const QLocale &locale);

// An appointment as "Oil change, Bay 1, Monday 14 December 08:00 to 09:30"; an empty caption
// or resource is left out.
[[nodiscard]] QString accessibleItemName(const QString &caption, const QString &rowCaption,
                                         DateTime start, DateTime end, const QLocale &locale);
