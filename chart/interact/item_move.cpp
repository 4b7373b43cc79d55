#include "control/tavora_chart_ctl.h"

#include "model/gantt_items.h"
#include "model/numeric_text.h"
#include "model/rows.h"

#include <tuple>

// Moving the selected Gantt item in time and to another row, and stretching either of its ends.
// The host hears of every step (Begin at the press, Move per drag step, End at the release,
// Complete once the item changed) and may cancel at each; drag steps only draw the feedback
// frame, the release alone changes the item.

namespace {

MouseOperation operationOf(E_GANTTMOVETYPE moveType)
{
    switch (moveType) {
    case GMT_STRETCHLEFT:
        return MouseOperation::StretchingLeft;
    case GMT_STRETCHRIGHT:
        return MouseOperation::StretchingRight;
    default:
        return MouseOperation::MovingItem;
    }
}

E_CHANGETYPE changeTypeOf(E_GANTTMOVETYPE moveType)
{
    switch (moveType) {
    case GMT_STRETCHLEFT:
        return CT_STARTSTRETCHED;
    case GMT_STRETCHRIGHT:
        return CT_ENDSTRETCHED;
    default:
        return CT_MOVED;
    }
}

} // namespace

void TavoraChartCtl::mp_DragMoveGanttItem(DragMode mode, double &X, double &Y,
                                          E_GANTTMOVETYPE moveType)
{
    switch (mode) {
    case DragMode::Press:
        return mp_ItemMovePress(X, Y, moveType);
    case DragMode::Drag:
        return mp_ItemMoveDrag(X, Y, moveType);
    case DragMode::Release:
        return mp_ItemMoveRelease(X, Y, moveType);
    }
}

void TavoraChartCtl::mp_ItemMovePress(double &X, double Y, E_GANTTMOVETYPE moveType)
{
    m_mouse.dragged = false;
    emit GanttItemMouseDown(SelectedGanttItemIndex(), float(X), float(Y), m_mouse.button);
    m_mouse.rowUnderPointer = mp_lReturnRowIndexByPosition(Y);
    if (m_mouse.button != MB_LEFT || !mp_oSelectedItem())
        return;
    X = mp_fSnapX(X);
    if (!mp_bBeginItemMove(moveType, mp_lReturnRowIndexByPosition(Y)))
        return;

    const auto item = mp_oSelectedItem();
    const auto toolTipAt = [&](DateTime date) {
        mp_TPCanAddOrStretching(float(mp_lGetXCoordinateFromDate(date)), float(Y));
    };
    switch (moveType) {
    case GMT_STRETCHRIGHT:
        return toolTipAt(item->EndDate());
    case GMT_STRETCHLEFT:
        return toolTipAt(item->StartDate());
    case GMT_MOVE:
        m_mouse.dragStartX = X;
        m_mouse.leftOffset = roundToLong(X) - mp_lGetXCoordinateFromDate(item->StartDate());
        m_mouse.rightOffset = mp_lGetXCoordinateFromDate(item->EndDate()) - roundToLong(X);
        return;
    }
}

// The host hears of the operation first and may refuse it; the item's dates and row at this
// moment are what the operation starts from. The pointer and the keyboard begin here alike.
bool TavoraChartCtl::mp_bBeginItemMove(E_GANTTMOVETYPE moveType, long originRow)
{
    m_mouse.originRow = originRow;
    bool cancel = false;
    {
        const auto item = mp_oSelectedItem();
        emit BeginGanttItemMove(moveType, originRow, item->StartDate(), item->EndDate(),
                                SelectedGanttItemIndex(), cancel);
    }
    const auto item = mp_oSelectedItem();
    if (cancel || !item) {
        CancelUIOperations();
        return false;
    }
    m_mouse.dragStartDate = item->StartDate();
    m_mouse.dragEndDate = item->EndDate();
    m_mouse.originRowKey = item->RowKey();
    m_mouse.operation = operationOf(moveType);
    return true;
}

void TavoraChartCtl::mp_ItemMoveDrag(double &X, double Y, E_GANTTMOVETYPE moveType)
{
    m_mouse.dragged = true;
    X = mp_fSnapX(X);
    m_mouse.rowUnderPointer = mp_lReturnRowIndexByPosition(Y);
    mp_oGraphics().EraseReversibleFrames();
    if (!mp_oSelectedItem())
        return CancelUIOperations();
    if (moveType == GMT_MOVE)
        mp_ItemBodyDrag(X, Y);
    else
        mp_ItemStretchDrag(X, moveType);
}

// A stretch stays on the row it started on; the other end stays where it is.
void TavoraChartCtl::mp_ItemStretchDrag(double X, E_GANTTMOVETYPE moveType)
{
    const bool right = moveType == GMT_STRETCHRIGHT;
    {
        const auto item = mp_oSelectedItem();
        (right ? m_mouse.dragStartDate : m_mouse.dragEndDate) =
            right ? item->StartDate() : item->EndDate();
    }
    const DateTime date = mp_dtDateAt(X);
    const DateTime start = right ? m_mouse.dragStartDate : date;
    const DateTime end = right ? date : m_mouse.dragEndDate;
    bool cancel = false;
    emit GanttItemMove(moveType, m_mouse.rowUnderPointer, start, end, SelectedGanttItemIndex(),
                       cancel);
    if (cancel || !mp_oSelectedItem())
        return CancelUIOperations();

    const auto origin = mp_oRowAt(m_mouse.originRow);
    if (!origin)
        return mp_SetCursor(PointerShape::NoDrop);
    const ItemPlace place = mp_oCheckItemPlace(moveType, start, end);
    mp_SetCursor(place.allowed ? PointerShape::StretchItem : PointerShape::NoDrop);
    mp_DynamicTimeLineMove(X);
    const long fixedX =
        mp_lGetXCoordinateFromDate(right ? m_mouse.dragStartDate : m_mouse.dragEndDate);
    const long x = roundToLong(X);
    mp_DrawMovingReversibleFrame(right ? fixedX : x, origin->Top(), right ? x : fixedX,
                                 origin->Bottom(), FCT_KEEPLEFTRIGHTBOUNDS);
    mp_TPStretchingGanttItem(float(X), place.colliding);
}

// The item follows the pointer to any row that holds items, unless it is bound to its own row
// or the new place collides with another item. Outside the control no place is valid; there the
// item may leave as a system drag.
void TavoraChartCtl::mp_ItemBodyDrag(double X, double Y)
{
    auto [start, end] = mp_oMovedRange(X);
    bool cancel = false;
    emit GanttItemMove(GMT_MOVE, m_mouse.rowUnderPointer, start, end, SelectedGanttItemIndex(),
                       cancel);
    if (cancel || !mp_oSelectedItem())
        return CancelUIOperations();
    // Scrolling the rows brings another row under the pointer.
    mp_DynamicRowMove(Y);
    m_mouse.rowUnderPointer = mp_lReturnRowIndexByPosition(Y);
    std::tie(start, end) = mp_oMovedRange(X);
    const bool outside = X < 0 || X > double(width()) || Y < 0 || Y > double(height());
    const ItemPlace place = outside ? ItemPlace{} : mp_oCheckItemPlace(GMT_MOVE, start, end);
    mp_TPMovingGanttItem(float(X), float(Y), start, end, place.colliding);

    if (outside && OLEDragMode() == DRP_MANUAL) {
        mp_OLEDragGanttItem();
        if (m_mouse.operation == MouseOperation::MovingItem)
            mp_RedrawLastFrame();
        return;
    }
    if (!place.allowed) {
        mp_SetCursor(PointerShape::NoDrop);
        return mp_RedrawLastFrame();
    }
    const auto row = mp_oRowAt(m_mouse.rowUnderPointer);
    mp_SetCursor(PointerShape::MoveItem);
    mp_DynamicTimeLineMove(X);
    const long x = roundToLong(X);
    mp_DrawMovingReversibleFrame(x - m_mouse.leftOffset, row->Top(), x + m_mouse.rightOffset,
                                 row->Bottom(), FCT_KEEPLEFTRIGHTBOUNDS);
}

// Whether the item may go to the row under the pointer from start to end. A move needs a row
// that holds items, stays on its own row when bound to it, and collides with nothing; a stretch
// stays on the row it started on. The collision is named even where the row refuses the place.
TavoraChartCtl::ItemPlace TavoraChartCtl::mp_oCheckItemPlace(E_GANTTMOVETYPE moveType,
                                                             DateTime start, DateTime end)
{
    const auto item = mp_oSelectedItem();
    const bool stretch = moveType != GMT_MOVE;
    const auto row = mp_oRowAt(stretch ? m_mouse.originRow : m_mouse.rowUnderPointer);
    if (!item || !row)
        return {};
    ItemPlace place;
    place.colliding = mp_lRangeConflict(start, end, row->Key(), SelectedGanttItemIndex(),
                                        item->LayerIndex());
    const bool otherRow = m_mouse.rowUnderPointer != m_mouse.originRow;
    if (stretch)
        place.allowed = !otherRow && place.colliding == 0;
    else
        place.allowed = row->GanttItemContainer()
                        && !(otherRow && item->AllowedMovement() == MT_RESTRICTEDTOROW)
                        && place.colliding == 0;
    return place;
}

void TavoraChartCtl::mp_ItemMoveRelease(double &X, double Y, E_GANTTMOVETYPE moveType)
{
    mp_oGraphics().EraseReversibleFrames();
    if (m_mouse.operationValid && m_mouse.dragged) {
        // A stretch frame stops at the time area's edges; so does the stretch it commits.
        X = mp_fSnapX(moveType == GMT_MOVE ? X : mp_dInsideTimeLine(X));
        DateTime start = m_mouse.dragStartDate;
        DateTime end = m_mouse.dragEndDate;
        if (moveType == GMT_MOVE)
            std::tie(start, end) = mp_oMovedRange(X);
        else if (moveType == GMT_STRETCHRIGHT)
            end = mp_dtSnapDate(mp_dtDateAt(X));
        else
            start = mp_dtSnapDate(mp_dtDateAt(X));
        // A stretch that would end before its start is dropped without a word.
        if (!mp_bCommitItemMove(moveType, start, end))
            return;
    }
    emit GanttItemMouseUp(SelectedGanttItemIndex(), float(X), float(Y), m_mouse.button);
}

// Puts the item from start to end on the row under the pointer and tells the host when that
// changed it. The dates announced by EndGanttItemMove are those set: a snapped end lies on the
// grid, and only the dragged ends move. False only for a stretch past the other end.
bool TavoraChartCtl::mp_bCommitItemMove(E_GANTTMOVETYPE moveType, DateTime start, DateTime end)
{
    if (moveType != GMT_MOVE && end < start)
        return false;

    bool cancel = false;
    emit EndGanttItemMove(moveType, m_mouse.rowUnderPointer, start, end, SelectedGanttItemIndex(),
                          cancel);
    const auto item = mp_oSelectedItem();
    const auto row = mp_oRowAt(m_mouse.rowUnderPointer);
    if (cancel || !item || (moveType == GMT_MOVE && !row)) {
        CancelUIOperations();
        return true;
    }

    const bool rowChanged = moveType == GMT_MOVE && row->Key() != m_mouse.originRowKey;
    if (start == m_mouse.dragStartDate && end == m_mouse.dragEndDate && !rowChanged)
        return true;
    {
        // The release repaints once the operation has ended.
        const PaintSuppressor suppress(this);
        item->setStartDate(start);
        item->setEndDate(end);
        if (rowChanged)
            item->setRowKey(row->Key());
    }
    const long index = SelectedGanttItemIndex();
    emit CompleteGanttItemMove(moveType, index);
    emit GanttItemChanged(index, changeTypeOf(moveType));
    return true;
}
