/*
 * Keeps one process-wide launcher for starting detached programs, falling back to a QProcess one
 * when none is installed, and builds a restart's arguments.
 */
#include "document/launcher.h"

#include <QProcess>

namespace {

class ProcessLauncher final : public iLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

iLauncher *&installed()
{
    static iLauncher *launcher = nullptr;
    return launcher;
}

} // namespace

iLauncher &activeLauncher()
{
    static ProcessLauncher real;
    return installed() ? *installed() : real;
}

void installLauncher(iLauncher *launcher)
{
    installed() = launcher;
}

QStringList RestartArguments(const QString &argument)
{
    QStringList arguments{QStringLiteral("/RESTART")};
    // E.g. "x" gives "/RESTART" and "x"; an empty argument gives "/RESTART" alone.
    if (!argument.isEmpty())
        arguments << argument;
    return arguments;
}
