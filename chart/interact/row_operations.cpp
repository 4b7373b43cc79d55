#include "control/tavora_chart_ctl.h"

#include "interact/drag_rules.h"
#include "model/numeric_text.h"
#include "model/rows.h"

// The operations on rows in the fixed column: selecting a row or one of its cells, moving the
// selected row to another place, and sizing a row by its bottom edge. A row that merges its
// values answers with the row events, any other row with the events of the cell under the
// pointer.

bool TavoraChartCtl::mp_bRowMergesValues(long index) const
{
    const auto row = mp_oRowAt(index);
    return row && row->MergeRowValues();
}

void TavoraChartCtl::mp_RaiseRowMouseDown(long row, long cell, double X, double Y)
{
    if (mp_bRowMergesValues(row))
        emit RowMouseDown(row, float(X), float(Y), m_mouse.button);
    else
        emit RowValueMouseDown(row, cell, float(X), float(Y), m_mouse.button);
}

void TavoraChartCtl::mp_RaiseRowMouseUp(long row, long cell, double X, double Y)
{
    if (mp_bRowMergesValues(row))
        emit RowMouseUp(row, float(X), float(Y), m_mouse.button);
    else
        emit RowValueMouseUp(row, cell, float(X), float(Y), m_mouse.button);
}

void TavoraChartCtl::mp_DragSelectRow(DragMode mode, double X, double Y)
{
    const long row = m_hitTester.RowUnderPointer();
    const long cell = m_hitTester.CellUnderPointer();
    if (mode == DragMode::Press) {
        mp_RaiseRowMouseDown(row, cell, X, Y);
        m_mouse.operation = MouseOperation::SelectingRow;
        return;
    }
    if (mode != DragMode::Release)
        return;
    // The release ending repaints the new selection.
    mp_SetSelectedRowValueIndexRaw(cell);
    mp_SetSelectedRowIndexRaw(row);
    if (mp_bRowMergesValues(row))
        emit RowSelected(row);
    else
        emit RowValueSelected(row, cell);
    mp_RaiseRowMouseUp(row, cell, X, Y);
}

void TavoraChartCtl::mp_DragMoveRow(DragMode mode, double X, double Y)
{
    switch (mode) {
    case DragMode::Press:
        return mp_RowMovePress(X, Y);
    case DragMode::Drag:
        return mp_RowMoveDrag(Y);
    case DragMode::Release:
        return mp_RowMoveRelease(X, Y);
    }
}

void TavoraChartCtl::mp_RowMovePress(double X, double Y)
{
    const long selected = SelectedRowIndex();
    bool cancel = false;
    emit BeginRowMove(selected, cancel);
    mp_RaiseRowMouseDown(selected, SelectedRowValueIndex(), X, Y);
    if (cancel)
        return CancelUIOperations();
    if (m_mouse.button != MB_LEFT)
        return;
    mp_SetCursor(PointerShape::DragRow);
    m_mouse.operation = MouseOperation::RowMove;
    m_rowOps.rowMoveOrigin = mp_lReturnRowIndexByPosition(Y);
}

void TavoraChartCtl::mp_RowMoveDrag(double Y)
{
    mp_oGraphics().EraseReversibleFrames();
    mp_DynamicRowMove(Y);
    const long destination = mp_lReturnRowIndexByPosition(Y);
    bool cancel = false;
    emit RowMove(destination, cancel);
    if (cancel)
        return CancelUIOperations();
    const auto row = mp_oRowAt(destination);
    if (!row)
        return mp_SetCursor(PointerShape::NoDrop);
    mp_SetCursor(PointerShape::DragRow);
    mp_DrawMovingReversibleFrame(row->Left(), row->Top(), row->Right(), row->Bottom(), FCT_NORMAL);
}

void TavoraChartCtl::mp_RowMoveRelease(double X, double Y)
{
    mp_oGraphics().EraseReversibleFrames();
    const long origin = m_rowOps.rowMoveOrigin;
    const long destination = mp_lReturnRowIndexByPosition(Y);
    bool cancel = false;
    emit EndRowMove(destination, cancel);
    if (m_mouse.operationValid && !cancel) {
        if (destination == origin)
            return;
        // A release where no row lies, or a press that found none, has nothing to move.
        if (mp_oRowAt(origin) && mp_oRowAt(destination)) {
            // Gantt items name their row by key, so they travel with it.
            Rows()->MoveRow(origin, destination);
            mp_SetSelectedRowIndexRaw(destination);
            emit CompleteRowMove();
        }
    }
    mp_SetCursor(PointerShape::Arrow);
    mp_RaiseRowMouseUp(SelectedRowIndex(), SelectedRowValueIndex(), X, Y);
    if (cancel)
        CancelUIOperations();
}

void TavoraChartCtl::mp_DragRowHeight(DragMode mode, double X, double Y)
{
    Q_UNUSED(X);
    const long division = m_hitTester.RowDivision();
    bool cancel = false;
    switch (mode) {
    case DragMode::Press:
        emit BeginRowSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        m_mouse.operation = MouseOperation::RowHeight;
        m_rowOps.originY = roundToLong(Y);
        return;
    case DragMode::Drag:
        mp_oGraphics().EraseReversibleFrames();
        emit RowSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        // A 2-pixel band across the whole control.
        mp_DrawMovingReversibleFrame(0, roundToLong(Y), width(), roundToLong(Y) + 2, FCT_NORMAL);
        return;
    case DragMode::Release:
        mp_oGraphics().EraseReversibleFrames();
        emit EndRowSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        // A row the host removed meanwhile has nothing left to size.
        if (const auto row = mp_oRowAt(division)) {
            row->setHeight(draggedRowHeight(row->Height(), m_rowOps.originY, Y, MinRowHeight()));
            emit CompleteRowSize(division);
        }
        return;
    }
}
