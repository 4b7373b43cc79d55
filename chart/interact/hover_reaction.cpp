/*
 * Turns a pointer hit into a hover reaction by switching over the hit test and checking the
 * control's permission switches. A refused permission mostly yields cleared(), whose clears flag
 * makes mp_MouseMoveIdle drop the target and the reported position. The selected item and the
 * client area need several checks, so each goes through its own helper.
 */
#include "interact/hover_reaction.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"

namespace {

// Keeps the reported position and sets the target and pointer as given.
HoverReaction offer(HoverTarget target, PointerShape pointer)
{
    return {target, pointer, false, false};
}

// No target, the arrow and clears set, so the idle pointer runs mp_ClearHover.
HoverReaction cleared()
{
    return {HoverTarget::None, PointerShape::Arrow, true, false};
}

// The part of the selected item under the pointer decides between moving, stretching either
// end, or only selecting it again.
HoverReaction selectedItemReaction(const TavoraChartCtl &control, long part)
{
    const long index = control.SelectedGanttItemIndex();
    const clsGanttItems &items = *control.GanttItems();
    // Item indices run from 1 to the collection's count. An index outside that range, 0 for
    // instance, or a control without editing, only offers selecting.
    if (!control.AllowEdit() || index < 1 || index > items.mp_oEngine().m_lCount())
        return offer(HoverTarget::ItemSelect, PointerShape::Arrow);
    const auto item = items.mp_oAt(index);
    // Each part is offered only when the item allows it; a refused part falls through to plain
    // selection.
    if (part == GMT_STRETCHRIGHT && item->AllowStretchRight())
        return offer(HoverTarget::ItemStretchRight, PointerShape::StretchItem);
    if (part == GMT_STRETCHLEFT && item->AllowStretchLeft())
        return offer(HoverTarget::ItemStretchLeft, PointerShape::StretchItem);
    if (part == GMT_MOVE && item->AllowedMovement() != MT_MOVEMENTDISABLED)
        return offer(HoverTarget::ItemMove, PointerShape::MoveItem);
    return offer(HoverTarget::ItemSelect, PointerShape::Arrow);
}

HoverReaction clientAreaReaction(const TavoraChartCtl &control)
{
    if (!control.AllowAdd())
        return offer(HoverTarget::ClientAreaNoAdd, PointerShape::Arrow);
    // The milestone flag leaves the pointer to mp_HoverMilestoneCheck, which looks at the row and
    // date under it.
    if (control.AddMode() == AT_MILESTONEADD)
        return {HoverTarget::MilestoneAdd, PointerShape::AddItem, false, true};
    return offer(HoverTarget::ItemAdd, PointerShape::AddItem);
}

} // namespace

HoverReaction hoverReactionOf(const TavoraChartCtl &control, const PointerHit &hit)
{
    switch (hit.test) {
    case HitTest::FixedColumnDivider:
        return control.AllowFixedColumnSize()
                   ? offer(HoverTarget::FixedColumnDivider, PointerShape::SizeDivider)
                   : cleared();
    case HitTest::EmptyArea:
        return cleared();
    case HitTest::TimeLine:
        // Both timeline targets keep the arrow; only what a press starts differs.
        return offer(control.AllowTimeLineScroll() ? HoverTarget::TimeLineScroll
                                                   : HoverTarget::TimeLineFixed,
                     PointerShape::Arrow);
    case HitTest::HeadingDivision:
        return control.AllowRowHeadingSize()
                   ? offer(HoverTarget::HeadingDivision, PointerShape::SizeHeading)
                   : cleared();
    case HitTest::SelectedHeading:
        return control.AllowRowHeadingSwap()
                   ? offer(HoverTarget::SelectedHeading, PointerShape::Arrow)
                   : cleared();
    case HitTest::Heading:
        return offer(HoverTarget::Heading, PointerShape::Arrow);
    case HitTest::RowDivision:
        // Rows that may not be sized leave the position reported.
        return control.AllowRowSize() ? offer(HoverTarget::RowDivision, PointerShape::SizeRow)
                                      : offer(HoverTarget::None, PointerShape::Arrow);
    case HitTest::SelectedRow:
        return control.AllowRowSwap() ? offer(HoverTarget::SelectedRow, PointerShape::Arrow)
                                      : cleared();
    case HitTest::Row:
        return offer(HoverTarget::Row, PointerShape::Arrow);
    case HitTest::SelectedItem:
        return selectedItemReaction(control, hit.selectedItemPart);
    case HitTest::Item:
        // An unselected item can only be selected; moving and stretching need the selected item.
        return offer(HoverTarget::ItemSelect, PointerShape::Arrow);
    case HitTest::ClientArea:
        return clientAreaReaction(control);
    case HitTest::None:
        break;
    }
    // HitTest::None ends here, and its default reaction has target None and does not clear.
    return {};
}
