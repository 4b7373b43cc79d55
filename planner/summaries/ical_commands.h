#pragma once

#include "command_line/command_line.h"

// The headless iCalendar export: `ical FILE [--resource KEY|CAPTION] [--from YYYY-MM-DD]
// [--to YYYY-MM-DD] -o OUT.ics`.
[[nodiscard]] CommandTable icalCommands();
