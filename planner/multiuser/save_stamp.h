#pragma once

#include <QString>

#include <optional>

// The save stamp beside a timetable F is the file F + ".GUID": one line, the GUID written by the
// planner that saved last. A planner that finds its own GUID there knows the file on disk is its
// own and needs no reload.
[[nodiscard]] QString SaveStampName(const QString &timetable);

// Writes `stamp` as the only line. The file is replaced in one step, so a reader never sees half
// a stamp; false, with the old stamp kept, when it cannot be written.
[[nodiscard]] bool WriteSaveStampFile(const QString &timetable, const QString &stamp);

// The stamp's line; nothing when the file does not exist, an empty text when it cannot be read.
[[nodiscard]] std::optional<QString> ReadSaveStampFile(const QString &timetable);
