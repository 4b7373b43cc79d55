/*
 * Places the rows and row headings of one frame. layoutRows walks down from the first visible row,
 * leaving one pixel between rows, and keeps the rows that meet the band. parkedRow and
 * layoutRowHeadings are plain arithmetic that stands apart from it.
 */
#include "layout/row_layout.h"

#include <algorithm>

namespace {

// Parked rows keep their height this far outside the visible area.
constexpr long ParkingDistance = 200;

} // namespace

RowLayout layoutRows(long rowCount, long firstVisibleRow, long clientTop, long surfaceHeight,
                     const std::function<long(long)> &heightOf, const RowBand &band)
{
    RowLayout layout;
    layout.rowsBottom = clientTop;
    if (rowCount <= 0)
        return layout;

    layout.firstVisibleRow = std::clamp(firstVisibleRow, 1L, rowCount);
    long top = clientTop;
    for (long index = layout.firstVisibleRow; index <= rowCount; ++index) {
        // Example: a client top of 40 and heights of 20 and 20 give rows 40..60 and 61..81, and
        // the next row would start at 82.
        const long bottom = top + heightOf(index);
        if (top <= band.bottom && std::max(bottom, top + band.reach) >= band.top)
            layout.visibleRows.push_back({index, top, bottom});
        // lastVisibleRow and rowsBottom follow every row on the surface, including those outside
        // the band, so a printed page keeps the screen's row range.
        layout.lastVisibleRow = index;
        layout.rowsBottom = bottom;
        if (bottom >= surfaceHeight)
            break;
        top = bottom + 1;
    }
    return layout;
}

ParkedRow parkedRow(bool beforeView, long height, long clientBottom)
{
    const long top = beforeView ? -ParkingDistance : clientBottom + ParkingDistance;
    return {top, top + height};
}

std::vector<HeadingPlacement> layoutRowHeadings(const std::vector<long> &widths, long leftMargin,
                                                long fixedColumnRight, long horizontalOffset)
{
    std::vector<HeadingPlacement> placements;
    placements.reserve(widths.size());
    long x = leftMargin - horizontalOffset;
    for (const long width : widths) {
        HeadingPlacement p{x, x + width, 0, 0, true};
        // x moves on by each width before the visibility check, so the headings after one that is
        // reset to zero keep their own positions.
        x += width;
        if (p.right < leftMargin || p.left > fixedColumnRight)
            p = {};
        p.leftTrim = std::max(p.left, leftMargin);
        p.rightTrim = std::min(p.right, fixedColumnRight);
        placements.push_back(p);
    }
    return placements;
}
