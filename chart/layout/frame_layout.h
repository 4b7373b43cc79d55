#pragma once

#include "model/chart_types.h"
#include "model/object_geometry.h"
#include "layout/geometry.h"
#include "layout/row_layout.h"

#include <QtGlobal>

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

class clsChartModel;
class clsPlacedAxis;

// Where one frame puts things, as a value: the areas, the time-line range, the rows on the
// surface with their Gantt items, and the row headings. Computing it writes nothing into the
// model, so the pointer can lay out a frame of its own when the model, the properties or the
// size changed since the last paint, and a printed page lays out the rows of its band only.

struct PlacedItem {
    long index = 0; // 1-based position in the Gantt items
    ObjectGeometry geometry;
    bool unknownLayer = false; // its layer name finds no layer: placed as on a shown one
};

struct PlacedRow {
    long index = 0; // 1-based position in the rows
    long top = 0;
    long bottom = 0;
    // The row's items in FrameLayout::items: [firstItem, endItem).
    std::size_t firstItem = 0;
    std::size_t endItem = 0;
};

// The state of the control and the model a frame was laid out in, as the control holds it once
// the frame is done: while it stays the same, so does the layout (the properties tell their
// changes themselves).
struct FrameLayoutKey {
    long surfaceWidth = 0;
    long surfaceHeight = 0;
    long firstVisibleRow = 0;
    DateTime timeLineStart = 0;
    long headingsOffset = 0;
    quint64 modelStamp = 0;
    friend bool operator==(const FrameLayoutKey &, const FrameLayoutKey &) = default;
};

struct FrameLayout {
    FrameLayoutKey key; // filled in by the control
    ControlAreas areas;
    DateTime timeLineStart = 0;
    DateTime timeLineEnd = 0;
    // The rows on the surface, from the first visible one down to the first that reaches the
    // surface's bottom; the client top without rows.
    long firstVisibleRow = 0;
    long lastVisibleRow = 0;
    long rowsBottom = 0;
    // The rows placed, top to bottom: all rows on the surface, or on a printed page the rows
    // that show in its band.
    std::vector<PlacedRow> rows;
    // The items of the placed rows that overlap the range, row by row, each row's in the order
    // the row's item index gives; items on hidden layers are left out.
    std::vector<PlacedItem> items;
    // Every row heading, in order.
    std::vector<HeadingPlacement> headings;

    // The placed row at y; null between rows and outside them.
    [[nodiscard]] const PlacedRow *rowAt(double y) const;
    // The placed row at a 1-based position; null when it is not placed.
    [[nodiscard]] const PlacedRow *row(long index) const;
    [[nodiscard]] std::span<const PlacedItem> itemsOf(const PlacedRow &row) const
    {
        return std::span<const PlacedItem>(items).subspan(row.firstItem,
                                                          row.endItem - row.firstItem);
    }
    // The heading column strictly between a heading's left and right edges at x, or -1.
    [[nodiscard]] long headingAt(double x) const;
};

struct FrameLayoutInputs {
    ControlAreas areas;
    long surfaceHeight = 0;
    long firstVisibleRow = 0; // brought into the rows
    long headingsOffset = 0;  // the fixed column's horizontal scroll
    DateTime timeLineStart = 0;
    DateTime timeLineEnd = 0;
    // The rows are placed only where they show between these two y, both included.
    long bandTop = std::numeric_limits<long>::min();
    long bandBottom = std::numeric_limits<long>::max();
};

// The layout of a frame. The model's row index of the items may be brought up to date; nothing
// else in it changes.
[[nodiscard]] FrameLayout layoutFrame(const FrameLayoutInputs &in, const clsPlacedAxis &axis,
                                      const clsChartModel &model);
