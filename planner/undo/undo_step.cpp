#include "undo/undo_step.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"

#include <ranges>

clsUndoStep::clsUndoStep(TavoraChartCtl &chart, clsItems &items, const QString &text,
                         std::vector<ItemChange> items_, std::vector<RowChange> rows)
    : QUndoCommand(text), m_chart(chart), m_items(items), m_itemChanges(std::move(items_)),
      m_rowChanges(std::move(rows))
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
    clsRows &rows = *m_chart.Rows();
    m_chart.setAutomaticRedraw(false);
    // Rows that are to be there come first, so that appointments can stand on them; rows that
    // are to go leave last, after their appointments went through the store.
    for (const RowChange &change : m_rowChanges) {
        if (target(change))
            RestoreRow(rows, *target(change));
    }
    // Undo walks backwards: an appointment made and then changed in one step is taken back in
    // order.
    if (after) {
        for (const ItemChange &change : m_itemChanges)
            applyItem(change.key, target(change));
    } else {
        for (const ItemChange &change : std::views::reverse(m_itemChanges))
            applyItem(change.key, target(change));
    }
    for (const RowChange &change : m_rowChanges) {
        if (target(change))
            continue;
        if (const auto row = FindByKey(rows, change.key))
            rows.Remove(QString::number(row->Index()));
    }
    m_chart.setAutomaticRedraw(true);
    if (!m_rowChanges.empty()) {
        // The store's records name their resource by caption: read them again, as a change of
        // rows always does.
        m_items.ReadItems();
        m_items.RowsChanged();
    }
    m_chart.Redraw();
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
