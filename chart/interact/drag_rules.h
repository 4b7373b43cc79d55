#pragma once

#include <optional>

// What the row, heading, divider and time-line drags compute at their release, and the paging of
// the rows by keyboard: plain arithmetic on pixels and scroll-bar values, kept out of the widget
// so each rule can be checked on its own.

// The height a row gets when its bottom edge, pressed at originY, is released at y. A row never
// becomes lower than minRowHeight.
[[nodiscard]] long draggedRowHeight(long height, long originY, double y, long minRowHeight);

// A heading whose right edge is released at x.
struct HeadingWidthDrag {
    double x = 0;
    long border = 0;              // the release never lies left of the border
    long fixedColumnWidth = 0;
    long headingRight = 0;        // where the heading's right edge was painted
    long headingWidth = 0;
    long minHeadingWidth = 0;
    long otherHeadingsWidth = 0;  // the other headings, hidden ones included
};

// The fixed column after a heading or divider drag; the scroll position goes back to the start
// when the column had to shrink to its headings.
struct FixedColumnFit {
    long fixedColumnWidth = 0;
    bool resetScroll = false;
};

struct HeadingWidthResult {
    long headingWidth = 0;
    FixedColumnFit fixedColumn;
};

// A heading dragged beyond the fixed column widens the column to the release; a column wider
// than all its headings together shrinks to them.
[[nodiscard]] HeadingWidthResult draggedHeadingWidth(const HeadingWidthDrag &drag);

// The divider released at x in a control clientWidth pixels wide: it keeps 10 pixels from either
// edge and never goes beyond the headings' total width.
[[nodiscard]] FixedColumnFit draggedDivider(double x, long clientWidth, long headingsWidth);

// Units of the zoom interval the time line moves when dragged from dragStartX to x at
// pixelFactor units per pixel. The time line does not follow the pointer: dragging to the right
// brings earlier dates into view, so the result is negative.
[[nodiscard]] long timeLineDragUnits(long dragStartX, double x, long pixelFactor);

// The vertical scroll bar's value one page further down or up. Paging up stops at the first row
// (value 1), never at 0.
[[nodiscard]] int pageDownValue(int value, int largeChange, int maximum);
[[nodiscard]] int pageUpValue(int value, int largeChange);

// The fixed column's scroll value after one step of a heading drag at x: the column scrolls by
// 20 pixels while the pointer lies left of leftMargin or right of fixedColumnRight. Nothing
// when the pointer lies over the column.
[[nodiscard]] std::optional<int> headingAutoScrollValue(double x, long leftMargin,
                                                        long fixedColumnRight, int value,
                                                        int maximum);
