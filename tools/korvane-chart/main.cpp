#include "korvane-chart/command_table.h"

#include <QCoreApplication>

#include <cstdio>

// korvane-chart COMMAND ARGUMENTS...: exits 0 on success and 2, with one line on stderr, on bad
// arguments or unreadable or damaged input. Every command answers --help and --version.
int main(int argc, char **argv)
{
    const QString program = QStringLiteral("korvane-chart");
    QCoreApplication::setApplicationName(program);
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVANE_VERSION));
    return runCommandLine(argc, argv, program, commandTable(), [&program](int, char **) {
        std::fputs(usageText(program, commandTable()).toUtf8().constData(), stderr);
        return ExitFailure;
    });
}
