#include "common/main_timer.h"

#include <QPointer>
#include <QTimer>

namespace {

QPointer<QTimer> &registeredTimer()
{
    static QPointer<QTimer> timer;
    return timer;
}

} // namespace

void setMainTimer(QTimer *timer)
{
    registeredTimer() = timer;
}

MainTimerPause::MainTimerPause()
{
    QTimer *timer = registeredTimer();
    if (!timer || !timer->isActive())
        return;
    m_wasActive = true;
    timer->stop();
}

MainTimerPause::~MainTimerPause()
{
    // The window may have gone while the question was open; QPointer then reads null.
    if (QTimer *timer = registeredTimer(); m_wasActive && timer)
        timer->start();
}
