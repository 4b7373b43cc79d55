#pragma once

#include "korvane_gantt_export.h"

// Marks what this tree's installed programs (the planner and korvane-chart) and their tests use
// of the shared library beyond its installed headers: the file formats' readers and sessions,
// the date arithmetic and the progress window. The headers that use it are not installed, so no
// other program reaches these symbols.
#define KORVANE_GANTT_INTERNAL KORVANE_GANTT_EXPORT
