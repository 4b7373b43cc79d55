#pragma once

#include "control/chart_types.h"

#include <QString>

class TavoraChartCtl;
class clsXML;

// Values a legacy import reads early and applies only once everything else has been read.
struct LegacyHeldBack {
    DateTime timeLineStart = 0;
    bool useViews = false;
    QString currentView;
};

// Reads the control's own elements of a legacy document: its properties, the stripe colours
// and formats and the core times. A failure that stops the import is thrown as ChartError.
void readLegacyControlElements(clsXML &xml, TavoraChartCtl &control, LegacyHeldBack &heldBack);
