#pragma once

#include "korvane_gantt_export.h"

#include <QString>

#include <memory>

class TavoraChartCtl;
struct FrameLayout;

// The regions the idle pointer can be over, one per test of the hit-test chain, in the chain's
// order.
enum class HitTest : int {
    None = 0,
    FixedColumnDivider,
    EmptyArea,
    TimeLine,
    HeadingDivision,
    SelectedHeading,
    Heading,
    RowDivision,
    SelectedRow,
    Row,
    SelectedItem,
    Item,
    ClientArea,
};

// What lies under the pointer: the winning test and, on the selected item, which part of it
// (an E_GANTTMOVETYPE: body, left edge or right edge).
struct PointerHit {
    HitTest test = HitTest::None;
    long selectedItemPart = -1;
};

// Decides what lies under the pointer. The one place both the pointer shape (the hover
// reaction) and the press (through the hover target) rely on. The tests read the window's frame
// layout, which the control computes anew when anything changed since the last frame, so a press
// straight after a change finds what now lies under it; each test remembers the object it found,
// for the operation a press starts there.
//
// Items are looked up only among the items of the row under the pointer, so a test costs what
// one row holds, not what the chart holds. Among overlapping items the lowest index wins,
// whatever was painted on top.
class KORVANE_GANTT_EXPORT clsHitTester
{
public:
    explicit clsHitTester(TavoraChartCtl &control) : m_control(control) {}

    // Runs the tests in the chain's order; the first that answers yes wins.
    [[nodiscard]] PointerHit mp_oClassify(double X, double Y);

    // The tests of the chain. Those that find an object remember it (below).
    [[nodiscard]] bool mp_bOverFixedColumnDivider(double X, double Y) const;
    [[nodiscard]] bool mp_bOverEmptyArea(double Y) const;
    [[nodiscard]] bool mp_bOverTimeLine(double X, double Y) const;
    [[nodiscard]] bool mp_bOverRowHeadingDivision(double X, double Y);
    [[nodiscard]] bool mp_bOverSelectedRowHeading(double X, double Y) const;
    [[nodiscard]] bool mp_bOverRowHeading(double X, double Y);
    [[nodiscard]] bool mp_bOverRowDivision(double X, double Y);
    [[nodiscard]] bool mp_bOverSelectedRow(double X, double Y) const;
    [[nodiscard]] bool mp_bOverRow(double X, double Y);
    // -1 when not over the selected item, else the E_GANTTMOVETYPE of the part under the
    // pointer. The selected item counts only once the item test found it at a previous
    // position, so the first position over it reads as an unselected item.
    [[nodiscard]] long mp_iOverSelectedGanttItem(double X, double Y) const;
    [[nodiscard]] bool mp_bOverGanttItem(double X, double Y);
    [[nodiscard]] bool mp_bOverClientArea(double X, double Y) const;
    // Whether the pointer reaches objects on the layer named by key or number.
    [[nodiscard]] bool mp_bIsLayerEnabled(const QString &layerKey) const;

    // What the tests found at their last run.
    [[nodiscard]] long ItemUnderPointer() const { return m_itemUnderPointer; }
    [[nodiscard]] long HeadingDivision() const { return m_headingDivision; }
    [[nodiscard]] long HeadingUnderPointer() const { return m_headingUnderPointer; }
    [[nodiscard]] long RowDivision() const { return m_rowDivision; }
    [[nodiscard]] long RowUnderPointer() const { return m_rowUnderPointer; }
    [[nodiscard]] long CellUnderPointer() const { return m_cellUnderPointer; }

private:
    [[nodiscard]] long mp_lItemAt(double X, double Y);
    // The layout the tests read: taken once per run of the chain, else at each test.
    [[nodiscard]] const FrameLayout &layout() const;

    TavoraChartCtl &m_control;
    long m_itemUnderPointer = 0;
    long m_headingDivision = 0;
    long m_headingUnderPointer = 0;
    long m_rowDivision = 0;
    long m_rowUnderPointer = 0;
    long m_cellUnderPointer = 0;
    long m_selectedItemPart = -1;
    mutable std::shared_ptr<const FrameLayout> m_layout;
    bool m_chainRunning = false;
};
