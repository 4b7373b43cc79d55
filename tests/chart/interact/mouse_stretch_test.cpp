#include "pointer_fixture.h"

namespace {

using namespace korvane::test;

// Item 1 on row 2 from 10:30 to 11:30, selected.
class MouseStretch : public PointerTest
{
protected:
    MouseStretch()
    {
        stretched = addItem(2, 30, 90);
        ctl.setSelectedGanttItemIndex(stretched);
    }

    // Grabs an edge at minute `edge`, drags it to minute `to` on the same row and lets go.
    void stretch(double edge, double to)
    {
        hover(point(edge, 2));
        recorder->clear();
        drag(point(edge, 2), point(to, 2));
    }

    long stretched = 0;
};

// The edge zones are three pixels wide on the edge's inner side; each offers its stretch.
TEST_F(MouseStretch, EdgesOfTheSelectedItemOfferTheStretch)
{
    hover(point(30, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemStretchLeft);
    EXPECT_EQ(cursorShape(), Qt::SizeHorCursor);
    hover(point(88, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemStretchRight);
    hover(point(87, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemMove);

    item(stretched)->setAllowStretchRight(false);
    hover(point(90, 2));
    EXPECT_EQ(hoverTarget(), HoverTarget::ItemSelect);
    EXPECT_EQ(cursorShape(), Qt::ArrowCursor);
}

// The right end dragged exactly onto the start gives a zero-length item; one pixel further is
// dropped without a word, not even the button's release.
TEST_F(MouseStretch, RightEndOntoTheStartIsAcceptedOnePixelFurtherIsDropped)
{
    stretch(90, 30);
    EXPECT_DOUBLE_EQ(item(stretched)->StartDate(), at(30));
    EXPECT_DOUBLE_EQ(item(stretched)->EndDate(), at(30));
    EXPECT_EQ(mainEvents(),
              QStringList({"GanttItemMouseDown", "BeginGanttItemMove", "GanttItemMove",
                           "EndGanttItemMove", "CompleteGanttItemMove", "GanttItemChanged",
                           "GanttItemMouseUp"}));
    EXPECT_EQ(recorder->of("GanttItemChanged").front().args.at(1).value<long>(),
              long(CT_ENDSTRETCHED));

    item(stretched)->setEndDate(at(90));
    layout();
    stretch(90, 29);
    EXPECT_DOUBLE_EQ(item(stretched)->EndDate(), at(90));
    EXPECT_EQ(mainEvents(),
              QStringList({"GanttItemMouseDown", "BeginGanttItemMove", "GanttItemMove"}));
}

TEST_F(MouseStretch, LeftEndMovesTheStartOnly)
{
    stretch(30, 10);
    EXPECT_DOUBLE_EQ(item(stretched)->StartDate(), at(10));
    EXPECT_DOUBLE_EQ(item(stretched)->EndDate(), at(90));
    const auto changed = recorder->of("GanttItemChanged");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front().args.at(1).value<long>(), long(CT_STARTSTRETCHED));
    const auto begin = recorder->of("BeginGanttItemMove").front().args;
    EXPECT_EQ(begin.at(0).value<E_GANTTMOVETYPE>(), GMT_STRETCHLEFT);
}

// A stretch into another item, or off the item's row, is refused.
TEST_F(MouseStretch, StretchIntoANeighbourOrOffTheRowIsRefused)
{
    addItem(2, 100, 130);
    hover(point(90, 2));
    press(point(90, 2));
    moveTo(point(110, 2));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    moveTo(point(95, 2));
    EXPECT_EQ(cursorShape(), Qt::SizeHorCursor);
    moveTo(point(95, 3));
    EXPECT_EQ(cursorShape(), Qt::ForbiddenCursor);
    release(point(95, 3));
    EXPECT_DOUBLE_EQ(item(stretched)->EndDate(), at(90));
}

// With snapping only the dragged end lands on the grid; the other end keeps its time.
TEST_F(MouseStretch, SnappedStretchPutsOnlyTheDraggedEndOnTheGrid)
{
    item(stretched)->setStartDate(at(32));
    layout();
    ctl.setSnapToGrid(true);
    stretch(90, 113);
    EXPECT_DOUBLE_EQ(item(stretched)->StartDate(), at(32));
    EXPECT_NEAR(item(stretched)->EndDate(), at(120), 1e-9);
}

} // namespace
