#include "config/dialogs/appointment_clean_up.h"

#include "common/report_step.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "store/items.h"

#include <cmath>

namespace {

// Holds painting back and the items' key map in batch mode for the walk; the map is rebuilt and
// the chart repainted however the walk ends.
class BatchScope
{
public:
    explicit BatchScope(TavoraChartCtl &chart) : m_chart(chart)
    {
        m_chart.setAutomaticRedraw(false);
        m_chart.GanttItems()->BatchModeOn();
    }
    ~BatchScope()
    {
        try {
            m_chart.GanttItems()->BatchModeOff();
        } catch (...) {
            // Reported by the chart; painting must still come back.
        }
        try {
            m_chart.setAutomaticRedraw(true);
            m_chart.Redraw();
        } catch (...) {
        }
    }
    BatchScope(const BatchScope &) = delete;
    BatchScope &operator=(const BatchScope &) = delete;

private:
    TavoraChartCtl &m_chart;
};

[[nodiscard]] bool endsByDay(const clsGanttItem &item, DateTime lastDay)
{
    return std::floor(item.EndDate()) <= lastDay;
}

} // namespace

bool DeleteAppointmentsUpTo(TavoraChartCtl &chart, clsItems &store, DateTime upTo,
                            const QString &sourceName, const CleanUpStep &step)
{
    const DateTime lastDay = std::floor(upTo);
    const BatchScope batch(chart);
    clsGanttItems &items = *chart.GanttItems();
    const long count = items.Count();
    for (long n = count; n >= 1; --n) {
        bool stop = false;
        // Positions above n may be gone already; the item at n is still where it was, since the
        // walk removes from the top down.
        const bool carryOn = RunStep(sourceName, [&] {
            // A listener told of a deletion may have removed more.
            if (n > items.Count())
                return;
            const std::shared_ptr<clsGanttItem> item = items.Item(QString::number(n));
            if (!item)
                return;
            if (step && !step(n, count, *item)) {
                stop = true;
                return;
            }
            if (endsByDay(*item, lastDay))
                store.Delete(item, {});
        });
        if (!carryOn)
            return false;
        if (stop)
            break;
    }
    return true;
}
