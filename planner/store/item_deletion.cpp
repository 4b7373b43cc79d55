/*
 * Deletes appointments from the store and the chart. DeleteItem wraps one item for DeleteItems,
 * which may ask the user and add later series appointments, then runs Delete for each item in one
 * undo step with redraws paused. Delete lets every listener veto, removes the table row, then the
 * chart item, then tells the listeners.
 */
#include "store/items.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "common/redraw_pause.h"
#include "common/report_step.h"
#include "config/general_options.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "store/step_recorder.h"
#include "store/step_scope.h"

#include <algorithm>

namespace {

const QString DeleteItemsSource = QStringLiteral("Function:clsItems:DeleteItems");
const QString DeleteSource = QStringLiteral("Sub:clsItems:Delete");

[[nodiscard]] bool askYesNo(const QString &question)
{
    return ShowMessage(question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, {},
                       QMessageBox::No)
        == QMessageBox::Yes;
}

[[nodiscard]] bool confirmDeletion(long count)
{
    // A count of 1 asks about the current appointment; any other count, for example 3, fills the
    // placeholder of the plural question.
    return askYesNo(count == 1 ? QStringLiteral("Delete the current appointment?")
                               : FillPlaceholders(QStringLiteral("Delete all %s appointments?"),
                                                  {QString::number(count)}));
}

[[nodiscard]] QString deletionName(const clsItemCollection &items)
{
    if (items.Count() == 1)
        return clsStepScope::Name(QStringLiteral("deletion"), items.Item(1)->Caption());
    return FillPlaceholders(QStringLiteral("deletion of %s appointments"),
                            {QString::number(items.Count())});
}

} // namespace

bool clsItems::DeleteItem(const ItemPtr &pClsItem, const QString &pStrOrigin, bool pBolAskUser)
{
    clsItemCollection items{pClsItem};
    return DeleteItems(items, pStrOrigin, pBolAskUser);
}

bool clsItems::DeleteItems(clsItemCollection &pClsItemCollection, const QString &pStrOrigin,
                           bool pBolAskUser)
{
    // The question comes only when the caller asks for it and the options require it; a No deletes
    // nothing and returns false.
    if (pBolAskUser && m_options.ConfirmDelete() && !confirmDeletion(pClsItemCollection.Count()))
        return false;
    // A false here comes only from the series scan's step not completing; declining the series
    // question still goes on with the given items.
    if (!extendToSeries(pClsItemCollection))
        return false;

    // However many there are, and from whichever window, one deletion is one undo step.
    const clsStepScope step(*this, deletionName(pClsItemCollection));
    // No batch on the chart's items here: a batch leaves their key map stale, and every removal
    // below goes by key, as do the listeners that look items up while they are told.
    {
        const clsRedrawPause pause(m_chart);
        // Each Delete result is ignored: a vetoed or missing item is skipped, the rest are still
        // deleted, and the method returns true.
        for (const ItemPtr &item : pClsItemCollection)
            Delete(item, pStrOrigin);
    }
    return true;
}

bool clsItems::extendToSeries(clsItemCollection &items)
{
    const auto inSeries = std::find_if(items.begin(), items.end(), [](const ItemPtr &item) {
        return !item->SeriesID().isEmpty();
    });
    if (inSeries == items.end())
        return true;
    // The anchor is copied out because items.Add below may grow the vector and invalidate the
    // iterator.
    const ItemPtr anchor = *inSeries;
    // Declining still returns true, so only the given items are deleted.
    if (!askYesNo(QStringLiteral("Delete all subsequent series appointments too?")))
        return true;
    return RunStep(DeleteItemsSource, [&] {
        clsGanttItems &chartItems = *m_chart.GanttItems();
        const long count = chartItems.Count();
        for (long position = 1; position <= count; ++position) {
            const ItemPtr candidate = chartItems.Item(QString::number(position));
            // Only items of the anchor's series that start strictly later are added. The anchor
            // and earlier items are not, and Add skips any item already in the collection.
            if (candidate && candidate->SeriesID() == anchor->SeriesID()
                && candidate->StartDate() > anchor->StartDate())
                items.Add(candidate);
        }
    });
}

bool clsItems::Delete(const ItemPtr &item, const QString &origin)
{
    if (!item)
        return false;
    const QString key = item->Key();
    if (m_table.Find(key) < 0) {
        ShowMessage(QStringLiteral("Delete failed for item ") + key, QMessageBox::Ok,
                    QMessageBox::Critical);
        return false;
    }
    if (!askListenersToDelete(key, origin))
        return false;
    if (m_recorder)
        m_recorder->WatchItem(*item);
    // Looked up again: a listener may have changed the table while it was asked.
    if (!RunStep(DeleteSource, [&] { m_table.RemoveRow(m_table.Find(key)); }))
        return false;
    // The chart item is removed only after its table row is gone; when the row removal fails, the
    // chart keeps the item.
    if (!RunStep(DeleteSource, [&] { m_chart.GanttItems()->Remove(key); }))
        return false;
    m_messengers.Broadcast(DeleteSource, [&](iMessenger &listener) {
        listener.ItemDeleteAfter(key, origin);
    });
    return true;
}

bool clsItems::askListenersToDelete(const QString &key, const QString &origin)
{
    bool cancel = false;
    // The first listener that vetoes ends the asking.
    const bool completed = m_messengers.Broadcast(DeleteSource, [&](iMessenger &listener) {
        if (!cancel)
            listener.ItemDeleteBefore(key, cancel, origin);
    });
    // False when a listener vetoed or the broadcast did not run to completion.
    return completed && !cancel;
}
