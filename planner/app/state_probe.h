#pragma once

class frmMain;

// A test hook of the running program, on only when the environment variable
// "KORVANE_PLANNER_PROBE" is "1": the program then answers one-line commands on stdin with one
// line on stdout, so that a test can watch a real planner process, and make one edit as a user
// would, without a display.
//
//   state            ticks=T, items=N, edit=E, captions=C1|C2|... separated by tabs (T: timer
//                    ticks since the start, N: the status bar's appointment count, E: the
//                    edit-state button's text)
//   edit             presses the edit-state button                   -> the state line
//   add CAPTION      draws an appointment today 10:00-11:00 on the first row -> the state line
//   save             saves the timetable                             -> saved | not saved
inline constexpr char StateProbeVariable[] = "KORVANE_PLANNER_PROBE";

// Installs the probe on the main window when the variable asks for it.
void InstallStateProbe(frmMain &main);
