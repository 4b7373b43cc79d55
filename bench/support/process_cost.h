#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace benchmark {
class State;
}

// Whole processes, as a user meets them: a program run to its end, measured by the processor
// time (user and system) and the peak resident memory the kernel counted for that child alone.

struct ProcessCost {
    double cpuSeconds = 0;
    double peakMiB = 0;
    bool succeeded = false;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
[[nodiscard]] double median(std::vector<double> values);

// Runs `command` (the program, then its arguments) with its standard output written to
// `output` and its error stream dropped, and waits for it.
[[nodiscard]] ProcessCost runMeasured(const QStringList &command,
                                      const QString &output = QStringLiteral("/dev/null"));

// Runs `work` in a forked copy of this process and waits for it; true when it completed. A
// child starts with a copy of this process's memory and the kernel counts that copy in the
// child's peak, so large preparations (writing a timetable) run here, leaving this process small.
bool runInCopy(const std::function<void()> &work);

// One step against its floor, both run in turn in the same iteration so that the load of the
// machine falls on both alike.
struct MeasuredStep {
    QStringList command;
    QString output = QStringLiteral("/dev/null");
};

// Runs `ours` and `floor` once each per iteration and reports the medians as counters:
// our_s, floor_s, ratio (ours over the floor), our_peak_MiB and floor_peak_MiB. A failing run
// ends the benchmark with an error.
void measureAgainstFloor(benchmark::State &state, const MeasuredStep &ours, const MeasuredStep &floor);
