#pragma once

#include "persist/persist_errors.h"

#include <QString>
#include <QtGlobal>

// What a timetable file or legacy document may hold, far above anything a planner writes: a
// damaged or hostile file beyond these is refused before it costs memory or time.
namespace PersistLimit {
// The longest value of one field (a caption, a note, the chart settings), in bytes of its stored
// form: 64 KiB.
constexpr qsizetype ValueBytes = 64 * 1024;
// The most attributes on one element of a legacy document. The format writes none; a namespace
// or two that another writer may add are let through.
constexpr int ElementAttributes = 8;
} // namespace PersistLimit

// The refusal of a timetable (a file's path, a server's address) that holds a longer value.
[[nodiscard]] inline ChartError valueTooLongIn(const QString &timetable)
{
    return ChartError(PersistErrorNumber::ValueTooLong,
                      QStringLiteral("\"%1\" is damaged: it holds a value longer than %2 KiB, the most "
                                     "one field holds")
                          .arg(timetable)
                          .arg(PersistLimit::ValueBytes / 1024));
}
