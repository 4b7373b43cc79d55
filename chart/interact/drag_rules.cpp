/*
 * Pure arithmetic behind drag releases and paging: each function clamps a pointer position or
 * scroll value into its allowed range and rounds with roundToLong. None reads widget state, so
 * callers pass in every width and limit.
 */
#include "interact/drag_rules.h"

#include "model/numeric_text.h"

namespace {
// Room the divider keeps from either edge of the control.
constexpr long DividerEdgeRoom = 10;
// Pixels the fixed column scrolls per pointer movement during a heading drag.
constexpr int HeadingScrollStep = 20;
} // namespace

long draggedRowHeight(long height, long originY, double y, long minRowHeight)
{
    // Example: height 20 pressed at originY 100 and released at 112.4 gives 32.4, rounded to 32;
    // below minRowHeight the minimum is returned as it is.
    const double dragged = double(height) + (y - double(originY));
    return dragged >= double(minRowHeight) ? roundToLong(dragged) : minRowHeight;
}

HeadingWidthResult draggedHeadingWidth(const HeadingWidthDrag &drag)
{
    const double x = drag.x < double(drag.border) ? double(drag.border) : drag.x;
    HeadingWidthResult result;
    result.fixedColumn.fixedColumnWidth = drag.fixedColumnWidth;
    if (double(drag.fixedColumnWidth) < x)
        result.fixedColumn.fixedColumnWidth = roundToLong(x);

    // The width changes by as much as the edge moved: headingRight 150, headingWidth 80 and a
    // release at 170 give 100.
    result.headingWidth = roundToLong(x - double(drag.headingRight) + double(drag.headingWidth));
    if (result.headingWidth < drag.minHeadingWidth)
        result.headingWidth = drag.minHeadingWidth;

    const long total = drag.otherHeadingsWidth + result.headingWidth;
    // Only a column that grew past all headings together is cut back, and only that shrink asks
    // for the scroll reset.
    if (result.fixedColumn.fixedColumnWidth > total)
        result.fixedColumn = {total, true};
    return result;
}

FixedColumnFit draggedDivider(double x, long clientWidth, long headingsWidth)
{
    // Right clamp first, left clamp second: in a control 15 pixels wide x ends at 10, so the left
    // room wins.
    if (x > double(clientWidth - DividerEdgeRoom))
        x = double(clientWidth - DividerEdgeRoom);
    if (x < double(DividerEdgeRoom))
        x = double(DividerEdgeRoom);
    if (x > double(headingsWidth))
        return {headingsWidth, true};
    return {roundToLong(x), false};
}

long timeLineDragUnits(long dragStartX, double x, long pixelFactor)
{
    return roundToLong((double(dragStartX) - x) * double(pixelFactor));
}

int pageDownValue(int value, int largeChange, int maximum)
{
    return value + largeChange > maximum ? maximum : value + largeChange;
}

int pageUpValue(int value, int largeChange)
{
    return value - largeChange < 2 ? 1 : value - largeChange;
}

std::optional<int> headingAutoScrollValue(double x, long leftMargin, long fixedColumnRight,
                                          int value, int maximum)
{
    if (x < double(leftMargin))
        return value <= HeadingScrollStep ? 0 : value - HeadingScrollStep;
    if (x > double(fixedColumnRight))
        return value + HeadingScrollStep >= maximum ? maximum : value + HeadingScrollStep;
    return std::nullopt;
}
