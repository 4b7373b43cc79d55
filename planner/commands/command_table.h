#pragma once

#include "command_line/command_line.h"

// The planner's headless commands: summaries, the list export, series dates, printing and the
// version. Each group lives beside the window whose code it shares and adds its function to
// the table in command_table.cpp.
[[nodiscard]] const CommandTable &plannerCommands();

// Writes one line of tab-separated fields in UTF-8 on stdout (fields quoted as DelimitedLine
// does).
void PrintFields(const QStringList &fields);
