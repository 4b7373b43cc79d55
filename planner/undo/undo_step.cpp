#include "undo/undo_step.h"

#include "common/chart_lookup.h"
#include "common/redraw_pause.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "store/items.h"


clsUndoStep::clsUndoStep(TavoraChartCtl &chart, clsItems &items, const QString &text, StepChanges changes)
    : QUndoCommand(text), m_chart(chart), m_items(items), m_changes(std::move(changes))
{
}

void clsUndoStep::undo()
{
    bringTo(false);
}

void clsUndoStep::redo()
{
    if (m_done) {
        m_done = false;
        return;
    }
    bringTo(true);
}

void clsUndoStep::bringTo(bool after)
{
    const auto target = [after](const auto &change) -> const auto & {
        return after ? change.after : change.before;
    };
    const clsRedrawPause pause(m_chart);
    // Styles and rows that are to be there come first, so that appointments can stand on them
    // and name them; those that are to go leave last, after their appointments went through the
    // store.
    for (const StyleChange &change : m_changes.styles) {
        if (target(change))
            RestoreStyle(*m_chart.Styles(), *target(change));
    }
    restoreRows(after);
    // Undo walks backwards: an appointment made and then changed in one step is taken back in
    // order.
    if (after) {
        for (const ItemChange &change : m_changes.items)
            applyItem(change.key, target(change));
    } else {
        // Reverse iterators rather than a reversed view: clang's ranges reject a view over this
        // library's vector.
        for (auto change = m_changes.items.rbegin(); change != m_changes.items.rend(); ++change)
            applyItem(change->key, target(*change));
    }
    removeGoneObjects(after);
    if (m_changes.tasks)
        RestoreTaskList(*m_chart.Tasks(), target(*m_changes.tasks));
    if (m_changes.defaultItemStyle)
        m_chart.setDefaultItemStyle(target(*m_changes.defaultItemStyle));
    if (m_changes.headingWidths)
        RestoreHeadingWidths(m_chart, target(*m_changes.headingWidths));
    tellListeners();
}

void clsUndoStep::restoreRows(bool after)
{
    std::vector<const RowImage *> images;
    for (const RowChange &change : m_changes.rows) {
        if (const auto &image = after ? change.after : change.before)
            images.push_back(&*image);
    }
    if (!images.empty())
        RestoreRows(*m_chart.Rows(), images);
}

void clsUndoStep::applyItem(const QString &key, const std::optional<ItemImage> &to)
{
    const auto item = FindByKey(*m_chart.GanttItems(), key);
    if (!to) {
        if (item)
            m_items.Delete(item, QString());
        return;
    }
    if (!item) {
        m_items.Add(AddItemFromImage(*m_chart.GanttItems(), *to), QString());
        return;
    }
    ApplyItemImage(*item, *to);
    m_items.UpdateItem(item, QString());
}

namespace {

// Removes from the chart's collection the objects of `changes` that are not to be there.
template <typename Collection, typename Image>
void removeGone(Collection &collection, const std::vector<ObjectChange<Image>> &changes, bool after)
{
    for (const ObjectChange<Image> &change : changes) {
        if (after ? change.after : change.before)
            continue;
        if (const auto object = FindByKey(collection, change.key))
            collection.Remove(QString::number(object->Index()));
    }
}

} // namespace

void clsUndoStep::removeGoneObjects(bool after)
{
    removeGone(*m_chart.Rows(), m_changes.rows, after);
    removeGone(*m_chart.Styles(), m_changes.styles, after);
}

void clsUndoStep::tellListeners()
{
    if (!m_changes.rows.empty()) {
        // The store's records name their resource by caption: read them again, as a change of
        // rows always does.
        m_items.ReadItems();
        m_items.RowsChanged();
    }
    if (!m_changes.styles.empty() || m_changes.defaultItemStyle) {
        // The appointments were put back with their own movement; the listeners only repaint.
        m_items.RowStylesChanged();
        m_items.NotifyItemStylesChanged();
    }
}
