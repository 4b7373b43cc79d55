#include "app/program_windows.h"
#include "commands/command_table.h"
#include "document/startup.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Timetable"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    // Any command line that names no headless command starts the program's windows.
    return runCommandLine(argc, argv, QStringLiteral("KorvanePlanner"), plannerCommands(),
                          [](int count, char **arguments) {
                              return Main(count, arguments, [](frmMain &main) {
                                  InstallProgramWindows(main);
                              });
                          });
}
