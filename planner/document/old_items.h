#pragma once

#include "model/chart_types.h"

#include <QDate>

#include <functional>

class TavoraChartCtl;

// Appointments that ended before this moment are old: today at midnight minus
// `deleteAfterDays` days plus one day, so with 1 everything that ended before today goes.
[[nodiscard]] DateTime OldItemsLimit(const QDate &today, long deleteAfterDays);

// Removes from the chart every appointment whose end lies before `limit`, walking from the last
// position down. `progress` hears the number of appointments looked at after every tenth one
// and stops the walk by returning false (what was found until then still goes). Returns the
// number removed; the chart is not redrawn.
long RemoveOldItems(TavoraChartCtl &chart, DateTime limit,
                    const std::function<bool(long looked)> &progress);
