#pragma once

#include <QDate>
#include <QDateTime>

#include <chrono>
#include <functional>

// The planner's one clock. Everything that asks for "now" or "today" (backups, the clean-up of
// old appointments, the time line's start position) asks here, so tests can fix the moment.
[[nodiscard]] QDateTime Now();
[[nodiscard]] QDate Today();

// Replaces the clock for its lifetime; nested overrides restore the previous one.
class ClockOverride
{
public:
    explicit ClockOverride(const QDateTime &fixed);
    explicit ClockOverride(std::function<QDateTime()> clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride &) = delete;
    ClockOverride &operator=(const ClockOverride &) = delete;

private:
    std::function<QDateTime()> m_previous;
};

// Waits on the wall clock (a retry that gives another process time to let go of a file). Tests
// replace the wait to see that none happened, or to let their own clock move on instead.
void Wait(std::chrono::milliseconds span);

// Replaces the wait for its lifetime; nested overrides restore the previous one.
class WaitOverride
{
public:
    explicit WaitOverride(std::function<void(std::chrono::milliseconds)> wait);
    ~WaitOverride();
    WaitOverride(const WaitOverride &) = delete;
    WaitOverride &operator=(const WaitOverride &) = delete;

private:
    std::function<void(std::chrono::milliseconds)> m_previous;
};
