#include "control/tavora_chart_ctl.h"

#include "interact/drag_rules.h"
#include "model/numeric_text.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <QScrollBar>

#include <algorithm>

// The operations on row headings: selecting a heading, moving the selected heading to another
// column (every row's cell goes along, so cells stay under their heading), and sizing a heading
// by its right edge.

std::shared_ptr<clsRowHeading> TavoraChartCtl::mp_oRowHeadingAt(long index) const
{
    if (index < 1 || index > RowHeadings()->mp_oEngine().m_lCount())
        return nullptr;
    return RowHeadings()->mp_oAt(index);
}

void TavoraChartCtl::mp_DragSelectRowHeading(DragMode mode, double X, double Y)
{
    const long heading = m_hitTester.HeadingUnderPointer();
    if (mode == DragMode::Press) {
        emit RowHeadingMouseDown(heading, float(X), float(Y), m_mouse.button);
        m_mouse.operation = MouseOperation::SelectingHeading;
        return;
    }
    if (mode != DragMode::Release)
        return;
    mp_SetSelectedRowHeadingIndexRaw(heading);
    emit RowHeadingSelected(heading);
    emit RowHeadingMouseUp(heading, float(X), float(Y), m_mouse.button);
}

void TavoraChartCtl::mp_DragMoveRowHeading(DragMode mode, double X, double Y)
{
    switch (mode) {
    case DragMode::Press:
        return mp_HeadingMovePress(X, Y);
    case DragMode::Drag:
        return mp_HeadingMoveDrag(X);
    case DragMode::Release:
        return mp_HeadingMoveRelease(X, Y);
    }
}

void TavoraChartCtl::mp_HeadingMovePress(double X, double Y)
{
    const long selected = SelectedRowHeadingIndex();
    bool cancel = false;
    emit BeginRowHeadingMove(selected, cancel);
    emit RowHeadingMouseDown(selected, float(X), float(Y), m_mouse.button);
    if (cancel)
        return CancelUIOperations();
    if (m_mouse.button != MB_LEFT)
        return;
    mp_SetCursor(PointerShape::DragHeading);
    m_mouse.operation = MouseOperation::HeadingMove;
    m_rowOps.headingMoveOrigin = mp_lReturnRowHeadingIndexByPosition(X);
}

void TavoraChartCtl::mp_HeadingMoveDrag(double X)
{
    mp_oGraphics().EraseReversibleFrames();
    mp_DynamicRowHeadingMove(X);
    const long destination = mp_lReturnRowHeadingIndexByPosition(X);
    bool cancel = false;
    emit RowHeadingMove(destination, cancel);
    if (cancel)
        return CancelUIOperations();
    const auto heading = mp_oRowHeadingAt(destination);
    if (!heading)
        return mp_SetCursor(PointerShape::NoDrop);
    mp_SetCursor(PointerShape::DragHeading);
    mp_DrawMovingReversibleFrame(heading->LeftTrim(), heading->Top(), heading->RightTrim(),
                                 heading->Bottom(), FCT_NORMAL);
}

void TavoraChartCtl::mp_HeadingMoveRelease(double X, double Y)
{
    mp_oGraphics().EraseReversibleFrames();
    const long origin = m_rowOps.headingMoveOrigin;
    const long destination = mp_lReturnRowHeadingIndexByPosition(X);
    bool cancel = false;
    emit EndRowHeadingMove(destination, cancel);
    if (m_mouse.operationValid && !cancel) {
        if (destination == origin)
            return;
        // A release off every column, or a press on a column's edge, has nothing to move.
        if (mp_oRowHeadingAt(origin) && mp_oRowHeadingAt(destination)) {
            mp_MoveRowHeadingWithCells(origin, destination);
            mp_SetSelectedRowHeadingIndexRaw(destination);
            emit CompleteRowHeadingMove();
        }
    }
    mp_SetCursor(PointerShape::Arrow);
    emit RowHeadingMouseUp(SelectedRowHeadingIndex(), float(X), float(Y), m_mouse.button);
    if (cancel)
        CancelUIOperations();
}

void TavoraChartCtl::mp_MoveRowHeadingWithCells(long origin, long destination)
{
    RowHeadings()->MoveRowHeading(origin, destination);
    const auto &rows = Rows();
    const long last = std::max(origin, destination);
    for (long p = 1; p <= rows->mp_oEngine().m_lCount(); ++p) {
        const auto row = rows->mp_oAt(p);
        // Rows read from a file hold no cells until the host gives them values again.
        if (row->mp_lRowValueCount() >= last)
            row->m_lCopyAndMoveItems(origin, destination);
    }
}

// One step per pointer movement beyond either side of the fixed column.
void TavoraChartCtl::mp_DynamicRowHeadingMove(double X)
{
    const auto value = headingAutoScrollValue(X, mt_LeftMargin(), mt_BeforeFixedColumnPosition(),
                                              m_vsbHorizontal1->value(),
                                              m_vsbHorizontal1->maximum());
    if (!value)
        return;
    if (*value == m_vsbHorizontal1->value()) {
        // The bar's change handling does not run for an unchanged value; repaint all the same.
        m_redrawScope = RedrawScopeFixedColumn;
        mp_Paint();
        return;
    }
    m_vsbHorizontal1->setValue(*value);
}

void TavoraChartCtl::mp_DragRowHeadingWidth(DragMode mode, double X, double Y)
{
    Q_UNUSED(Y);
    const long division = m_hitTester.HeadingDivision();
    bool cancel = false;
    switch (mode) {
    case DragMode::Press:
        emit BeginRowHeadingSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        m_mouse.operation = MouseOperation::HeadingWidth;
        return;
    case DragMode::Drag:
        mp_oGraphics().EraseReversibleFrames();
        emit RowHeadingSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        // A 2-pixel band over the whole height.
        mp_DrawMovingReversibleFrame(roundToLong(X), 0, roundToLong(X) + 2, height(), FCT_NORMAL);
        return;
    case DragMode::Release:
        mp_oGraphics().EraseReversibleFrames();
        emit EndRowHeadingSize(division, cancel);
        if (cancel)
            return CancelUIOperations();
        mp_HeadingWidthRelease(division, X);
        return;
    }
}

void TavoraChartCtl::mp_HeadingWidthRelease(long division, double X)
{
    // A heading the host removed meanwhile has nothing left to size.
    const auto heading = mp_oRowHeadingAt(division);
    if (!heading)
        return;
    HeadingWidthDrag drag;
    drag.x = X;
    drag.border = mp_lBorderWidth();
    drag.fixedColumnWidth = FixedColumnWidth();
    drag.headingRight = heading->Right();
    drag.headingWidth = heading->Width();
    drag.minHeadingWidth = MinRowHeadingWidth();
    drag.otherHeadingsWidth = RowHeadings()->mp_lTotalWidth() - heading->Width();
    const HeadingWidthResult result = draggedHeadingWidth(drag);
    heading->setWidth(result.headingWidth);
    mp_ApplyFixedColumnFit(result.fixedColumn);
    emit CompleteRowHeadingSize(division);
}

// The fixed column as a drag left it, already fitted to the headings. Stored directly: the
// release ending repaints once for the whole operation.
void TavoraChartCtl::mp_ApplyFixedColumnFit(const FixedColumnFit &fit)
{
    if (fit.resetScroll)
        mp_ResetFixedColumnScroll();
    if (fit.fixedColumnWidth == FixedColumnWidth())
        return;
    mp_SetFixedColumnWidthRaw(fit.fixedColumnWidth);
    mp_NotifyChanged(propertyEntry(PropertyId::FixedColumnWidth).name);
}
