#include "common/clock.h"

#include <utility>

namespace {

std::function<QDateTime()> &installedClock()
{
    static std::function<QDateTime()> current;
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
