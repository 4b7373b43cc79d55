#pragma once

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

} // namespace korvane::test
