#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// What the coordinator takes from its surroundings: who this planner runs for, the clock, and
// the wait between two attempts at the lock file. Tests put their own in.
struct MultiUserHost {
    QString computerName;
    QString userName;
    std::function<QDateTime()> now;
    std::function<void(std::chrono::milliseconds)> wait;

    // This machine, the session's user, the wall clock and a real sleep.
    [[nodiscard]] static MultiUserHost system();
};
