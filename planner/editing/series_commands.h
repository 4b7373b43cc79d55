#pragma once

#include "command_line/command_line.h"

// --series-dates: the dates a series would get, generated on a chart in memory.
[[nodiscard]] CommandTable seriesCommands();
