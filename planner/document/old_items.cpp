#include "document/old_items.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "timescale/date_time.h"

namespace {

constexpr long ProgressStep = 10;

} // namespace

DateTime OldItemsLimit(const QDate &today, long deleteAfterDays)
{
    return fromQDateTime(QDateTime(today.addDays(1 - deleteAfterDays), QTime(0, 0)));
}

long RemoveOldItems(TavoraChartCtl &chart, DateTime limit,
                    const std::function<bool(long looked)> &progress)
{
    clsGanttItems &items = *chart.GanttItems();
    const bool automaticRedraw = chart.AutomaticRedraw();
    chart.setAutomaticRedraw(false); // one redraw at the end, not one per removal
    long removed = 0;
    long looked = 0;
    items.BatchModeOn();
    for (long position = items.Count(); position >= 1; --position) {
        if (items.Item(QString::number(position))->EndDate() < limit) {
            items.Remove(QString::number(position));
            ++removed;
        }
        if (++looked % ProgressStep == 0 && !progress(looked))
            break;
    }
    items.BatchModeOff();
    chart.setAutomaticRedraw(automaticRedraw);
    return removed;
}
