#pragma once

#include <QString>
#include <QStringList>

// State that belongs to the running process rather than to one window.

// Set by an emergency stop or a termination request: every later step that would ask or wait
// gives up, and the program ends.
[[nodiscard]] bool Terminating();
void setTerminating(bool value);

// Set when the desktop or a signal ends the program: nobody is there to answer a question, so
// message boxes go to the log and take their safe answer instead of waiting (see ShowMessage).
[[nodiscard]] bool Unattended();
void setUnattended(bool value);

// The program's arguments after the program name, as start-up found them.
[[nodiscard]] const QStringList &CommandLine();
void setCommandLine(const QStringList &arguments);
