#pragma once

#include <QtGlobal>

// A number that moves whenever an object of any chart model is set or a collection gains, loses
// or reorders objects. What is computed from a model (a frame's layout) keeps the number it saw
// and knows itself stale once the number has moved. The models live on the GUI thread.
[[nodiscard]] quint64 modelEditStamp();
void touchModelEditStamp();
