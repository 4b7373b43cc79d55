#pragma once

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
