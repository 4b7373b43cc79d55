#include "render/scroll_bars.h"

#include "control/chart_types.h"

namespace {

// The time-line bar needs at least this much room beside the fixed column.
constexpr long MinTimeLineBarRoom = 18;

} // namespace

ScrollBarDecision decideScrollBars(const ScrollBarDecisionInputs &in)
{
    ScrollBarDecision d;
    if (!in.barsAllowed || in.height <= in.clientTop)
        return d;

    if (in.timeLineAreaLeft >= in.width - (in.border + MinTimeLineBarRoom))
        d.timeLine = ScrollBarState::NoRoom;
    else
        d.timeLine = in.timeLineBarEnabled ? ScrollBarState::Needed : ScrollBarState::NotNeeded;

    const long roomNeeded = in.totalRowsHeight + in.clientTop + in.horizontalBarHeight + in.border;
    if (in.height < roomNeeded) {
        d.vertical = d.timeLine != ScrollBarState::NoRoom ? ScrollBarState::Needed
                                                          : ScrollBarState::NoRoom;
    } else {
        d.vertical = ScrollBarState::NotNeeded;
        d.showFromFirstRow = in.rowCount > 0;
    }
    return d;
}

ScrollBarAppearance resolveScrollBar(ScrollBarState decided, long behaviour)
{
    switch (decided) {
    case ScrollBarState::Needed:
    case ScrollBarState::Shown:
        return {true, true};
    case ScrollBarState::NotNeeded:
        if (behaviour == SB_HIDE)
            return {false, false};
        return {true, false};
    default:
        return {false, false};
    }
}

BarRect verticalBarRect(long width, long height, long border, long barWidth,
                        long timeLineBarHeight)
{
    return {width - barWidth - border, border, barWidth, height - 2 * border - timeLineBarHeight};
}

BarRect timeLineBarRect(long height, long border, long timeLineAreaLeft, long rightMargin,
                        long barHeight)
{
    return {timeLineAreaLeft, height - barHeight - border, rightMargin - timeLineAreaLeft + 1,
            barHeight};
}
