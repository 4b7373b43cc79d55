#pragma once

#include <QtGlobal>

// The library is built with hidden symbols: what its installed headers declare is marked with
// KORVANE_GANTT_EXPORT and is all that a program linking the shared library reaches. This tree's
// own programs and tests link the library's objects directly (KORVANE_GANTT_STATIC).
#if defined(KORVANE_GANTT_STATIC)
#define KORVANE_GANTT_EXPORT
#elif defined(KORVANE_GANTT_BUILDING)
#define KORVANE_GANTT_EXPORT Q_DECL_EXPORT
#else
#define KORVANE_GANTT_EXPORT Q_DECL_IMPORT
#endif
