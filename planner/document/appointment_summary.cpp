/*
 * Builds an appointment's tool-tip text from its start and end, the elapsed time between them, its
 * caption, its text and its tasks, with markers for a picture or a series. The date part takes one
 * of three layouts, depending on whether both ends fall on one day or both sit at midnight.
 */
#include "document/appointment_summary.h"

#include "model/gantt_items.h"
#include "store/addon_data.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"
#include "timescale/local_time.h"

#include <cmath>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

QString mediumDate(DateTime value)
{
    return FormatDate(value, QStringLiteral("Medium Date"));
}

QString shortTime(DateTime value)
{
    return FormatDate(value, QStringLiteral("Short Time"));
}

bool atMidnight(DateTime value)
{
    return toSerialSeconds(value) % SecondsPerDay == 0;
}

QString datePart(DateTime start, DateTime end)
{
    // Both ends fall on one day: the date, then the two times on a second line.
    if (std::floor(start) == std::floor(end))
        return mediumDate(start) + LineBreak + shortTime(start) + QStringLiteral(" - ")
               + shortTime(end);
    // Whole days, such as midnight to the next midnight, show only the two dates.
    if (atMidnight(start) && atMidnight(end))
        return mediumDate(start) + QStringLiteral(" - ") + mediumDate(end);
    return mediumDate(start) + QStringLiteral(" - ") + shortTime(start) + LineBreak
           + mediumDate(end) + QStringLiteral(" - ") + shortTime(end);
}

// The time that really passes, so a change of the clock in between shows in the hours.
QString durationText(DateTime start, DateTime end)
{
    const std::int64_t minutes = ElapsedMinutes(start, end);
    // For 1500 minutes: days 1, hours 1, rest 0, giving "1T 01:00"; 1440 minutes gives "1T "
    // alone.
    const std::int64_t days = minutes / (24 * 60);
    const std::int64_t hours = minutes / 60 % 24;
    const std::int64_t rest = minutes % 60;
    const QString clock = QStringLiteral("%1:%2")
                              .arg(hours, 2, 10, QLatin1Char('0'))
                              .arg(rest, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    return QString::number(days) + QStringLiteral("T ") + (hours == 0 && rest == 0 ? QString() : clock);
}

} // namespace

QString AppointmentSummaryText(const clsGanttItem &item)
{
    QString text = datePart(item.StartDate(), item.EndDate()) + QStringLiteral(" (")
                   + durationText(item.StartDate(), item.EndDate()) + QLatin1Char(')');
    if (!item.Caption().isEmpty())
        text += LineBreak + item.Caption();
    if (!item.Text().isEmpty())
        text += LineBreak + item.Text();
    // The series marker is prepended before the picture marker, so an item with both starts with
    // "(P) (S) ".
    if (!item.SeriesID().isEmpty())
        text.prepend(QStringLiteral("(S) "));
    if (!item.PhotoFile().isEmpty())
        text.prepend(QStringLiteral("(P) "));
    // Tasks come from the "$TASKTX" entry of the add-on data held in the item's tag, set off below
    // a dashed line.
    const QString tasks = clsAddOnData(item.Tag()).Value(QStringLiteral("$TASKTX"));
    if (!tasks.isEmpty())
        text += LineBreak + QStringLiteral("---------") + LineBreak + tasks;
    return text;
}
