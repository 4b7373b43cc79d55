#include "command_table.h"

#include <QApplication>

#include <cstdio>

// korvane-chart COMMAND [ARGUMENTS]: the command-line front of the chart library.
int main(int argc, char *argv[])
{
    using namespace chart_tool;
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const Command *command = findCommand(name);
    if (!command) {
        const bool asked = name == QLatin1String("help") || name == QLatin1String("--help");
        std::fputs(qPrintable(helpText()), asked ? stdout : stderr);
        return asked ? ExitOk : ExitUsage;
    }
    // Commands that only write files need no display.
    if (!command->needsDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(2);
    return command->run(arguments);
}
