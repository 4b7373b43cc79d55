#include "pointer_fixture.h"

#include "interact/tool_tip.h"

namespace {

using namespace korvane::test;

// The fixture's control with item 1 on row 2 from 10:30 to 11:30, the pointer moved by Qt.
class HitHover : public PointerTest
{
protected:
    HitHover() { addItem(2, 30, 90); }

    // The heading's right edge and the fixed column's divider in the heading band.
    [[nodiscard]] QPoint headingEdge() const
    {
        return {int(ctl.RowHeadings()->mp_oAt(1)->Right()) - 1, 30};
    }
    [[nodiscard]] QPoint divider() const
    {
        return {int(ctl.mt_AfterFixedColumnPosition()) - 2, point(0, 3).y()};
    }
    [[nodiscard]] QPoint rowEdge() const { return {50, int(row(1)->Bottom()) + 2}; }
};

// What the idle pointer is over sets the hover target and the pointer shape and is told to the
// host by the region's mouse-move event.
TEST_F(HitHover, EachRegionSetsItsTargetPointerAndEvent)
{
    const struct {
        const char *where;
        QPoint at;
        HoverTarget target;
        Qt::CursorShape shape;
        const char *event; // nullptr: no mouse-move event
    } cases[] = {
        {"divider", divider(), HoverTarget::FixedColumnDivider, Qt::SizeHorCursor, nullptr},
        {"time line", {300, 30}, HoverTarget::TimeLineScroll, Qt::ArrowCursor, "TimeLineMouseMove"},
        {"heading edge", headingEdge(), HoverTarget::HeadingDivision, Qt::SplitHCursor,
         "RowHeadingMouseMove"},
        {"heading", {50, 30}, HoverTarget::Heading, Qt::ArrowCursor, "RowHeadingMouseMove"},
        {"row edge", rowEdge(), HoverTarget::RowDivision, Qt::SplitVCursor, nullptr},
        {"row cell", {50, point(0, 3).y()}, HoverTarget::Row, Qt::ArrowCursor,
         "RowValueMouseMove"},
        {"item", point(60, 2), HoverTarget::ItemSelect, Qt::ArrowCursor, "GanttItemMouseMove"},
        {"client area", point(200, 2), HoverTarget::ItemAdd, Qt::CrossCursor,
         "ClientAreaMouseMove"},
        {"below the rows", {300, 380}, HoverTarget::None, Qt::ArrowCursor, "EmptyAreaMouseMove"},
    };
    for (const auto &c : cases) {
        recorder->clear();
        moveTo(c.at);
        EXPECT_EQ(hoverTarget(), c.target) << c.where;
        EXPECT_EQ(cursorShape(), c.shape) << c.where;
        if (c.event) {
            EXPECT_EQ(recorder->count(c.event), 1) << c.where;
        }
    }
}

// Properties that forbid an operation clear the hover target or choose the press-only target.
TEST_F(HitHover, ForbiddenOperationsLeaveNothingToPress)
{
    ctl.setAllowFixedColumnSize(false);
    ctl.setAllowRowHeadingSize(false);
    ctl.setAllowRowSize(false);
    ctl.setAllowTimeLineScroll(false);
    ctl.setAllowAdd(false);
    const struct {
        const char *where;
        QPoint at;
        HoverTarget target;
    } cases[] = {
        {"divider", divider(), HoverTarget::None},
        {"heading edge", headingEdge(), HoverTarget::None},
        {"row edge", rowEdge(), HoverTarget::None},
        {"time line", {300, 30}, HoverTarget::TimeLineFixed},
        {"client area", point(200, 2), HoverTarget::ClientAreaNoAdd},
    };
    for (const auto &c : cases) {
        moveTo(point(150, 4)); // over something else first
        moveTo(c.at);
        EXPECT_EQ(hoverTarget(), c.target) << c.where;
        EXPECT_EQ(cursorShape(), Qt::ArrowCursor) << c.where;
    }
}

// The selected row and heading offer their moves only while swapping is allowed.
TEST_F(HitHover, SelectedRowAndHeading)
{
    ctl.setSelectedRowIndex(3);
    ctl.setSelectedRowValueIndex(1);
    ctl.setSelectedRowHeadingIndex(1);
    moveTo({50, point(0, 3).y()});
    EXPECT_EQ(hoverTarget(), HoverTarget::SelectedRow);
    moveTo({50, 30});
    EXPECT_EQ(hoverTarget(), HoverTarget::SelectedHeading);

    ctl.setAllowRowSwap(false);
    moveTo({51, point(0, 3).y()});
    EXPECT_EQ(hoverTarget(), HoverTarget::None);
}

// Where a milestone may not go (a row that holds no items, or inside an item) the pointer shows
// no crosshair, also when it showed one just before.
TEST_F(HitHover, MilestoneModeShowsTheCrosshairOnlyWhereAMilestoneMayGo)
{
    ctl.setAddMode(AT_MILESTONEADD);
    row(4)->setGanttItemContainer(false);
    moveTo(point(200, 4));
    EXPECT_EQ(hoverTarget(), HoverTarget::MilestoneAdd);
    EXPECT_NE(cursorShape(), Qt::CrossCursor);

    moveTo(point(200, 3));
    EXPECT_EQ(cursorShape(), Qt::CrossCursor);
    moveTo(point(200, 4));
    EXPECT_NE(cursorShape(), Qt::CrossCursor);

    ctl.setDetectConflicts(false);
    moveTo(point(201, 4));
    EXPECT_EQ(cursorShape(), Qt::CrossCursor);
}

// Leaving the rows of the time area reports no position; the tool tip goes with the pointer.
TEST_F(HitHover, LeavingTheTimeAreaReportsNoPosition)
{
    moveTo(point(200, 2));
    EXPECT_TRUE(ctl.mp_oToolTip().isVisible());
    recorder->clear();
    moveTo({300, 30});
    const auto reports = recorder->of("CursorPositionChanged");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().args.at(0).toString(), QString());
    EXPECT_EQ(reports.front().args.at(1).value<E_TPOBJECTTYPE>(), TP_NONE);
    EXPECT_FALSE(ctl.mp_oToolTip().isVisible());
}

} // namespace
