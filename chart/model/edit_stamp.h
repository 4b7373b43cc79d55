#pragma once

#include "korvane_gantt_export.h"

#include <QtGlobal>

// A number that moves whenever an object of any chart model is set or a collection gains, loses
// or reorders objects. What is computed from a model (a frame's layout) keeps the number it saw
// and knows itself stale once the number has moved. The models live on the GUI thread.
[[nodiscard]] KORVANE_GANTT_EXPORT quint64 modelEditStamp();
KORVANE_GANTT_EXPORT void touchModelEditStamp();
