#include "interact/hit_test.h"

#include "control/tavora_chart_ctl.h"
#include "interact/event_types.h"
#include "interact/mouse_types.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <algorithm>
#include <array>

namespace {

// Widths of the grab zones left of (or below) an edge, the edge pixel not counted.
constexpr double DividerZone = 6;
constexpr double HeadingDivisionZone = 3;
constexpr double RowDivisionZone = 5;
constexpr double ItemEdgeZone = 2;

bool contains(const clsPlacedObject &object, double X, double Y)
{
    return object.Left() <= X && X <= object.Right() && object.Top() <= Y && Y <= object.Bottom();
}

bool containsTrimmed(const clsPlacedObject &object, double X, double Y)
{
    return object.LeftTrim() <= X && X <= object.RightTrim() && object.Top() <= Y
           && Y <= object.Bottom();
}

template <typename Collection>
long countOf(const Collection &collection)
{
    return collection.mp_oEngine().m_lCount();
}

// Marks the chain as running, so that its tests share the areas computed at its start.
class AreasScope
{
public:
    explicit AreasScope(bool &running) : m_running(running) { m_running = true; }
    ~AreasScope() { m_running = false; }
    AreasScope(const AreasScope &) = delete;
    AreasScope &operator=(const AreasScope &) = delete;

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
             t.m_selectedItemPart = t.mp_iOverSelectedGanttItem(x, y);
             return t.m_selectedItemPart != -1;
         }},
        {HitTest::Item,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverGanttItem(x, y); }},
        {HitTest::ClientArea,
         [](clsHitTester &t, double x, double y) { return t.mp_bOverClientArea(x, y); }},
    }};
    // The areas once for the whole chain: they follow from many properties.
    m_areas = m_control.mp_oAreas();
    const AreasScope scope(m_chainRunning);
    for (const Step &step : chain) {
        if (step.test(*this, X, Y))
            return {step.region, step.region == HitTest::SelectedItem ? m_selectedItemPart : -1};
    }
    return {};
}

const ControlAreas &clsHitTester::areas() const
{
    if (!m_chainRunning)
        m_areas = m_control.mp_oAreas();
    return m_areas;
}

bool clsHitTester::mp_bOverFixedColumnDivider(double X, double Y) const
{
    const double divider = double(areas().timeLineAreaLeft);
    return countOf(*m_control.RowHeadings()) > 0 && divider - DividerZone <= X && X <= divider
           && Y < double(m_control.mp_lScaleHeight());
}

bool clsHitTester::mp_bOverEmptyArea(double Y) const
{
    return Y > double(m_control.mt_RowsBottom());
}

bool clsHitTester::mp_bOverTimeLine(double X, double Y) const
{
    return double(areas().timeLineLeft) <= X && X <= double(areas().timeLineRight)
           && double(areas().border) <= Y
           && Y <= double(areas().headingBottom);
}

// Hidden headings keep their edges: a heading scrolled out of the fixed column can still be
// widened back.
bool clsHitTester::mp_bOverRowHeadingDivision(double X, double Y)
{
    if (Y > double(areas().headingBottom)
        || X > double(areas().fixedColumnRight))
        return false;
    const clsRowHeadings &headings = *m_control.RowHeadings();
    for (long p = 1; p <= countOf(headings); ++p) {
        const double right = double(headings.mp_oAt(p)->Right());
        if (right - HeadingDivisionZone <= X && X <= right) {
            m_headingDivision = p;
            return true;
        }
    }
    return false;
}

bool clsHitTester::mp_bOverSelectedRowHeading(double X, double Y) const
{
    const clsRowHeadings &headings = *m_control.RowHeadings();
    const long selected = m_control.SelectedRowHeadingIndex();
    return selected >= 1 && selected <= countOf(headings)
           && contains(*headings.mp_oAt(selected), X, Y);
}

bool clsHitTester::mp_bOverRowHeading(double X, double Y)
{
    m_headingUnderPointer = 0;
    if (Y > double(areas().headingBottom)
        || X > double(areas().fixedColumnRight))
        return false;
    const clsRowHeadings &headings = *m_control.RowHeadings();
    for (long p = 1; p <= countOf(headings); ++p) {
        const auto heading = headings.mp_oAt(p);
        if (heading->Visible() && contains(*heading, X, Y)) {
            m_headingUnderPointer = p;
            return true;
        }
    }
    return false;
}

// Only the rows on screen have a bottom edge the pointer can reach.
bool clsHitTester::mp_bOverRowDivision(double X, double Y)
{
    const clsRows &rows = *m_control.Rows();
    if (countOf(rows) == 0 || X > double(areas().fixedColumnRight))
        return false;
    const long last = std::min(m_control.LastVisibleRow(), countOf(rows));
    for (long p = std::max(m_control.FirstVisibleRow(), 1L); p <= last; ++p) {
        const double bottom = double(rows.mp_oAt(p)->Bottom());
        if (bottom <= Y && Y <= bottom + RowDivisionZone) {
            m_rowDivision = p;
            return true;
        }
    }
    return false;
}

bool clsHitTester::mp_bOverSelectedRow(double X, double Y) const
{
    const clsRows &rows = *m_control.Rows();
    const long selected = m_control.SelectedRowIndex();
    if (selected < 1 || selected > countOf(rows))
        return false;
    const auto row = rows.mp_oAt(selected);
    if (!contains(*row, X, Y))
        return false;
    return row->MergeRowValues()
           || m_control.mp_lReturnRowHeadingIndexByPosition(X) == m_control.SelectedRowValueIndex();
}

// Rows off screen are never visible, so only the rows on screen are looked at.
bool clsHitTester::mp_bOverRow(double X, double Y)
{
    m_rowUnderPointer = 0;
    m_cellUnderPointer = 0;
    if (Y <= double(areas().headingBottom) || X > double(areas().timeLineLeft))
        return false;
    const clsRows &rows = *m_control.Rows();
    const long last = std::min(m_control.LastVisibleRow(), countOf(rows));
    for (long p = std::max(m_control.FirstVisibleRow(), 1L); p <= last; ++p) {
        const auto row = rows.mp_oAt(p);
        if (row->Visible() && contains(*row, X, Y)) {
            m_rowUnderPointer = p;
            if (!row->MergeRowValues())
                m_cellUnderPointer = m_control.mp_lReturnRowHeadingIndexByPosition(X);
            return true;
        }
    }
    return false;
}

long clsHitTester::mp_iOverSelectedGanttItem(double X, double Y) const
{
    if (X < double(areas().timeLineLeft) || X > double(areas().timeLineRight))
        return -1;
    const long selected = m_control.SelectedGanttItemIndex();
    const clsGanttItems &items = *m_control.GanttItems();
    if (m_itemUnderPointer == 0 || selected == 0 || selected != m_itemUnderPointer
        || selected > countOf(items))
        return -1;
    const auto item = items.mp_oAt(selected);
    if (!containsTrimmed(*item, X, Y) || !mp_bIsLayerEnabled(item->LayerIndex()))
        return -1;
    // An edge outside the time area cannot be grabbed: the body moves instead.
    if (double(item->Left()) <= X && X <= double(item->Left()) + ItemEdgeZone)
        return item->mp_bLeftUntrimmed() ? GMT_STRETCHLEFT : GMT_MOVE;
    if (double(item->Right()) - ItemEdgeZone <= X && X <= double(item->Right()))
        return item->mp_bRightUntrimmed() ? GMT_STRETCHRIGHT : GMT_MOVE;
    return GMT_MOVE;
}

bool clsHitTester::mp_bOverGanttItem(double X, double Y)
{
    m_itemUnderPointer = mp_lItemAt(X, Y);
    return m_itemUnderPointer != 0;
}

// The items of the row under the pointer in index order; an item lies within its row. Items
// are read in place: a pointer movement may pass thousands of them.
long clsHitTester::mp_lItemAt(double X, double Y)
{
    const long rowIndex = m_control.mp_lReturnRowIndexByPosition(Y);
    if (rowIndex == 0)
        return 0;
    clsGanttItems &items = *m_control.GanttItems();
    const clsCollectionBase &engine = items.mp_oEngine();
    const QString rowKey = m_control.Rows()->mp_oAt(rowIndex)->Key();
    for (const long p : items.mp_ItemsOnRow(rowKey)) {
        const auto &item = static_cast<const clsGanttItem &>(*engine.m_oReturnArrayElement(p));
        if (item.Visible() && containsTrimmed(item, X, Y) && mp_bIsLayerEnabled(item.LayerIndex()))
            return p;
    }
    return 0;
}

bool clsHitTester::mp_bOverClientArea(double X, double Y) const
{
    return double(areas().timeLineLeft) <= X && X <= double(areas().timeLineRight)
           && Y >= double(areas().clientTop);
}

bool clsHitTester::mp_bIsLayerEnabled(const QString &layerKey) const
{
    if (m_control.EnableObjects() == EO_ALLLAYERS)
        return true;
    const clsCollectionBase &layers = m_control.Layers()->mp_oEngine();
    return layers.m_lReturnIndex(layerKey, true)
           == layers.m_lReturnIndex(m_control.CurrentLayer(), true);
}
