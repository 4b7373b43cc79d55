#include "korvane-chart/command_table.h"

#include "control/dialogs.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// The tool's output on stderr is its one failure line; the platform's own notes stay out of it.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

// korvane-chart COMMAND ARGUMENTS...: exits 0 on success and 2, with one line on stderr, on bad
// arguments or unreadable or damaged input.
int main(int argc, char **argv)
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const ToolCommand *command = findCommand(name);
    if (!command) {
        std::fputs(qPrintable(usageText()), stderr);
        return ExitFailure;
    }
    // The chart is a widget and needs an application, but file commands open no window.
    if (!command->needsDisplay && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    qInstallMessageHandler(keepSeriousMessages);
    QApplication application(argc, argv);
    // Without a window nobody could answer a message box; the commands report on stderr.
    SilentDialogs silent;
    std::optional<DialogsScope> noMessageBoxes;
    if (!command->needsDisplay)
        noMessageBoxes.emplace(silent);
    try {
        return command->run(arguments);
    } catch (const ToolFailure &failure) {
        std::fprintf(stderr, "korvane-chart %s: %s\n", qPrintable(name), qPrintable(failure.line()));
    }
    return ExitFailure;
}
