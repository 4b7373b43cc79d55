#include "control/tavora_chart_ctl.h"

#include "model/gantt_items.h"

// Selecting a Gantt item by pressing on it, or by the keyboard. With both snapping options on,
// selecting puts the item's ends on the grid, whether or not it is ever dragged.

void TavoraChartCtl::mp_DragSelectGanttItem(DragMode mode, double &X, double &Y)
{
    const long index = m_hitTester.ItemUnderPointer();
    if (mode == DragMode::Press) {
        emit GanttItemMouseDown(index, float(X), float(Y), m_mouse.button);
        m_mouse.operation = MouseOperation::SelectingItem;
        return;
    }
    if (mode != DragMode::Release)
        return;
    // The host may have removed the item since the press.
    if (index >= 1 && index <= GanttItems()->mp_oEngine().m_lCount())
        mp_SelectGanttItem(index);
    emit GanttItemMouseUp(SelectedGanttItemIndex(), float(X), float(Y), m_mouse.button);
}

void TavoraChartCtl::mp_SelectGanttItem(long index)
{
    mp_SetSelectedGanttItemIndexRaw(index);
    if (SnapToGrid() && SnapToGridWhenSelecting()) {
        const auto item = GanttItems()->mp_oAt(index);
        item->setStartDate(mp_dtSnapDate(item->StartDate()));
        item->setEndDate(mp_dtSnapDate(item->EndDate()));
    }
    emit GanttItemSelected(index);
}
