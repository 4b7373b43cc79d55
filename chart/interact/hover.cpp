#include "control/tavora_chart_ctl.h"

#include "model/gantt_items.h"
#include "model/rows.h"

// The idle pointer: what lies under it becomes the hover target, which decides the pointer
// shape, the tool tip, the mouse-move event raised to the host and what a press starts.

void TavoraChartCtl::mp_MouseMoveIdle(double X, double Y)
{
    const auto x = float(X);
    const auto y = float(Y);
    // Outside the rows of the time area the pointer has no position to report.
    if (X <= double(mt_AfterFixedColumnPosition()) || Y <= double(mt_TopClientArea())
        || Y >= double(mt_RowsBottom()) || X >= double(mt_RightMargin()))
        mp_TPClearCursorPosition();

    const PointerHit hit = m_hitTester.mp_oClassify(X, Y);
    const clsHitTester &found = m_hitTester;
    switch (hit.test) {
    case HitTest::FixedColumnDivider:
        mp_TPHide();
        if (!AllowFixedColumnSize())
            return mp_ClearHover();
        m_mouse.hoverTarget = HoverTarget::FixedColumnDivider;
        return mp_SetCursor(PointerShape::SizeDivider);
    case HitTest::EmptyArea:
        emit EmptyAreaMouseMove(x, y);
        return mp_ClearHover();
    case HitTest::TimeLine:
        mp_TPHide();
        emit TimeLineMouseMove(mp_dtDateAt(X), x, y);
        m_mouse.hoverTarget =
            AllowTimeLineScroll() ? HoverTarget::TimeLineScroll : HoverTarget::TimeLineFixed;
        return mp_SetCursor(PointerShape::Arrow);
    case HitTest::HeadingDivision:
        emit RowHeadingMouseMove(found.HeadingDivision(), x, y);
        if (!AllowRowHeadingSize())
            return mp_ClearHover();
        m_mouse.hoverTarget = HoverTarget::HeadingDivision;
        mp_TPHide();
        return mp_SetCursor(PointerShape::SizeHeading);
    case HitTest::SelectedHeading:
        emit RowHeadingMouseMove(SelectedRowHeadingIndex(), x, y);
        if (!AllowRowHeadingSwap())
            return mp_ClearHover();
        m_mouse.hoverTarget = HoverTarget::SelectedHeading;
        return mp_SetCursor(PointerShape::Arrow);
    case HitTest::Heading:
        mp_TPHide();
        emit RowHeadingMouseMove(found.HeadingUnderPointer(), x, y);
        m_mouse.hoverTarget = HoverTarget::Heading;
        return mp_SetCursor(PointerShape::Arrow);
    case HitTest::RowDivision:
        if (!AllowRowSize()) {
            m_mouse.hoverTarget = HoverTarget::None;
            return mp_SetCursor(PointerShape::Arrow);
        }
        m_mouse.hoverTarget = HoverTarget::RowDivision;
        mp_TPHide();
        return mp_SetCursor(PointerShape::SizeRow);
    case HitTest::SelectedRow: {
        const auto row = mp_oRowAt(SelectedRowIndex());
        if (row && row->MergeRowValues())
            emit RowMouseMove(SelectedRowIndex(), x, y);
        else
            emit RowValueMouseMove(SelectedRowIndex(), SelectedRowValueIndex(), x, y);
        if (!AllowRowSwap())
            return mp_ClearHover();
        m_mouse.hoverTarget = HoverTarget::SelectedRow;
        return mp_SetCursor(PointerShape::Arrow);
    }
    case HitTest::Row: {
        mp_TPHide();
        const auto row = mp_oRowAt(found.RowUnderPointer());
        if (row && row->MergeRowValues())
            emit RowMouseMove(found.RowUnderPointer(), x, y);
        else
            emit RowValueMouseMove(found.RowUnderPointer(), found.CellUnderPointer(), x, y);
        m_mouse.hoverTarget = HoverTarget::Row;
        return mp_SetCursor(PointerShape::Arrow);
    }
    case HitTest::SelectedItem:
        return mp_HoverOverSelectedItem(hit.selectedItemPart, X, Y);
    case HitTest::Item:
        mp_TPHoveringOverGanttItem(x, y, found.ItemUnderPointer());
        emit GanttItemMouseMove(found.ItemUnderPointer(), x, y);
        m_mouse.hoverTarget = HoverTarget::ItemSelect;
        return mp_SetCursor(PointerShape::Arrow);
    case HitTest::ClientArea:
        return mp_HoverOverClientArea(X, Y);
    case HitTest::None:
        // Nothing matched (the heading area right of the last heading, for instance): the
        // hover target of the previous position stays.
        return;
    }
}

// The part of the selected item under the pointer decides between moving, stretching either
// end, or only selecting it again.
void TavoraChartCtl::mp_HoverOverSelectedItem(long part, double X, double Y)
{
    const long index = SelectedGanttItemIndex();
    mp_TPHoveringOverGanttItem(float(X), float(Y), index);
    emit GanttItemMouseMove(index, float(X), float(Y));
    const auto item = mp_oSelectedItem();
    if (!AllowEdit() || !item) {
        m_mouse.hoverTarget = HoverTarget::ItemSelect;
        return mp_SetCursor(PointerShape::Arrow);
    }
    if (part == GMT_STRETCHRIGHT && item->AllowStretchRight()) {
        m_mouse.hoverTarget = HoverTarget::ItemStretchRight;
        return mp_SetCursor(PointerShape::StretchItem);
    }
    if (part == GMT_STRETCHLEFT && item->AllowStretchLeft()) {
        m_mouse.hoverTarget = HoverTarget::ItemStretchLeft;
        return mp_SetCursor(PointerShape::StretchItem);
    }
    if (part == GMT_MOVE && item->AllowedMovement() != MT_MOVEMENTDISABLED) {
        m_mouse.hoverTarget = HoverTarget::ItemMove;
        return mp_SetCursor(PointerShape::MoveItem);
    }
    m_mouse.hoverTarget = HoverTarget::ItemSelect;
    mp_SetCursor(PointerShape::Arrow);
}

void TavoraChartCtl::mp_HoverOverClientArea(double X, double Y)
{
    mp_TPCanAddOrStretching(float(X), float(Y));
    emit ClientAreaMouseMove(mp_dtDateAt(X), float(X), float(Y));
    if (!AllowAdd()) {
        m_mouse.hoverTarget = HoverTarget::ClientAreaNoAdd;
        return mp_SetCursor(PointerShape::Arrow);
    }
    if (AddMode() == AT_MILESTONEADD) {
        m_mouse.hoverTarget = HoverTarget::MilestoneAdd;
        return mp_HoverMilestoneCheck(X, Y);
    }
    m_mouse.hoverTarget = HoverTarget::ItemAdd;
    mp_SetCursor(PointerShape::AddItem);
}

// A milestone may be placed where the row holds items and no item spans the date. Where it may
// not, the crosshair a previous position showed gives way to the arrow.
void TavoraChartCtl::mp_HoverMilestoneCheck(double X, double Y)
{
    const auto row = mp_oRowAt(mp_lReturnRowIndexByPosition(Y));
    if (!row)
        return;
    const DateTime date = mp_dtDateAt(X);
    const bool allowed = !DetectConflicts()
                         || (row->GanttItemContainer()
                             && !mp_bDetectConflict(date, date, row->Key(), 0, CurrentLayer(),
                                                    OT_MILESTONE));
    mp_SetCursor(allowed ? PointerShape::AddItem : PointerShape::Arrow);
}

void TavoraChartCtl::mp_ClearHover()
{
    m_mouse.hoverTarget = HoverTarget::None;
    mp_TPClearCursorPosition();
    mp_SetCursor(PointerShape::Arrow);
    mp_TPHide();
}
