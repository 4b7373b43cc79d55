#include "control/tavora_chart_ctl.h"

#include "model/gantt_items.h"
#include "model/numeric_text.h"
#include "model/rows.h"

#include <algorithm>

// Adding a Gantt item by dragging across a row, in either direction. With AddMode
// AT_MILESTONEADD the gesture only tells the host, which adds what it likes.

void TavoraChartCtl::mp_DragAdd(DragMode mode, double &X, double &Y)
{
    switch (mode) {
    case DragMode::Press:
        return mp_AddPress(X, Y);
    case DragMode::Drag:
        if (m_mouse.operation == MouseOperation::AddingItem)
            mp_AddDrag(X);
        return;
    case DragMode::Release:
        return mp_AddRelease(X, Y);
    }
}

void TavoraChartCtl::mp_AddPress(double &X, double Y)
{
    emit ClientAreaMouseDown(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
    X = mp_fSnapX(X);
    m_mouse.dragStartDate = mp_dtDateAt(X);
    m_mouse.rowUnderPointer = mp_lReturnRowIndexByPosition(Y);
    if (m_mouse.rowUnderPointer == 0) {
        m_mouse.operationValid = false;
        m_mouse.operation = MouseOperation::Idle;
        return;
    }
    m_mouse.operation = AddMode() == AT_MILESTONEADD ? MouseOperation::AddingMilestone
                                                     : MouseOperation::AddingItem;
}

// The range is tested in date order, as it would be added: a range dragged to the left that
// ends on a neighbour's end only touches it.
void TavoraChartCtl::mp_AddDrag(double &X)
{
    X = mp_fSnapX(X);
    mp_oGraphics().EraseReversibleFrames();
    const auto row = mp_oRowAt(m_mouse.rowUnderPointer);
    if (!row)
        return CancelUIOperations();
    const DateTime start = m_mouse.dragStartDate;
    const DateTime date = mp_dtDateAt(X);
    const long colliding =
        row->GanttItemContainer()
            ? mp_lRangeConflict(std::min(start, date), std::max(start, date), row->Key(), 0,
                                CurrentLayer())
            : 0;
    const bool refused = DetectConflicts() && (!row->GanttItemContainer() || colliding != 0);
    mp_SetCursor(refused ? PointerShape::NoDrop : PointerShape::AddItem);
    mp_DynamicTimeLineMove(X);
    mp_DrawMovingReversibleFrame(mp_lGetXCoordinateFromDate(start), row->Top(), roundToLong(X),
                                 row->Bottom(), FCT_ADD);
    mp_TPAddingGanttItem(start, date, colliding);
}

void TavoraChartCtl::mp_AddRelease(double &X, double Y)
{
    mp_oGraphics().EraseReversibleFrames();
    emit ClientAreaMouseUp(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
    if (!m_mouse.operationValid || m_mouse.operation != MouseOperation::AddingItem
        || AddMode() != AT_GANTTITEMADD)
        return;
    // Released beyond the time area, the range ends where the feedback frame was cut off.
    X = mp_fSnapX(mp_dInsideTimeLine(X));
    m_mouse.dragEndDate = mp_dtDateAt(X);
    if (m_mouse.dragEndDate == m_mouse.dragStartDate) {
        mp_SetSelectedGanttItemIndexRaw(0);
        return;
    }
    const auto row = mp_oRowAt(m_mouse.rowUnderPointer);
    if (!row)
        return;
    clsGanttItems &items = *GanttItems();
    const long countBefore = items.mp_oEngine().m_lCount();
    {
        // The release repaints once the operation has ended.
        const PaintSuppressor suppress(this);
        items.Add(QString(), row->Key(), std::min(m_mouse.dragStartDate, m_mouse.dragEndDate),
                  std::max(m_mouse.dragStartDate, m_mouse.dragEndDate), QString(),
                  QStringLiteral("0"), QString(), CurrentLayer());
    }
    // A refused add was reported by the collection; there is no new item to announce.
    const long count = items.mp_oEngine().m_lCount();
    if (count == countBefore)
        return;
    mp_SetSelectedGanttItemIndexRaw(count);
    emit GanttItemAdded(count);
}
