#pragma once

#include <QDate>
#include <QDateTime>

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
