/*
 * Keeps process-wide flags and the program's arguments in function-local statics, which exist on
 * first use whatever the start-up order.
 */
#include "common/process_state.h"

#include "common/message.h"

namespace {

bool &terminatingFlag()
{
    static bool flag = false;
    return flag;
}

bool &unattendedFlag()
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

bool Unattended()
{
    return unattendedFlag();
}

void setUnattended(bool value)
{
    unattendedFlag() = value;
    // Setting false puts back the dialogs that were in place when true was first set.
    AnswerUnattended(value);
}

const QStringList &CommandLine()
{
    return commandLine();
}

void setCommandLine(const QStringList &arguments)
{
    commandLine() = arguments;
}
