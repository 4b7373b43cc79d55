/*
 * Keeps the replaceable clock and wait in function-local statics. Each override class swaps its
 * function in and hands the one it replaced back on destruction, so overrides must end in the
 * reverse order of their start.
 */
#include "common/clock.h"

#include <QThread>

#include <utility>

namespace {

std::function<QDateTime()> &installedClock()
{
    static std::function<QDateTime()> current;
    return current;
}

std::function<void(std::chrono::milliseconds)> &installedWait()
{
    static std::function<void(std::chrono::milliseconds)> current;
    return current;
}

} // namespace

QDateTime Now()
{
    return installedClock() ? installedClock()() : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

ClockOverride::ClockOverride(const QDateTime &fixed)
    : ClockOverride(std::function<QDateTime()>([fixed] { return fixed; }))
{
}

ClockOverride::ClockOverride(std::function<QDateTime()> clock)
    : m_previous(std::exchange(installedClock(), std::move(clock)))
{
}

ClockOverride::~ClockOverride()
{
    installedClock() = std::move(m_previous);
}

void Wait(std::chrono::milliseconds span)
{
    // An installed wait receives every span, zero and negative ones too; the real wait sleeps only
    // for positive spans.
    if (installedWait())
        installedWait()(span);
    else if (span.count() > 0)
        QThread::msleep(static_cast<unsigned long>(span.count()));
}

WaitOverride::WaitOverride(std::function<void(std::chrono::milliseconds)> wait)
    : m_previous(std::exchange(installedWait(), std::move(wait)))
{
}

WaitOverride::~WaitOverride()
{
    installedWait() = std::move(m_previous);
}
