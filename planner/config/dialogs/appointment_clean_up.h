#pragma once

#include "model/chart_types.h"

#include <QString>

#include <functional>

class TavoraChartCtl;
class clsGanttItem;
class clsItems;

// Called before each appointment is tested, with its position (counting down from the last) and
// the number of appointments at the start; returning false stops the clean-up, keeping what it
// deleted so far.
using CleanUpStep = std::function<bool(long position, long count, const clsGanttItem &item)>;

// Deletes through the store, without questions, every appointment whose last day is on or before
// the day of `upTo`, walking from the last position to the first. Painting is held back and the
// chart's items run in batch mode meanwhile; both are restored on every way out, so key lookups
// find the right items afterwards. A failure is reported under `sourceName`: Retry tests the
// appointment again, Ignore goes on with the next, Abort ends the clean-up and gives false.
bool DeleteAppointmentsUpTo(TavoraChartCtl &chart, clsItems &store, DateTime upTo,
                            const QString &sourceName, const CleanUpStep &step);
