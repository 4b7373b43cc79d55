/*
 * Classifies a pointer position into one HitTest region by running twelve tests in a fixed order;
 * the first that succeeds wins, so earlier regions shadow later ones where they overlap.
 * mp_oClassify takes one FrameLayout snapshot and ChainScope flags the run, so every test reuses
 * it, while a test called alone fetches a fresh layout. Tests that find something record its index
 * in the tester's members for the press handling to read. Items are searched only within the row
 * under the pointer, and both item tests skip disabled layers.
 */
#include "interact/hit_test.h"

#include "control/tavora_chart_ctl.h"
#include "interact/event_types.h"
#include "interact/mouse_types.h"
#include "layout/frame_layout.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/rows.h"

#include <algorithm>
#include <array>

namespace {

// Widths of the grab zones left of (or below) an edge, the edge pixel not counted.
constexpr double DividerZone = 6;
// Heading edges grab the edge pixel and three left of it, e.g. X 117 to 120 for right 120; row
// divisions grab Y from bottom to bottom+5.
constexpr double HeadingDivisionZone = 3;
constexpr double RowDivisionZone = 5;
constexpr double ItemEdgeZone = 2;

bool contains(long left, long top, long right, long bottom, double X, double Y)
{
    // All four bounds are inclusive, so a point on an edge pixel counts as inside.
    return double(left) <= X && X <= double(right) && double(top) <= Y && Y <= double(bottom);
}

bool containsTrimmed(const ObjectGeometry &g, double X, double Y)
{
    return contains(g.leftTrim, g.top, g.rightTrim, g.bottom, X, Y);
}

// A heading spans the heading area from its left edge to its right edge.
bool headingContains(const FrameLayout &layout, long index, double X, double Y)
{
    // The index is 1-based, and callers keep it within 1..headings.size(), since the vector lookup
    // is unchecked.
    const HeadingPlacement &h = layout.headings[std::size_t(index - 1)];
    return contains(h.left, layout.areas.border, h.right, layout.areas.headingBottom, X, Y);
}

// A row spans the fixed column from the left margin.
bool rowContains(const FrameLayout &layout, const PlacedRow &row, double X, double Y)
{
    // Only the vertical span comes from the row; horizontally every row covers border to
    // fixedColumnRight.
    return contains(layout.areas.border, row.top, layout.areas.fixedColumnRight, row.bottom, X, Y);
}

// Marks the chain as running, so that its tests share the layout taken at its start.
class ChainScope
{
public:
    // The flag stays set for the scope's lifetime and the destructor clears it, so the early
    // return from the chain loop also ends the shared-layout period.
    explicit ChainScope(bool &running) : m_running(running) { m_running = true; }
    ~ChainScope() { m_running = false; }
    ChainScope(const ChainScope &) = delete;
    ChainScope &operator=(const ChainScope &) = delete;

private:
    bool &m_running;
};

} // namespace

PointerHit clsHitTester::mp_oClassify(double X, double Y)
{
    using Test = bool (*)(clsHitTester &, double, double);
    struct Step {
        HitTest region;
        Test test;
    };
    // The table is built once as a function-local static, since captureless lambdas convert to
    // plain function pointers. Its order sets priority: selected heading, row and item precede
    // their plain kinds.
    static const std::array<Step, 12> chain{{
        {HitTest::FixedColumnDivider,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverFixedColumnDivider(x, y); }},
        {HitTest::EmptyArea,
         [](clsHitTester &t, double, double y) { return t.mp_bOverEmptyArea(y); }},
        {HitTest::TimeLine,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverTimeLine(x, y); }},
        {HitTest::HeadingDivision,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverRowHeadingDivision(x, y); }},
        {HitTest::SelectedHeading,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverSelectedRowHeading(x, y); }},
        {HitTest::Heading,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverRowHeading(x, y); }},
        {HitTest::RowDivision,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverRowDivision(x, y); }},
        {HitTest::SelectedRow,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverSelectedRow(x, y); }},
        {HitTest::Row, [](clsHitTester &t, double x, double y) { return t.mp_bOverRow(x, y); }},
        {HitTest::SelectedItem,
         [](clsHitTester &t, double x, double y) {
             // The part is stored in the member so the loop can return it; the test itself yields
             // only a bool.
             t.m_selectedItemPart = t.mp_iOverSelectedGanttItem(x, y);
             return t.m_selectedItemPart != -1;
         }},
        {HitTest::Item,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverGanttItem(x, y); }},
        {HitTest::ClientArea,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverClientArea(x, y); }},
    }};
    // One layout for the whole chain.
    m_layout = m_control.mp_oFrameLayout();
    // The layout is already fetched when the flag is raised, so layout() never refetches inside
    // the chain.
    const ChainScope scope(m_chainRunning);
    for (const Step &step : chain) {
        if (step.test(*this, X, Y))
            return {step.region, step.region == HitTest::SelectedItem ? m_selectedItemPart : -1};
    }
    return {};
}

const FrameLayout &clsHitTester::layout() const
{
    // Outside a chain each call refreshes the cached snapshot; the member is mutable so const
    // tests can do this.
    if (!m_chainRunning)
        m_layout = m_control.mp_oFrameLayout();
    return *m_layout;
}

bool clsHitTester::mp_bOverFixedColumnDivider(double X, double Y) const
{
    const FrameLayout &frame = layout();
    const double divider = double(frame.areas.timeLineAreaLeft);
    // This needs at least one heading. With the divider at 300 it grabs X 294 to 300, and only for
    // Y below mp_lScaleHeight.
    return !frame.headings.empty() && divider - DividerZone <= X && X <= divider
           && Y < double(m_control.mp_lScaleHeight());
}

bool clsHitTester::mp_bOverEmptyArea(double Y) const
{
    // Tested second, so anywhere below the last row's bottom shadows every later region, the
    // client area included.
    return Y > double(layout().rowsBottom);
}

bool clsHitTester::mp_bOverTimeLine(double X, double Y) const
{
    const ControlAreas &areas = layout().areas;
    return double(areas.timeLineLeft) <= X && X <= double(areas.timeLineRight)
           && double(areas.border) <= Y && Y <= double(areas.headingBottom);
}

// Hidden headings keep their edges: a heading scrolled out of the fixed column can still be
// widened back.
bool clsHitTester::mp_bOverRowHeadingDivision(double X, double Y)
{
    const FrameLayout &frame = layout();
    if (Y > double(frame.areas.headingBottom) || X > double(frame.areas.fixedColumnRight))
        return false;
    for (std::size_t p = 0; p < frame.headings.size(); ++p) {
        const double right = double(frame.headings[p].right);
        if (right - HeadingDivisionZone <= X && X <= right) {
            // Converts the 0-based vector position to a 1-based index; on a miss the previous
            // value stays.
            m_headingDivision = long(p) + 1;
            return true;
        }
    }
    return false;
}

bool clsHitTester::mp_bOverSelectedRowHeading(double X, double Y) const
{
    const FrameLayout &frame = layout();
    const long selected = m_control.SelectedRowHeadingIndex();
    // A selection of 0 or beyond the laid-out headings never matches; visibility is not checked
    // here.
    return selected >= 1 && selected <= long(frame.headings.size())
           && headingContains(frame, selected, X, Y);
}

bool clsHitTester::mp_bOverRowHeading(double X, double Y)
{
    // Reset first, so a miss reports 0.
    m_headingUnderPointer = 0;
    const FrameLayout &frame = layout();
    if (Y > double(frame.areas.headingBottom) || X > double(frame.areas.fixedColumnRight))
        return false;
    for (long p = 1; p <= long(frame.headings.size()); ++p) {
        if (frame.headings[std::size_t(p - 1)].visible && headingContains(frame, p, X, Y)) {
            m_headingUnderPointer = p;
            return true;
        }
    }
    return false;
}

// Only the rows on screen have a bottom edge the pointer can reach.
bool clsHitTester::mp_bOverRowDivision(double X, double Y)
{
    const FrameLayout &frame = layout();
    if (frame.rows.empty() || X > double(frame.areas.fixedColumnRight))
        return false;
    for (const PlacedRow &row : frame.rows) {
        const double bottom = double(row.bottom);
        // Rows are checked in the layout's order, and the first band containing Y wins, e.g.
        // bottom 200 matches Y 200 to 205.
        if (bottom <= Y && Y <= bottom + RowDivisionZone) {
            m_rowDivision = row.index;
            return true;
        }
    }
    return false;
}

bool clsHitTester::mp_bOverSelectedRow(double X, double Y) const
{
    const FrameLayout &frame = layout();
    const long selected = m_control.SelectedRowIndex();
    const PlacedRow *placed = frame.row(selected);
    if (!placed || !rowContains(frame, *placed, X, Y))
        return false;
    // A merged row matches anywhere in it; otherwise only the cell under the selected value's
    // heading does.
    return m_control.Rows()->mp_oAt(selected)->MergeRowValues()
           || frame.headingAt(X) == m_control.SelectedRowValueIndex();
}

// Rows off screen are never placed, so only the rows on screen are looked at.
bool clsHitTester::mp_bOverRow(double X, double Y)
{
    // Both are reset so a miss reports 0; a merged row leaves the cell at 0 even on a hit.
    m_rowUnderPointer = 0;
    m_cellUnderPointer = 0;
    const FrameLayout &frame = layout();
    if (Y <= double(frame.areas.headingBottom) || X > double(frame.areas.timeLineLeft))
        return false;
    const PlacedRow *row = frame.rowAt(Y);
    if (!row || !rowContains(frame, *row, X, Y))
        return false;
    m_rowUnderPointer = row->index;
    if (!m_control.Rows()->mp_oAt(row->index)->MergeRowValues())
        m_cellUnderPointer = frame.headingAt(X);
    return true;
}

long clsHitTester::mp_iOverSelectedGanttItem(double X, double Y) const
{
    const FrameLayout &frame = layout();
    if (X < double(frame.areas.timeLineLeft) || X > double(frame.areas.timeLineRight))
        return -1;
    const long selected = m_control.SelectedGanttItemIndex();
    const clsGanttItems &items = *m_control.GanttItems();
    // This also rejects no selection (0) and an index beyond the collection, which guards mp_oAt
    // below.
    if (m_itemUnderPointer == 0 || selected == 0 || selected != m_itemUnderPointer
        || selected > items.mp_oEngine().m_lCount())
        return -1;
    // The selected item where the frame placed it: among the items of its own row, which an item
    // placed with offsets may leave.
    const auto item = items.mp_oAt(selected);
    const PlacedRow *row =
        frame.row(m_control.Rows()->mp_oEngine().m_lFindIndexByKey(item->RowKey()));
    if (!row)
        return -1;
    const auto rowItems = frame.itemsOf(*row);
    const auto placed = std::find_if(rowItems.begin(), rowItems.end(),
                                     [selected](const PlacedItem &p) { return p.index == selected; });
    if (placed == rowItems.end())
        return -1;
    const ObjectGeometry &g = placed->geometry;
    if (!containsTrimmed(g, X, Y) || !mp_bIsLayerEnabled(item->LayerIndex()))
        return -1;
    // An edge outside the time area cannot be grabbed: the body moves instead.
    if (double(g.left) <= X && X <= double(g.left) + ItemEdgeZone)
        return g.leftTrim == g.left ? GMT_STRETCHLEFT : GMT_MOVE;
    if (double(g.right) - ItemEdgeZone <= X && X <= double(g.right))
        return g.rightTrim == g.right ? GMT_STRETCHRIGHT : GMT_MOVE;
    return GMT_MOVE;
}

bool clsHitTester::mp_bOverGanttItem(double X, double Y)
{
    // A miss stores 0, which makes the selected-item test fail at the next classification.
    m_itemUnderPointer = mp_lItemAt(X, Y);
    return m_itemUnderPointer != 0;
}

// The items of the row under the pointer in the row's order; an item lies within its row.
// Items are read in place: a pointer movement may pass thousands of them.
long clsHitTester::mp_lItemAt(double X, double Y)
{
    const FrameLayout &frame = layout();
    const PlacedRow *row = frame.rowAt(Y);
    if (!row)
        return 0;
    const clsCollectionBase &engine = m_control.GanttItems()->mp_oEngine();
    for (const PlacedItem &placed : frame.itemsOf(*row)) {
        if (!placed.geometry.visible || !containsTrimmed(placed.geometry, X, Y))
            continue;
        const auto &item =
            static_cast<const clsGanttItem &>(*engine.m_oReturnArrayElement(placed.index));
        // An item on a disabled layer does not stop the search; a later item in the row's order
        // may still match.
        if (mp_bIsLayerEnabled(item.LayerIndex()))
            return placed.index;
    }
    return 0;
}

bool clsHitTester::mp_bOverClientArea(double X, double Y) const
{
    const ControlAreas &areas = layout().areas;
    // This is the last test and has no lower bound, since the space below the rows was claimed
    // earlier.
    return double(areas.timeLineLeft) <= X && X <= double(areas.timeLineRight)
           && Y >= double(areas.clientTop);
}

bool clsHitTester::mp_bIsLayerEnabled(const QString &layerKey) const
{
    if (m_control.EnableObjects() == EO_ALLLAYERS)
        return true;
    const clsCollectionBase &layers = m_control.Layers()->mp_oEngine();
    // Compares the indices both names resolve to through the same lookup, not the strings
    // themselves.
    return layers.m_lReturnIndex(layerKey, true)
           == layers.m_lReturnIndex(m_control.CurrentLayer(), true);
}
