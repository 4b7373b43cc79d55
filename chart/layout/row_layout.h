#pragma once

#include <functional>
#include <limits>
#include <vector>

// Where rows and row headings lie in a frame. Only the rows on screen are laid out: the loop
// starts at the first visible row and stops at the first row that reaches the bottom of the
// surface.

struct RowPlacement {
    long index = 0; // 1-based position in the rows
    long top = 0;
    long bottom = 0;
};

struct RowLayout {
    long firstVisibleRow = 0;
    long lastVisibleRow = 0;
    long rowsBottom = 0; // bottom of the last visible row, or the client top without rows
    std::vector<RowPlacement> visibleRows; // those placed: all, or those in the band
};

// The y range a frame shows, when it shows less than its surface: a printed page. A row is
// placed when it or what hangs below its top (`reach`: an item placed with offsets may reach
// past its row's bottom) meets the band.
struct RowBand {
    long top = std::numeric_limits<long>::min();
    long bottom = std::numeric_limits<long>::max();
    long reach = 0;
};

// `heightOf` gives the Height of the row at a 1-based position. A first visible row outside
// 1..rowCount is brought back into it. The visible rows run down the surface; of them,
// `visibleRows` holds those that meet the band.
[[nodiscard]] RowLayout layoutRows(long rowCount, long firstVisibleRow, long clientTop,
                                   long surfaceHeight, const std::function<long(long)> &heightOf,
                                   const RowBand &band = {});

// A row outside the view is parked where no pointer reaches it: above the surface when it lies
// before the first visible row, below the client area when it lies after the last one.
struct ParkedRow {
    long top = 0;
    long bottom = 0;
};
[[nodiscard]] ParkedRow parkedRow(bool beforeView, long height, long clientBottom);

struct HeadingPlacement {
    long left = 0;
    long right = 0;
    long leftTrim = 0;
    long rightTrim = 0;
    bool visible = false;
};

// Headings run left to right from the left margin, shifted by the fixed column's horizontal
// offset; a heading that does not overlap the fixed column is invisible and placed at 0. The
// trims clip each heading to the fixed column.
[[nodiscard]] std::vector<HeadingPlacement> layoutRowHeadings(const std::vector<long> &widths,
                                                              long leftMargin,
                                                              long fixedColumnRight,
                                                              long horizontalOffset);
