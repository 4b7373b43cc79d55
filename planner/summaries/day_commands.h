#pragma once

#include "command_line/command_line.h"

// The headless commands of the daily and weekly summaries: "summary day" prints the list of one
// day, "summary week" the lists of a week, each as the windows show them.
[[nodiscard]] CommandTable daySummaryCommands();
