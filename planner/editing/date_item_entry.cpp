/*
 * Checks the appointment dialog's texts in a fixed order and turns them into a start and an end.
 * It returns either the span or the first refusal, together with the control that should take the
 * focus. ProposedEnd gives a default end one grid step after a start.
 */
#include "editing/date_item_entry.h"

#include "common/clock_change.h"
#include "common/date_text.h"
#include "control/tavora_chart_ctl.h"

#include <cmath>

namespace {

DateItemRefusal refuse(const char *message, DateItemControl focus)
{
    return {QString::fromUtf8(message), focus};
}

} // namespace

std::variant<DateItemSpan, DateItemRefusal> CheckDateItemEntry(const DateItemEntry &entry)
{
    // Only the first failed check is reported, in this order: resource, start date, end date,
    // span, style.
    if (entry.resource < 0)
        return refuse("Please select a resource!", DateItemControl::Resource);
    const auto startDate = ReadDateText(entry.startDate);
    if (!startDate)
        return refuse("Please input the start!", DateItemControl::StartDate);
    const auto endDate = ReadDateText(entry.endDate);
    if (!endDate)
        return refuse("Please input the end!", DateItemControl::EndDate);

    const auto startTime = ReadTimeText(entry.startTime);
    const auto endTime = ReadTimeText(entry.endTime);
    // Dates are floored to midnight before the time is added. A missing end time adds 1, a whole
    // day, so an end date given alone ends at the following midnight.
    const ClockFit fit = FitToClock(std::floor(*startDate) + startTime.value_or(0),
                                    std::floor(*endDate) + endTime.value_or(1));
    const DateItemSpan span{fit.start, fit.end, fit.note};
    // The comparison runs after FitToClock, so a span that the clock change shortens to nothing is
    // refused too; equal start and end also count as a refusal.
    if (span.start >= span.end)
        return refuse("'Finish' must not be before 'Start'", DateItemControl::EndTime);
    if (entry.style.isEmpty())
        return refuse("Select a style!", DateItemControl::Style);
    return span;
}

DateTime ProposedEnd(const TavoraChartCtl &chart, DateTime start)
{
    return chart.DateAdd(chart.sGridInterval(), chart.lGridFactor(), start);
}
