#pragma once

#include <QString>
#include <QStringList>

// Starts programs on the planner's behalf (the restart of the program itself). Tests install
// their own and record what would have been started.
class iLauncher
{
public:
    virtual ~iLauncher() = default;
    // Starts `program` detached; false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
};

// The launcher in use; never null. Installing nullptr restores the real one. The caller keeps
// ownership of what it installs.
iLauncher &activeLauncher();
void installLauncher(iLauncher *launcher);

// The arguments a restarted program gets: "/RESTART" and the given one.
[[nodiscard]] QStringList RestartArguments(const QString &argument);
