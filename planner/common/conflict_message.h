#pragma once

#include "model/chart_types.h"

#include <QString>

class TavoraChartCtl;
class clsGanttItem;

// The message that refuses an appointment's place, with a second line naming the appointment
// that place collides with: its caption and its times.
[[nodiscard]] QString ConflictMessage(const clsGanttItem &colliding);

// Shows the conflict message when start..end on the resource rowKey collides with an
// appointment of the base layer other than the one at excludeIndex (0 for none), as the chart's
// InConflictEx decides, and answers whether it did.
bool RefuseConflict(TavoraChartCtl &chart, DateTime start, DateTime end, const QString &rowKey,
                    long excludeIndex = 0);
