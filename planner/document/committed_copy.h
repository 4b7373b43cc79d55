#pragma once

#include <QString>

// Copies a timetable database byte for byte as it was last committed. The copy is taken while
// the engine holds a read transaction on the file, so no planner can commit a save half-way
// through it, and a hot journal left by a save cut short is rolled back first. A file that is not
// a database is copied as it stands. The copy is written whole under `temporary` (which it
// replaces in one step) and renamed to `target`, so a file under either name is always complete.
// Two planners may copy the same file to the same names at once: each succeeds once a whole copy
// stands under `target`. On failure nothing of this copy is left and the result is false.
[[nodiscard]] bool CopyCommittedTimetable(const QString &path, const QString &target,
                                          const QString &temporary);
