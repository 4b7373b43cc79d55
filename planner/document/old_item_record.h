#pragma once

#include "model/chart_types.h"

#include <QString>

class clsGanttItem;

// An appointment's values before a move or a detail-panel save changed them; the series rules
// compare them with the changed appointment.
struct OldItemRecord {
    QString key;
    QString rowKey;
    QString styleIndex;
    DateTime startDate = 0;
    DateTime endDate = 0;
    QString pictureFile;
    QString caption;
    QString text;

    friend bool operator==(const OldItemRecord &, const OldItemRecord &) = default;
};

[[nodiscard]] OldItemRecord OldItemRecordOf(const clsGanttItem &item);
