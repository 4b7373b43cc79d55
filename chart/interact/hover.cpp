#include "control/tavora_chart_ctl.h"

#include "interact/hover_reaction.h"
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
    // Nothing matched (the heading area right of the last heading, for instance): the hover
    // target of the previous position stays.
    if (hit.test == HitTest::None)
        return;
    const clsHitTester &found = m_hitTester;
    // The events and tool tips of the place; the reaction below sets the target and pointer.
    switch (hit.test) {
    case HitTest::FixedColumnDivider:
        mp_TPHide();
        break;
    case HitTest::EmptyArea:
        emit EmptyAreaMouseMove(x, y);
        break;
    case HitTest::TimeLine:
        mp_TPHide();
        emit TimeLineMouseMove(mp_dtDateAt(X), x, y);
        break;
    case HitTest::HeadingDivision:
        emit RowHeadingMouseMove(found.HeadingDivision(), x, y);
        break;
    case HitTest::SelectedHeading:
        emit RowHeadingMouseMove(SelectedRowHeadingIndex(), x, y);
        break;
    case HitTest::Heading:
        mp_TPHide();
        emit RowHeadingMouseMove(found.HeadingUnderPointer(), x, y);
        break;
    case HitTest::SelectedRow:
        mp_RaiseRowMouseMove(SelectedRowIndex(), SelectedRowValueIndex(), x, y);
        break;
    case HitTest::Row:
        mp_TPHide();
        mp_RaiseRowMouseMove(found.RowUnderPointer(), found.CellUnderPointer(), x, y);
        break;
    case HitTest::SelectedItem:
        mp_TPHoveringOverGanttItem(x, y, SelectedGanttItemIndex());
        emit GanttItemMouseMove(SelectedGanttItemIndex(), x, y);
        break;
    case HitTest::Item:
        mp_TPHoveringOverGanttItem(x, y, found.ItemUnderPointer());
        emit GanttItemMouseMove(found.ItemUnderPointer(), x, y);
        break;
    case HitTest::ClientArea:
        mp_TPCanAddOrStretching(x, y);
        emit ClientAreaMouseMove(mp_dtDateAt(X), x, y);
        break;
    default:
        break;
    }

    const HoverReaction reaction = hoverReactionOf(*this, hit);
    if (reaction.clears)
        return mp_ClearHover();
    m_mouse.hoverTarget = reaction.target;
    // Sizing the row and the heading: the tool tip gives way to the sizing pointer.
    if (reaction.target == HoverTarget::RowDivision
        || reaction.target == HoverTarget::HeadingDivision)
        mp_TPHide();
    if (reaction.milestoneCheck)
        return mp_HoverMilestoneCheck(X, Y);
    mp_SetCursor(reaction.pointer);
}

// A row that merges its values reports the row, any other the cell.
void TavoraChartCtl::mp_RaiseRowMouseMove(long rowIndex, long cell, float x, float y)
{
    const auto row = mp_oRowAt(rowIndex);
    if (row && row->MergeRowValues())
        emit RowMouseMove(rowIndex, x, y);
    else
        emit RowValueMouseMove(rowIndex, cell, x, y);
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
