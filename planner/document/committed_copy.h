#pragma once

#include <QString>

// Copies a timetable database byte for byte as it was last committed. The copy is taken while
// the engine holds a read transaction on the file, so no planner can commit a save half-way
// through it, and a hot journal left by a save cut short is rolled back first. A file that is not
// a database is copied as it stands. The copy is written under `temporary` and renamed to
// `target` only when complete; on failure no file is left under either name and the result is
// false.
[[nodiscard]] bool CopyCommittedTimetable(const QString &path, const QString &target,
                                          const QString &temporary);
