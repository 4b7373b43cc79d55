#include "control/tavora_chart_ctl.h"

#include <QScrollBar>

// Scrolling while a drag passes the edge of the time area or of the rows. Every drag step beyond
// an edge takes one step; while the pointer rests there, the auto-scroll timer repeats the drag
// step at the last pointer position, one step per tick.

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
    if (X > double(mt_TimeLineRight()) && mp_bStepTimeLine(+1))
        m_autoScrollWanted = true;
    if (X < double(mt_TimeLineLeft()) && mp_bStepTimeLine(-1))
        m_autoScrollWanted = true;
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
    const bool views = mp_bViewsActive();
    const QString interval =
        views ? mp_oCurrentView()->mp_sHigherInterval() : mp_sZoomHigherInterval();
    const long factor = views ? mp_oCurrentView()->ZoomFactor() : mp_yZoomFactor();
    mp_SetTimeLineStartRaw(mp_oMath().dtDateAdd(interval, direction * factor, TimeLineStart()));
    m_redrawScope = RedrawScopeWhole;
    mp_Paint();
    return true;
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
    m_autoScrollWanted = true;
    const AutoScrollScope scope(m_autoScrolling);
    bar.setValue(value);
}

void TavoraChartCtl::mp_SetAutoScrollTimer(std::unique_ptr<iAutoScrollTimer> timer)
{
    m_autoScrollTimer = std::move(timer);
}

bool TavoraChartCtl::mp_bAutoScrollActive() const
{
    return m_autoScrollTimer && m_autoScrollTimer->isActive();
}

// The operations that follow the pointer past the edges.
bool TavoraChartCtl::mp_bAutoScrolls(MouseOperation operation) const
{
    switch (operation) {
    case MouseOperation::AddingItem:
    case MouseOperation::MovingItem:
    case MouseOperation::StretchingLeft:
    case MouseOperation::StretchingRight:
        return true;
    default:
        return false;
    }
}

void TavoraChartCtl::mp_UpdateAutoScrollTimer()
{
    if (!m_autoScrollWanted || !mp_bAutoScrolls(m_mouse.operation)) {
        if (m_autoScrollTimer)
            m_autoScrollTimer->stop();
        return;
    }
    if (!m_autoScrollTimer)
        m_autoScrollTimer = makeAutoScrollTimer([this] { mp_AutoScrollTick(); });
    if (!m_autoScrollTimer->isActive())
        m_autoScrollTimer->start();
}

// One tick: the drag step again where the pointer rests. It stops the timer once the operation
// ended or the step no longer scrolls.
void TavoraChartCtl::mp_AutoScrollTick()
{
    try {
        mp_Trap(QStringLiteral("tmrAutoScroll_Timer"), [this] {
            if (!mp_bAutoScrolls(m_mouse.operation)) {
                if (m_autoScrollTimer)
                    m_autoScrollTimer->stop();
                return;
            }
            mp_DragStep(m_mouse.lastDragX, m_mouse.lastDragY);
        });
    } catch (const ChartError &) {
        // Reported already; a timer has no caller to raise to.
    }
}
