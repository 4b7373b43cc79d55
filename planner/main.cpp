#include "commands/command_table.h"
#include "control/tavora_chart_ctl.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// The program's windows, for any command line that names no headless command.
int startWindows(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.setCentralWidget(new TavoraChartCtl(&window));
    window.resize(1000, 600);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Korvane Timetable"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    return runCommandLine(argc, argv, QStringLiteral("KorvanePlanner"), plannerCommands(),
                          startWindows);
}
