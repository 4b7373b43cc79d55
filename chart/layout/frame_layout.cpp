/*
 * Builds a FrameLayout from the model. It places the row headings, then the rows through
 * layoutRows, then, for each placed row, the Gantt items that may overlap the range and are not on
 * a hidden layer. Each item's dates, with open ends replaced by the range, go through the placed
 * axis and layoutGanttItem. Every row keeps a half-open slice of one shared items vector.
 */
#include "layout/frame_layout.h"

#include "layout/find_style.h"
#include "layout/placed_axis.h"
#include "model/chart_model.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/numeric_text.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "layout/item_layout.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace {

// Objects are read in place: a printed page passes every row of the chart.
template <typename Object>
const Object &objectAt(const clsCollectionBase &engine, long position)
{
    return static_cast<const Object &>(*engine.m_oReturnArrayElement(position));
}

// Items with an open end follow the visible range, so they always reach it.
bool mayOverlap(const clsGanttItem &item, DateTime start, DateTime end)
{
    // An item with a definite start and end is kept only when its dates meet the range, with the
    // ends included, so an item that ends exactly at the range's start still counts.
    return item.TaskAttributes() != TA_DEFINITESTARTANDEND
           || (item.EndDate() >= start && item.StartDate() <= end);
}

// The layer an item names, found without reporting: a layout asked for by the pointer reports
// nothing. `known` is false when the name finds no layer; the painter reports those as it places
// the item.
struct LayerLookup {
    const clsLayer *layer = nullptr;
    bool known = false;
};

// Works like findStyle, except that a number is a position only when it is written exactly as its
// rounded whole value: "2" finds layer 2, while "2.0" or "02" finds nothing, and so does an empty
// name.
LayerLookup findLayer(const clsLayers &layers, const QString &name)
{
    if (name == QLatin1String("0"))
        return {layers.mp_oBaseLayer().get(), true};
    const clsCollectionBase &engine = layers.mp_oEngine();
    long position = 0;
    if (const auto number = readAsNumber(name)) {
        const long n = roundToLong(*number);
        position = QString::number(n) == name ? n : 0;
    } else if (!name.isEmpty()) {
        position = engine.m_lFindIndexByKey(name);
    }
    // A name that finds no layer gives known false, so the item is still placed but marked
    // unknownLayer.
    if (position < 1 || position > engine.m_lCount())
        return {};
    return {&objectAt<clsLayer>(engine, position), true};
}

bool offsetPlaced(const clsStyle &style)
{
    // A style with cell appearance ignores its offsets, so its items take the row's full height.
    return style.Placement() == PLC_OFFSETPLACEMENT && style.Appearance() != SA_CELL;
}

ItemPlacement placementOf(const clsStyle *style)
{
    // No style for the key means the item fills the whole row.
    if (!style || !offsetPlaced(*style))
        return {};
    return {true, style->OffsetTop(), style->OffsetBottom()};
}

// How far below its row's top an item may reach: an offset band can run past the row's bottom.
long itemReach(const clsStyles &styles)
{
    long reach = 0;
    const auto widen = [&reach](const clsStyle &style) {
        // Example: a style with OffsetTop 10 and OffsetBottom 30 makes the reach 40. With no
        // offset style the reach stays 0, so a row only has to meet the band itself.
        if (offsetPlaced(style))
            reach = std::max(reach, style.OffsetTop() + style.OffsetBottom());
    };
    // The default style is held apart from the collection, so it is checked before the numbered
    // styles.
    if (styles.mp_oDefaultStyle())
        widen(*styles.mp_oDefaultStyle());
    const clsCollectionBase &engine = styles.mp_oEngine();
    for (long p = 1; p <= engine.m_lCount(); ++p)
        widen(objectAt<clsStyle>(engine, p));
    return reach;
}

std::vector<HeadingPlacement> layoutHeadings(const FrameLayoutInputs &in,
                                             const clsRowHeadings &headings)
{
    const clsCollectionBase &engine = headings.mp_oEngine();
    std::vector<long> widths;
    widths.reserve(std::size_t(engine.m_lCount()));
    for (long p = 1; p <= engine.m_lCount(); ++p)
        widths.push_back(objectAt<clsRowHeading>(engine, p).Width());
    return layoutRowHeadings(widths, in.areas.border, in.areas.fixedColumnRight,
                             in.headingsOffset);
}

// An item's dates as the frame places it: open ends follow the visible range.
std::pair<DateTime, DateTime> placedDates(const clsGanttItem &item, DateTime start, DateTime end)
{
    const E_TASKATTRIBUTES open = item.TaskAttributes();
    const bool openStart = open == TA_INDEFINITESTART || open == TA_INDEFINITESTARTANDEND;
    const bool openEnd = open == TA_INDEFINITEEND || open == TA_INDEFINITESTARTANDEND;
    // Example: an item with an indefinite end keeps its own start and takes the range's end, so
    // its bar runs to the right edge of the time line.
    return {openStart ? start : item.StartDate(), openEnd ? end : item.EndDate()};
}

} // namespace

const PlacedRow *FrameLayout::rowAt(double y) const
{
    // The rows lie top to bottom without overlapping.
    const auto above = [](double at, const PlacedRow &r) { return at < double(r.top); };
    // upper_bound finds the first row whose top is below y, so the row before it is the only one
    // that can hold y. With rows 10..30 and 31..50, y = 30.5 picks the first row, lies past its
    // bottom and gives null.
    const auto after = std::upper_bound(rows.begin(), rows.end(), y, above);
    if (after == rows.begin())
        return nullptr;
    const PlacedRow &candidate = *std::prev(after);
    return y <= double(candidate.bottom) ? &candidate : nullptr;
}

const PlacedRow *FrameLayout::row(long index) const
{
    if (rows.empty() || index < rows.front().index || index > rows.back().index)
        return nullptr;
    // The placed rows form one unbroken run of indices, because tops and reaches both grow down
    // the list. A position therefore maps straight to its offset from the first placed row.
    return &rows[std::size_t(index - rows.front().index)];
}

long FrameLayout::headingAt(double x) const
{
    // Edges are excluded, so an x exactly on the line between two headings finds neither. Headings
    // outside the fixed column lie at 0..0 and never match. The result is 1-based.
    for (std::size_t p = 0; p < headings.size(); ++p)
        if (double(headings[p].left) < x && x < double(headings[p].right))
            return long(p) + 1;
    return -1;
}

FrameLayout layoutFrame(const FrameLayoutInputs &in, const clsPlacedAxis &axis,
                        const clsChartModel &model)
{
    FrameLayout layout;
    layout.areas = in.areas;
    layout.timeLineStart = in.timeLineStart;
    layout.timeLineEnd = in.timeLineEnd;
    layout.headings = layoutHeadings(in, *model.RowHeadings());

    const clsCollectionBase &rowEngine = model.Rows()->mp_oEngine();
    RowBand band{in.bandTop, in.bandBottom, 0};
    // The band's top is left at its default for a screen frame, so only a printed band pays for
    // scanning every style to find the reach.
    if (band.top != RowBand{}.top)
        band.reach = itemReach(*model.Styles());
    const RowLayout rows = layoutRows(
        rowEngine.m_lCount(), in.firstVisibleRow, in.areas.clientTop, in.surfaceHeight,
        [&rowEngine](long p) { return objectAt<clsRow>(rowEngine, p).Height(); }, band);
    layout.firstVisibleRow = rows.firstVisibleRow;
    layout.lastVisibleRow = rows.lastVisibleRow;
    layout.rowsBottom = rows.rowsBottom;

    clsGanttItems &items = *model.GanttItems();
    const clsLayers &layers = *model.Layers();
    clsStyles &styles = *model.Styles();
    const clsCollectionBase &itemEngine = items.mp_oEngine();
    layout.rows.reserve(rows.visibleRows.size());
    for (const RowPlacement &placement : rows.visibleRows) {
        // The row's slice starts where the items vector ends now, and endItem is set once this
        // row's items have been appended.
        PlacedRow row{placement.index, placement.top, placement.bottom, layout.items.size(), 0};
        const QString key = objectAt<clsRow>(rowEngine, row.index).Key();
        for (const long p : items.mp_ItemsOnRow(key)) {
            const auto &item = objectAt<clsGanttItem>(itemEngine, p);
            if (!mayOverlap(item, in.timeLineStart, in.timeLineEnd))
                continue;
            const LayerLookup layer = findLayer(layers, item.LayerIndex());
            // A layer that the name does not find is not treated as hidden: the item is still
            // placed.
            if (layer.layer && !layer.layer->Visible())
                continue;
            ItemLayoutInputs placed;
            std::tie(placed.startDate, placed.endDate) =
                placedDates(item, in.timeLineStart, in.timeLineEnd);
            placed.timeLineStart = in.timeLineStart;
            placed.timeLineEnd = in.timeLineEnd;
            placed.startX = axis.x(placed.startDate);
            placed.endX = axis.x(placed.endDate);
            placed.rowTop = row.top;
            placed.rowBottom = row.bottom;
            placed.placement = placementOf(findStyle(styles, item.StyleIndex()).get());
            placed.timeLineAreaLeft = in.areas.timeLineAreaLeft;
            placed.rightMargin = in.areas.rightMargin;
            // The geometry may come back invisible, for example when an offset band falls outside
            // the row, but the item is still recorded in its row's slice.
            layout.items.push_back({p, layoutGanttItem(placed), !layer.known});
        }
        row.endItem = layout.items.size();
        layout.rows.push_back(row);
    }
    return layout;
}
