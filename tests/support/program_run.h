#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace korvane::test {

// What a program run as a real process left behind.
struct ProgramRun {
    // -1 when the process crashed or did not finish in time.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` with `arguments` on the offscreen platform and waits for it to end.
ProgramRun runProgram(const QString &program, const QStringList &arguments);

// How a run differs from the default one: its environment (the offscreen platform is added) and
// how long it may take, for a build run as a process, and whether it gets the offscreen platform.
struct RunOptions {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    int timeoutMs = 120000;
    // False: the run gets no platform and no display at all, as on a server.
    bool offscreen = true;
};
ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const RunOptions &options);

} // namespace korvane::test
