#include "common/process_state.h"

namespace {

bool &terminatingFlag()
{
    static bool flag = false;
    return flag;
}

QStringList &commandLine()
{
    static QStringList arguments;
    return arguments;
}

} // namespace

bool Terminating()
{
    return terminatingFlag();
}

void setTerminating(bool value)
{
    terminatingFlag() = value;
}

const QStringList &CommandLine()
{
    return commandLine();
}

void setCommandLine(const QStringList &arguments)
{
    commandLine() = arguments;
}
