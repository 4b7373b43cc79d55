/*
 * Measures whole child processes for the benchmarks. runMeasured forks, sends the child's output
 * to a file and its errors to /dev/null, execs the command, and reads the child's own processor
 * time and peak memory from wait4. measureAgainstFloor runs two such commands in turn in each
 * benchmark iteration, then reports the medians of what it collected, computed by median.
 * runInCopy forks this process to run a function in the copy and reports only whether the copy
 * exited with code 0.
 */
#include "process_cost.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double seconds(const timeval &time)
{
    // The microseconds become a fraction of a second: 2 s and 500000 µs give 2.5.
    return double(time.tv_sec) + double(time.tv_usec) / 1e6;
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // The vector is taken by value, so sorting here leaves the caller's values in their order.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For {3, 1, 2} the middle index is 1 and the result is 2. For {4, 1, 3, 2}, sorted to {1, 2,
    // 3, 4}, the result is (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

ProcessCost runMeasured(const QStringList &command, const QString &output)
{
    if (command.isEmpty())
        return {};
    // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
    std::vector<QByteArray> storage;
    // storage owns the encoded bytes, and arguments points into them. Neither vector changes after
    // that, so the pointers stay valid through execvp.
    for (const QString &word : command)
        storage.push_back(QFile::encodeName(word));
    std::vector<char *> arguments;
    for (QByteArray &word : storage)
        arguments.push_back(word.data());
    // execvp needs the list to end with a null pointer.
    arguments.push_back(nullptr);
    const QByteArray outputPath = QFile::encodeName(output);

    const pid_t child = fork();
    if (child < 0)
        return {};
    // In the child, a failed open or a failed exec both exit with 127. The parent then sees a
    // nonzero status and reports the run as not succeeded.
    if (child == 0) {
        const int out = open(outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        if (out < 0 || null < 0)
            _exit(127);
        dup2(out, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the resource use of this child alone, not of the whole benchmark process.
    if (wait4(child, &status, 0, &usage) != child)
        return {};
    ProcessCost cost;
    cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    cost.peakMiB = double(usage.ru_maxrss) / 1024; // kilobytes on Linux
    cost.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

bool runInCopy(const std::function<void()> &work)
{
    // Output buffered before the fork would otherwise be in both processes and could be written
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        work();
        // _exit ends the copy without running this process's exit handlers or flushing its buffers
        // a second time.
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void measureAgainstFloor(benchmark::State &state, const MeasuredStep &ours, const MeasuredStep &floor)
{
    std::vector<double> ourSeconds, floorSeconds, ourPeaks, floorPeaks;
    for (auto _ : state) {
        const ProcessCost our = runMeasured(ours.command, ours.output);
        const ProcessCost base = runMeasured(floor.command, floor.output);
        if (!our.succeeded || !base.succeeded) {
            // The message names ours when it failed, otherwise the floor command.
            state.SkipWithError(qPrintable(QStringLiteral("a measured run failed: ")
                                           + (our.succeeded ? floor : ours).command.join(QLatin1Char(' '))));
            return;
        }
        ourSeconds.push_back(our.cpuSeconds);
        floorSeconds.push_back(base.cpuSeconds);
        ourPeaks.push_back(our.peakMiB);
        floorPeaks.push_back(base.peakMiB);
    }
    const double our = median(ourSeconds);
    const double base = median(floorSeconds);
    state.counters["our_s"] = our;
    state.counters["floor_s"] = base;
    // A floor median of 0 gives a ratio of 0 instead of a division by zero.
    state.counters["ratio"] = base > 0 ? our / base : 0;
    state.counters["our_peak_MiB"] = median(ourPeaks);
    state.counters["floor_peak_MiB"] = median(floorPeaks);
}
