/*
 * Runs a program as a child process with a chosen environment and time bound, and returns its exit
 * code and both output streams decoded as UTF-8. The two-argument form is the same run with a
 * default RunOptions.
 */
#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace korvane::test {

ProgramRun runProgram(const QString &program, const QStringList &arguments)
{
    return runProgram(program, arguments, RunOptions{});
}

ProgramRun runProgram(const QString &program, const QStringList &arguments,
                      const RunOptions &options)
{
    QProcess process;
    QProcessEnvironment environment = options.environment;
    if (options.offscreen) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // Without offscreen, the platform and both display variables are removed, so the child
        // finds no display of any kind.
        for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QLatin1String(variable));
    }
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // A child still running after timeoutMs is killed rather than left behind.
    if (!process.waitForFinished(options.timeoutMs))
        process.kill();
    // A crashed child maps to -1, so it cannot be mistaken for a real exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace korvane::test
