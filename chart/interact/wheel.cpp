#include "control/tavora_chart_ctl.h"

#include <QScrollBar>
#include <QWheelEvent>

// The mouse wheel scrolls the rows; Shift+wheel, or a sideways wheel, moves the time line. Each
// notch takes the small change of the scroll bar it stands for and goes through that bar's change
// handling, so the host hears the same Scroll events as for the bar, and an operation in
// progress ends as it does for any scrolling it did not start.

namespace {

// One notch of a common wheel, in eighths of a degree.
constexpr int NotchAngle = 120;

// Whole notches out of `remainder`, which keeps what is left over. Turning away from the user
// (a positive angle) scrolls back: earlier rows, earlier dates.
int takeNotches(int &remainder)
{
    const int notches = remainder / NotchAngle;
    remainder -= notches * NotchAngle;
    return -notches;
}

} // namespace

void TavoraChartCtl::wheelEvent(QWheelEvent *event)
{
    QPoint angle = event->angleDelta();
    // Shift turns an upright wheel sideways, unless the platform did so already.
    if ((event->modifiers() & Qt::ShiftModifier) && angle.x() == 0)
        angle = QPoint(angle.y(), 0);
    if (angle.isNull()) {
        event->ignore();
        return;
    }
    event->accept();
    m_wheelRemainder += angle;
    const int rows = takeNotches(m_wheelRemainder.ry());
    const int steps = takeNotches(m_wheelRemainder.rx());
    mp_HandleWindowEvent("UserControl_MouseWheel", [&] {
        if (rows != 0)
            mp_WheelRows(rows);
        if (steps != 0)
            mp_WheelTimeLine(steps);
    });
}

// Rows move only while the vertical bar is in use: when all rows fit there is nothing to scroll.
void TavoraChartCtl::mp_WheelRows(int notches)
{
    QScrollBar &bar = *m_vsbVertical;
    if (bar.isHidden() || !bar.isEnabled())
        return;
    bar.setValue(bar.value() + notches * bar.singleStep());
}

// With its scroll bar in use the time line moves by the bar's small change; without it, by the
// step an auto-scroll takes, with the change handling the bar would have run.
void TavoraChartCtl::mp_WheelTimeLine(int notches)
{
    QScrollBar &bar = *m_vsbHorizontal2;
    if (!bar.isHidden() && bar.isEnabled()) {
        bar.setValue(bar.value() + notches * bar.singleStep());
        return;
    }
    CancelUIOperations();
    mp_SetTimeLineStartRaw(mp_dtTimeLineStepped(notches));
    mp_ScrollRepaint(RedrawScopeTimeLine);
}
