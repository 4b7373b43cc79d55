/*
 * Computes an item's rectangle. horizontalExtent clamps the x edges to ItemOverhang beyond the
 * time line and trims them to the time-line area. layoutGanttItem then adds either the full row or
 * the style's offset band, and marks the item visible only when it overlaps the range, has a row
 * and its band is shown.
 */
#include "layout/item_layout.h"

#include <algorithm>

namespace {

struct VerticalBand {
    long top = 0;
    long bottom = 0;
    bool shown = false;
};

// The bottom offset counts from the item's own top; an offset band is shown only when its top
// lies strictly inside the row.
VerticalBand verticalBand(long rowTop, long rowBottom, const ItemPlacement &placement)
{
    const long top = rowTop;
    const long bottom = rowBottom - 1;
    if (!placement.offset)
        return {top, bottom, true};
    const long bandTop = top + placement.offsetTop;
    const long bandBottom = bandTop + placement.offsetBottom;
    // Example: a row 10..30 with offsetTop 5 and offsetBottom 8 gives the band 15..23, which is
    // shown because 10 < 15 < 29.
    return {bandTop, bandBottom, top < bandTop && bandTop < bottom};
}

} // namespace

ObjectGeometry horizontalExtent(long startX, long endX, long timeLineAreaLeft, long rightMargin)
{
    ObjectGeometry g;
    g.left = std::max(startX, -ItemOverhang);
    g.right = std::min(endX, rightMargin + ItemOverhang);
    g.leftTrim = std::max(g.left, timeLineAreaLeft);
    g.rightTrim = std::min(g.right, rightMargin);
    return g;
}

ObjectGeometry layoutGanttItem(const ItemLayoutInputs &in)
{
    ObjectGeometry g = horizontalExtent(in.startX, in.endX, in.timeLineAreaLeft, in.rightMargin);
    const bool overlaps = in.endDate >= in.timeLineStart && in.startDate <= in.timeLineEnd;
    if (!overlaps || !in.rowTop)
        return g;
    const VerticalBand band = verticalBand(*in.rowTop, in.rowBottom, in.placement);
    if (!band.shown)
        return g;
    g.top = band.top;
    g.bottom = band.bottom;
    // An item whose clamped end lies left of its start stays invisible.
    g.visible = g.right >= g.left;
    return g;
}
