#pragma once

#include "command_line/command_line.h"

// The commands of korvane-chart, in the command table the project's programs share. Each command
// group contributes its entries from its own source file (file_commands.cpp: info, convert,
// sample; view_commands.cpp: show, render); commandTable() joins the groups.

[[nodiscard]] const CommandTable &commandTable();

// The command groups.
[[nodiscard]] CommandTable fileCommands();
[[nodiscard]] CommandTable viewCommands();
