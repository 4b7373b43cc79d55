/*
 * Carries a change of one series appointment over to the other appointments of its series.
 * ItemMoved derives the change flags from the before-record and asks the active iSeriesDialogs
 * which flags and which scope to apply. It then collects the in-scope appointments and, when times
 * or resource change, checks each new place for conflicts and asks whether to go on. update copies
 * the chosen fields from the changed item and moves the others. The dialogs come through a
 * process-wide pointer that tests can install; when it is null, the modal windows are used.
 */
#include "editing/series_change.h"

#include "common/chart_lookup.h"
#include "common/message.h"
#include "control/tavora_chart_ctl.h"
#include "document/old_item_record.h"
#include "editing/series_change_dialogs.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "prompts/progress_window.h"
#include "store/items.h"
#include "timescale/date_time.h"

#include <QApplication>
#include <QCursor>

namespace {

// Progress windows move every this many appointments.
constexpr long ProgressStep = 20;

// The default answers: the two modal dialogs, used whenever no other implementation is installed.
class WindowSeriesDialogs final : public iSeriesDialogs
{
public:
    std::optional<SeriesChange> askSeriesChange(QWidget *parent,
                                                const SeriesChange &proposal) override
    {
        return SeriesChangeDialog::ask(parent, proposal);
    }
    bool moveDespiteConflicts(QWidget *parent,
                              const std::vector<SeriesConflict> &conflicts) override
    {
        return SeriesConflictsDialog::moveOthers(parent, conflicts);
    }
};

WindowSeriesDialogs g_windows;
// Not owned here; null selects g_windows.
iSeriesDialogs *g_installed = nullptr;

// Shows the wait cursor for its lifetime and restores it on every way out of ItemMoved, whether by
// return or by exception. Copying is deleted, so each override is undone exactly once.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Where one other appointment of the series goes: shifted by the change of start with the
// changed appointment's duration, onto its resource when that changed.
struct NewPlace {
    DateTime start = 0;
    DateTime end = 0;
    QString rowKey;
};

// The chosen flags, with offsets taken from the changed appointment: shiftSeconds is how far its
// start moved, durationSeconds is its new length and rowKey is its new resource.
struct Move {
    int flags = 0;
    std::int64_t shiftSeconds = 0;
    std::int64_t durationSeconds = 0;
    QString rowKey;

    [[nodiscard]] bool placesChange() const
    {
        return (flags & (ChangeStartAndEnd | ChangeResource)) != 0;
    }

    [[nodiscard]] NewPlace placeOf(const clsGanttItem &other) const
    {
        // Starts from the other's current place, so each part that is not flagged stays. Example:
        // the changed appointment moved from 9:00 to 10:00 and now lasts 90 minutes; an other at
        // 9:00 on a later day goes to 10:00-11:30 of that day, whatever its own old length.
        NewPlace place{other.StartDate(), other.EndDate(), other.RowKey()};
        if (flags & ChangeStartAndEnd) {
            const std::int64_t start = toSerialSeconds(other.StartDate()) + shiftSeconds;
            place.start = fromSerialSeconds(start);
            place.end = fromSerialSeconds(start + durationSeconds);
        }
        if (flags & ChangeResource)
            place.rowKey = rowKey;
        return place;
    }
};

bool inScope(const clsGanttItem &other, const clsGanttItem &item, SeriesScope scope)
{
    // The changed appointment itself is never in scope, and keys compare without case. Starts are
    // compared with the changed item's new start, so an other at exactly that start falls only
    // under All.
    if (other.SeriesID() != item.SeriesID()
        || other.Key().compare(item.Key(), Qt::CaseInsensitive) == 0)
        return false;
    switch (scope) {
    case SeriesScope::All:
        return true;
    case SeriesScope::Earlier:
        return other.StartDate() < item.StartDate();
    case SeriesScope::Subsequent:
        return other.StartDate() > item.StartDate();
    }
    return false;
}

std::vector<std::shared_ptr<clsGanttItem>> seriesInScope(TavoraChartCtl &chart,
                                                         const clsGanttItem &item,
                                                         SeriesScope scope)
{
    std::vector<std::shared_ptr<clsGanttItem>> found;
    clsGanttItems &all = *chart.GanttItems();
    // Positions in the collection run from 1 to Count.
    for (long position = 1; position <= all.Count(); ++position) {
        std::shared_ptr<clsGanttItem> other = all.mp_oAt(position);
        if (inScope(*other, item, scope))
            found.push_back(std::move(other));
    }
    return found;
}

bool collides(TavoraChartCtl &chart, const clsGanttItem &other, const NewPlace &place)
{
    return chart.InConflictEx(place.start, place.end, place.rowKey, other.Index());
}

std::vector<SeriesConflict> conflictsOf(TavoraChartCtl &chart,
                                        const std::vector<std::shared_ptr<clsGanttItem>> &others,
                                        const Move &move, QWidget *parent)
{
    std::vector<SeriesConflict> conflicts;
    frmProgress progress(QStringLiteral("checking appointments for conflicts"),
                         long(others.size()), false, parent);
    for (size_t i = 0; i < others.size(); ++i) {
        // The progress window advances only every ProgressStep items, starting at 0.
        if (i % ProgressStep == 0)
            progress.setValue(long(i));
        const clsGanttItem &other = *others[i];
        if (!collides(chart, other, move.placeOf(other)))
            continue;
        // A conflict line shows its resource's caption, or an empty text when the row key finds no
        // row. The times are the other's current ones, not its new place.
        const std::shared_ptr<clsRow> row = FindResource(*chart.Rows(), other.RowKey()).row;
        conflicts.push_back({row ? row->Caption() : QString(), other.StartDate(),
                             other.EndDate(), other.Caption()});
    }
    return conflicts;
}

void update(TavoraChartCtl &chart, const std::vector<std::shared_ptr<clsGanttItem>> &others,
            const clsGanttItem &item, const Move &move, bool skipCollisions, QWidget *parent)
{
    frmProgress progress(QStringLiteral("Updating series appointments"), long(others.size()),
                         false, parent);
    for (size_t i = 0; i < others.size(); ++i) {
        if (i % ProgressStep == 0)
            progress.setValue(long(i));
        clsGanttItem &other = *others[i];
        // Fields are copied even to an appointment whose move is skipped later for a collision.
        if (move.flags & ChangeStyle)
            other.setStyleIndex(item.StyleIndex());
        if (move.flags & ChangePicture)
            other.setPhotoFile(item.PhotoFile());
        if (move.flags & ChangeCaption)
            other.setCaption(item.Caption());
        if (move.flags & ChangeText)
            other.setText(item.Text());
        if (move.flags & ChangeOther)
            other.setTag(item.Tag());
        if (!move.placesChange())
            continue;
        const NewPlace place = move.placeOf(other);
        // Collisions are tested again here against the chart, rather than reusing the list
        // conflictsOf built; skipCollisions is true only when conflicts were found and the user
        // let the others move.
        if (skipCollisions && collides(chart, other, place))
            continue;
        if (move.flags & ChangeStartAndEnd) {
            other.setStartDate(place.start);
            other.setEndDate(place.end);
        }
        if (move.flags & ChangeResource)
            other.setRowKey(place.rowKey);
    }
}

} // namespace

int SeriesChangeFlags(const OldItemRecord &before, const clsGanttItem &item)
{
    // Because ChangeOther starts set, the proposal always offers to copy the tag.
    int flags = ChangeOther;
    // Times compare to the second: a step of rounding is no change.
    if (toSerialSeconds(before.startDate) != toSerialSeconds(item.StartDate())
        || toSerialSeconds(before.endDate) != toSerialSeconds(item.EndDate()))
        flags |= ChangeStartAndEnd;
    if (before.rowKey != item.RowKey())
        flags |= ChangeResource;
    if (before.styleIndex != item.StyleIndex())
        flags |= ChangeStyle;
    if (before.pictureFile != item.PhotoFile())
        flags |= ChangePicture;
    if (before.caption != item.Caption())
        flags |= ChangeCaption;
    if (before.text != item.Text())
        flags |= ChangeText;
    return flags;
}

iSeriesDialogs &activeSeriesDialogs()
{
    return g_installed ? *g_installed : g_windows;
}

void installSeriesDialogs(iSeriesDialogs *dialogs)
{
    g_installed = dialogs;
}

bool ItemMoved(TavoraChartCtl &chart, clsItems &items, const OldItemRecord &before,
               const std::shared_ptr<clsGanttItem> &item, QWidget *parent)
{
    try {
        // Nothing happens and false comes back unless the record belongs to the same appointment
        // and that appointment is part of a series.
        if (!item || before.key.compare(item->Key(), Qt::CaseInsensitive) != 0
            || item->SeriesID().isEmpty())
            return false;
        // The proposal preselects the fields that differ and the Subsequent scope.
        const auto change = activeSeriesDialogs().askSeriesChange(
            parent, {SeriesChangeFlags(before, *item), SeriesScope::Subsequent});
        if (!change)
            return false;

        BusyPointer busy;
        // Example: the appointment was 9:00-10:00 and is now 9:30-11:00, giving shiftSeconds 1800
        // and durationSeconds 5400.
        const Move move{change->flags,
                        toSerialSeconds(item->StartDate()) - toSerialSeconds(before.startDate),
                        toSerialSeconds(item->EndDate()) - toSerialSeconds(item->StartDate()),
                        item->RowKey()};
        const auto others = seriesInScope(chart, *item, change->scope);
        // When no others are in scope, the store is not read again and the result is false.
        if (others.empty())
            return false;
        // A change of resource alone may collide as well as a change of times.
        bool skipCollisions = false;
        if (move.placesChange()) {
            const auto conflicts = conflictsOf(chart, others, move, parent);
            // If conflicts exist and the user declines, nothing is changed. If the user accepts,
            // every other appointment moves except those that collide.
            skipCollisions = !conflicts.empty();
            if (skipCollisions && !activeSeriesDialogs().moveDespiteConflicts(parent, conflicts))
                return false;
        }
        update(chart, others, *item, move, skipCollisions, parent);
        // The store's records of the others are read again, so every view shows their new
        // values; the changed appointment stays the selected one.
        items.ReadItems();
        items.ItemSelected(item, QString());
        return true;
    } catch (...) {
        ReportException(QStringLiteral("Sub:bsSupport:ItemMoved"));
    }
    return false;
}
