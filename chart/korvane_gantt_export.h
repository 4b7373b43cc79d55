#pragma once

#include <QtGlobal>

// The library is built with hidden symbols: what its installed headers declare is marked with
// KORVANE_GANTT_EXPORT and is all that a program linking the shared library reaches (beyond what
// korvane_gantt_internal.h marks for this tree's own programs). The chart's tests and benchmarks
// link the library's objects themselves (KORVANE_GANTT_STATIC).
#if defined(KORVANE_GANTT_STATIC)
#define KORVANE_GANTT_EXPORT
#elif defined(KORVANE_GANTT_BUILDING)
#define KORVANE_GANTT_EXPORT Q_DECL_EXPORT
#else
#define KORVANE_GANTT_EXPORT Q_DECL_IMPORT
#endif
