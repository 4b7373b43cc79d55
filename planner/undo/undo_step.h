#pragma once

#include "undo/step_changes.h"

#include <QUndoCommand>

class TavoraChartCtl;
class clsItems;

// One user action: the appointments, resource rows, styles and task list it changed, each as it
// was before and as it was after. Undo puts the before images back, redo the after images;
// appointments go through the store, so its listeners hear of each as of any other change. The
// chart paints once for the whole step.
class clsUndoStep : public QUndoCommand
{
public:
    clsUndoStep(TavoraChartCtl &chart, clsItems &items, const QString &text, StepChanges changes);

    void undo() override;
    void redo() override;

    [[nodiscard]] const StepChanges &changes() const { return m_changes; }
    [[nodiscard]] const std::vector<ItemChange> &itemChanges() const { return m_changes.items; }
    [[nodiscard]] const std::vector<RowChange> &rowChanges() const { return m_changes.rows; }

private:
    // Brings every object to its before (`after` false) or after images.
    void bringTo(bool after);
    void restoreRows(bool after);
    void applyItem(const QString &key, const std::optional<ItemImage> &to);
    void removeGoneObjects(bool after);
    void tellListeners();

    TavoraChartCtl &m_chart;
    clsItems &m_items;
    StepChanges m_changes;
    // The action itself did the first redo already when the step is pushed.
    bool m_done = true;
};
