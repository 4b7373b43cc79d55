/*
 * Words the refusal for an appointment placed over another, and shows it when the chart's conflict
 * search finds one.
 */
#include "common/conflict_message.h"

#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "model/conflict_search.h"
#include "model/gantt_items.h"
#include "model/model_types.h"
#include "timescale/date_format.h"

#include <cmath>

namespace {

QString dateAndTime(DateTime value)
{
    return FormatDate(value, QStringLiteral("Medium Date")) + QLatin1Char(' ')
           + FormatDate(value, QStringLiteral("Short Time"));
}

// "14-Dec-26 08:00 - 10:00" within a day, both dates otherwise.
QString timesOf(const clsGanttItem &item)
{
    // The whole part of a DateTime is its day, so equal floors mean both ends fall on one date,
    // and the end is shown as a time only.
    const bool sameDay = std::floor(item.StartDate()) == std::floor(item.EndDate());
    return dateAndTime(item.StartDate()) + QStringLiteral(" - ")
           + (sameDay ? FormatDate(item.EndDate(), QStringLiteral("Short Time"))
                      : dateAndTime(item.EndDate()));
}

} // namespace

QString ConflictMessage(const clsGanttItem &colliding)
{
    const QString times = timesOf(colliding);
    return QStringLiteral("There is a conflict wiht an existing appointment. Cannot update!\n")
           + (colliding.Caption().isEmpty() ? times : colliding.Caption() + QStringLiteral(", ") + times);
}

bool RefuseConflict(TavoraChartCtl &chart, DateTime start, DateTime end, const QString &rowKey,
                    long excludeIndex)
{
    // The search is limited to layer "0" and to appointments. It answers a 1-based position in
    // GanttItems, with 0 meaning no collision.
    const long colliding = FindConflictingItem(chart.mp_oModel(), start, end, rowKey,
                                               excludeIndex, QStringLiteral("0"), OT_GANTTITEM);
    if (colliding == 0)
        return false;
    ShowMessage(ConflictMessage(*chart.GanttItems()->mp_oAt(colliding)), QMessageBox::Ok,
                QMessageBox::Critical);
    return true;
}
