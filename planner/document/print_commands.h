#pragma once

#include "command_line/command_line.h"

// --print FILE -o OUT.pdf: a timetable printed as File "&Print" prints it, into a PDF file.
[[nodiscard]] CommandTable printCommands();
