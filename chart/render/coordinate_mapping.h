#pragma once

#include "model/chart_types.h"

#include <QString>

class clsTimeAxis;

// Snapping of a pointer position to the vertical grid: the date under the nearest whole pixel
// is rounded to a multiple of the grid step and turned back into x. Without SnapToGrid the
// position stays as it is.
[[nodiscard]] double snapToGrid(const clsTimeAxis &axis, bool snap, const QString &gridInterval,
                                long gridFactor, double x);
