#pragma once

#include "undo/step_changes.h"

#include <QUndoCommand>

#include <vector>

class TavoraChartCtl;
class clsItems;

// One user action: the appointments and resource rows it changed, each as it was before and as
// it was after. Undo puts the before images back, redo the after images; appointments go through
// the store, so its listeners hear of each as of any other change.
class clsUndoStep : public QUndoCommand
{
public:
    clsUndoStep(TavoraChartCtl &chart, clsItems &items, const QString &text,
                std::vector<ItemChange> items_, std::vector<RowChange> rows);

    void undo() override;
    void redo() override;

    [[nodiscard]] const std::vector<ItemChange> &itemChanges() const { return m_itemChanges; }
    [[nodiscard]] const std::vector<RowChange> &rowChanges() const { return m_rowChanges; }

private:
    // Brings every object to its before (`after` false) or after images.
    void bringTo(bool after);
    void applyItem(const QString &key, const std::optional<ItemImage> &to);

    TavoraChartCtl &m_chart;
    clsItems &m_items;
    std::vector<ItemChange> m_itemChanges;
    std::vector<RowChange> m_rowChanges;
    // The action itself did the first redo already when the step is pushed.
    bool m_done = true;
};
