#pragma once

#include "model/chart_types.h"

#include <QString>

class clsChartModel;
class clsXML;
class iTimetableTarget;

// Values a legacy import reads early and applies only once everything else has been read.
struct LegacyHeldBack {
    DateTime timeLineStart = 0;
    bool useViews = false;
    QString currentView;
};

// Reads the control's own elements of a legacy document into the target: its properties, the
// stripe colours and formats; the core times go into the model. A failure that stops the import
// is thrown as ChartError.
void readLegacyControlElements(clsXML &xml, clsChartModel &model, iTimetableTarget &target,
                               LegacyHeldBack &heldBack);
