#pragma once

#include "command_line/command_line.h"

// The headless commands "summary month" (one resource's entries of a month, as the monthly
// summary shows them) and "utilization" (booked and available minutes per day and resource).
[[nodiscard]] CommandTable monthlyCommands();
