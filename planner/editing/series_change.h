#pragma once

#include "model/chart_types.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QWidget;
class TavoraChartCtl;
class clsGanttItem;
class clsItems;
struct OldItemRecord;

// Carrying a change of one series appointment over to the other appointments of its series.

// What changed, one bit per check box of "Changing Series Appointments".
enum SeriesChangeFlag : int {
    ChangeResource = 1,
    ChangeStartAndEnd = 2,
    ChangeCaption = 4,
    ChangeText = 8,
    ChangePicture = 16,
    ChangeStyle = 32,
    ChangeOther = 64,
};

// Which other appointments of the series follow.
enum class SeriesScope : int { Earlier = -1, All = 0, Subsequent = 1 };

struct SeriesChange {
    int flags = 0;
    SeriesScope scope = SeriesScope::Subsequent;
};

// The flags of a change from the record to the item; "Other" is always set.
[[nodiscard]] int SeriesChangeFlags(const OldItemRecord &before, const clsGanttItem &item);

// One line of "Appointments with Conflicts".
struct SeriesConflict {
    QString resource;
    DateTime start = 0;
    DateTime end = 0;
    QString caption;
};

// The two questions of a series change, modal windows by default; tests install their answers.
class iSeriesDialogs
{
public:
    virtual ~iSeriesDialogs() = default;
    // "Changing Series Appointments" preset with `proposal`; none when cancelled.
    virtual std::optional<SeriesChange> askSeriesChange(QWidget *parent,
                                                        const SeriesChange &proposal) = 0;
    // "Appointments with Conflicts": whether the other appointments move all the same.
    virtual bool moveDespiteConflicts(QWidget *parent,
                                      const std::vector<SeriesConflict> &conflicts) = 0;
};

[[nodiscard]] iSeriesDialogs &activeSeriesDialogs();
// Installing nullptr restores the windows; the caller keeps ownership.
void installSeriesDialogs(iSeriesDialogs *dialogs);

// After `item` changed from `before` (a mouse move, a save in the detail panel or the appointment
// dialog): asks what to carry over to which appointments of its series and changes them in the
// chart. Appointments whose new place collides stay where they are when the user lets the others
// move. When others changed, the store is read again and `item` selected anew. Returns whether
// other appointments changed.
bool ItemMoved(TavoraChartCtl &chart, clsItems &items, const OldItemRecord &before,
               const std::shared_ptr<clsGanttItem> &item, QWidget *parent = nullptr);
