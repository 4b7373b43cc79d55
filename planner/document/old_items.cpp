#include "document/old_items.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "timescale/date_time.h"

#include <QTimeZone>

#include <vector>

namespace {

constexpr long ProgressStep = 10;

} // namespace

DateTime OldItemsLimit(const QDate &today, long deleteAfterDays)
{
    // Midnight of the local calendar day, taken as a wall-clock value: a zone whose clock skips
    // midnight on a change day has no local QDateTime for it.
    return fromQDateTime(QDateTime(today.addDays(1 - deleteAfterDays), QTime(0, 0), QTimeZone::utc()));
}

long RemoveOldItems(TavoraChartCtl &chart, DateTime limit,
                    const std::function<bool(long looked)> &progress)
{
    clsGanttItems &items = *chart.GanttItems();
    // The walk only decides; the chosen items then go in one pass, so the cost per item stays
    // the same however many the chart holds.
    std::vector<long> old;
    long looked = 0;
    for (long position = items.Count(); position >= 1; --position) {
        if (items.Item(QString::number(position))->EndDate() < limit)
            old.push_back(position);
        if (++looked % ProgressStep == 0 && !progress(looked))
            break;
    }
    const bool automaticRedraw = chart.AutomaticRedraw();
    chart.setAutomaticRedraw(false); // the caller redraws once
    items.mp_RemovePositions(old);
    chart.setAutomaticRedraw(automaticRedraw);
    return static_cast<long>(old.size());
}
