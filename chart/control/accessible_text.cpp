/*
 * Builds the text read out for time ranges and appointments. accessibleRangeText formats both ends
 * with the locale's weekday and month names. accessibleItemName puts the trimmed caption and row
 * caption, when present, in front of that range.
 */
#include "control/accessible_text.h"

#include "timescale/date_time.h"

#include <QStringList>

namespace {
const QString DayFormat = QStringLiteral("dddd d MMMM");
const QString TimeFormat = QStringLiteral("HH:mm");
} // namespace

QString accessibleRangeText(DateTime start, DateTime end, const QLocale &locale)
{
    const QDateTime from = toQDateTime(start);
    const QDateTime to = toQDateTime(end);
    const QString startText = locale.toString(from, DayFormat + QLatin1Char(' ') + TimeFormat);
    // The dates are compared after conversion. 08:00 to 09:30 on the same day ends in just
    // "09:30"; an end on the next day repeats the weekday and date before the time.
    const QString endText = from.date() == to.date()
                                ? locale.toString(to, TimeFormat)
                                : locale.toString(to, DayFormat + QLatin1Char(' ') + TimeFormat);
    return startText + QStringLiteral(" to ") + endText;
}

QString accessibleItemName(const QString &caption, const QString &rowCaption, DateTime start,
                           DateTime end, const QLocale &locale)
{
    QStringList parts;
    // Parts that are empty after trimming are dropped, so the joined text never holds an empty ",
    // ," gap.
    for (const QString &part : {caption.trimmed(), rowCaption.trimmed()}) {
        if (!part.isEmpty())
            parts << part;
    }
    parts << accessibleRangeText(start, end, locale);
    return parts.join(QStringLiteral(", "));
}
