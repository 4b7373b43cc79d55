#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <QString>

class clsChartModel;

// The index of the first Gantt item, in index order, that StartDate..EndDate on the row RowKey
// collides with on the layer Layer (a layer key or number as text); 0 when none does. The
// arguments mean what they mean to clsChartModel::mp_bDetectConflict, which asks this. Reports
// 50000 for a layer that does not resolve and answers 0. Names the item a refused place would
// collide with.
[[nodiscard]] KORVANE_GANTT_INTERNAL long FindConflictingItem(const clsChartModel &model, DateTime StartDate,
                                       DateTime EndDate, const QString &RowKey,
                                       long ExcludeIndex, const QString &Layer, long ObjectType);
