/*
 * Sets the application's name and version, then passes the command line to runCommandLine with the
 * planner's command table and a window start, whose run function calls Main with a callback that
 * installs the program windows on the frmMain it is given.
 */
#include "app/program_windows.h"
#include "commands/command_table.h"
#include "document/startup.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Timetable"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    // A path, "/NewFile" or nothing starts the program's windows; --help lists the commands.
    WindowStart windows;
    windows.usage = QStringLiteral("[FILE | /NewFile]");
    windows.description = QStringLiteral(
        "Opens the planner on the timetable FILE, on a new timetable with /NewFile, or without "
        "arguments on the most recent timetable.");
    // Only reached when the command line asks for the windows, not for one of the table's
    // commands.
    windows.run = [](int count, char **arguments) {
        return Main(count, arguments, [](frmMain &main) {
            InstallProgramWindows(main);
        });
    };
    return runCommandLine(argc, argv, QStringLiteral("KorvanePlanner"), plannerCommands(), windows);
}
