#include "control/tavora_chart_ctl.h"

#include <QScrollBar>

#include <algorithm>

// Scrolling while a drag passes the edge of the time area or of the rows. Every drag step beyond
// an edge takes one step; a pointer resting beyond the edge scrolls nothing more, so the view
// only moves while the user moves the pointer.

namespace {

// Marks the scroll bars' changes as the operation's own for the length of a step, so that their
// change handling does not cancel the operation that scrolls.
class AutoScrollScope
{
public:
    explicit AutoScrollScope(bool &flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~AutoScrollScope() { m_flag = m_previous; }
    AutoScrollScope(const AutoScrollScope &) = delete;
    AutoScrollScope &operator=(const AutoScrollScope &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

bool barUsable(const QScrollBar &bar)
{
    return !bar.isHidden() && bar.isEnabled();
}

} // namespace

void TavoraChartCtl::mp_DynamicTimeLineMove(double X)
{
    if (X > double(mt_TimeLineRight()))
        (void)mp_bStepTimeLine(+1);
    if (X < double(mt_TimeLineLeft()))
        (void)mp_bStepTimeLine(-1);
}

// One step later (+1) or earlier (-1): through the time-line scroll bar while it is in use, else
// by the next coarser unit of the scale in force times its pixel factor. False when the bar is
// at its end.
bool TavoraChartCtl::mp_bStepTimeLine(int direction)
{
    const AutoScrollScope scope(m_autoScrolling);
    QScrollBar &bar = *vsbHorizontal2();
    if (barUsable(bar)) {
        const int value = bar.value() + direction;
        if (value < 0 || value > bar.maximum())
            return false;
        bar.setValue(value);
        return true;
    }
    mp_SetTimeLineStartRaw(mp_dtTimeLineStepped(direction));
    m_redrawScope = RedrawScopeWhole;
    mp_Paint();
    return true;
}

// `steps` of the next coarser unit of the scale in force times its pixel factor from today's
// start: the view's when views are in use, else the zoom level's.
DateTime TavoraChartCtl::mp_dtTimeLineStepped(long steps) const
{
    const bool views = mp_bViewsActive();
    const QString interval =
        views ? mp_oCurrentView()->mp_sHigherInterval() : mp_sZoomHigherInterval();
    const long factor = views ? mp_oCurrentView()->ZoomFactor() : mp_yZoomFactor();
    return mp_oMath().dtDateAdd(interval, steps * factor, TimeLineStart());
}

// Rows scroll one at a time above the heading's bottom and below the client area. The vertical
// scroll bar's change handling shows the new first row and tells the host.
void TavoraChartCtl::mp_DynamicRowMove(double Y)
{
    QScrollBar &bar = *vsbVertical();
    if (!barUsable(bar))
        return;
    int value = bar.value();
    if (Y < double(mt_BottomHeadingArea()) && FirstVisibleRow() > 1)
        value -= 1;
    else if (Y > double(mt_ClientAreaBottomMargin()) && value < bar.maximum())
        value += 1;
    else
        return;
    const AutoScrollScope scope(m_autoScrolling);
    bar.setValue(value);
}

// The time area as the last frame showed it: a release beyond its edges commits what the
// feedback frame showed at the edge, not a range the user never saw.
double TavoraChartCtl::mp_dInsideTimeLine(double X) const
{
    return std::clamp(X, double(mt_TimeLineLeft()), double(mt_TimeLineRight()));
}
