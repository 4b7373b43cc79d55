#include "pointer_fixture.h"

#include <QScrollBar>

namespace {

using namespace korvane::test;

// The hit tests of a laid-out control, asked directly: the fixture's control with item 1 on
// row 2 from 10:30 to 11:30.
class HitChain : public PointerTest
{
protected:
    HitChain() { itemIndex = addItem(2, 30, 90); }

    [[nodiscard]] HitTest classify(double x, double y)
    {
        return ctl.mp_oHitTester().mp_oClassify(x, y).test;
    }

    long itemIndex = 0;
};

// Each region of the control answers to its own test; at the bounds of a grab zone the zone
// ends exactly where the table says.
TEST_F(HitChain, EachRegionAnswersToItsTest)
{
    const double divider = double(ctl.mt_AfterFixedColumnPosition());
    const double headingRight = double(ctl.RowHeadings()->mp_oAt(1)->Right());
    const double row1Bottom = double(row(1)->Bottom());
    const double row2Middle = point(0, 2).y();
    const double timeLineLeft = double(ctl.mt_TimeLineLeft());
    const struct {
        const char *where;
        double x;
        double y;
        HitTest expected;
    } cases[] = {
        {"divider, its edge pixel", divider, row2Middle, HitTest::FixedColumnDivider},
        {"divider, 6 pixels left", divider - 6, row2Middle, HitTest::FixedColumnDivider},
        {"below the last row", 300, double(ctl.mt_RowsBottom()) + 1, HitTest::EmptyArea},
        {"time-line heading", 300, 30, HitTest::TimeLine},
        {"heading's right edge - 3", headingRight - 3, 30, HitTest::HeadingDivision},
        {"heading's right edge - 4", headingRight - 4, 30, HitTest::Heading},
        {"row bottom + 5, fixed column", 50, row1Bottom + 5, HitTest::RowDivision},
        {"row bottom + 6, fixed column", 50, row1Bottom + 6, HitTest::Row},
        {"the item", timeLineLeft + 60, row2Middle, HitTest::Item},
        {"the item's end pixel", timeLineLeft + 90, row2Middle, HitTest::Item},
        {"beside the item", timeLineLeft + 91, row2Middle, HitTest::ClientArea},
        {"heading area right of the time line", 798, 30, HitTest::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classify(c.x, c.y), c.expected) << c.where;
}

// The tests remember what they found: the row and its cell, the item, the heading edge.
TEST_F(HitChain, TestsRememberWhatTheyFound)
{
    const clsHitTester &found = ctl.mp_oHitTester();
    EXPECT_EQ(classify(50, point(0, 3).y()), HitTest::Row);
    EXPECT_EQ(found.RowUnderPointer(), 3);
    EXPECT_EQ(found.CellUnderPointer(), 1);
    row(3)->setMergeRowValues(true);
    EXPECT_EQ(classify(50, point(0, 3).y()), HitTest::Row);
    EXPECT_EQ(found.CellUnderPointer(), 0);

    EXPECT_EQ(classify(point(45, 2).x(), point(45, 2).y()), HitTest::Item);
    EXPECT_EQ(found.ItemUnderPointer(), itemIndex);
    EXPECT_EQ(classify(point(200, 2).x(), point(200, 2).y()), HitTest::ClientArea);
    EXPECT_EQ(found.ItemUnderPointer(), 0);
}

// Of two overlapping items the lower index wins, whatever was painted on top; sorting the
// items changes which one that is.
TEST_F(HitChain, LowerIndexWinsAmongOverlappingItems)
{
    addItem(2, 50, 120);
    ctl.GanttItems()->Sort(QStringLiteral("StartDate"), true, ES_DATE);
    layout();
    ASSERT_EQ(item(1)->StartDate(), at(50));

    EXPECT_EQ(classify(point(60, 2).x(), point(60, 2).y()), HitTest::Item);
    EXPECT_EQ(ctl.mp_oHitTester().ItemUnderPointer(), 1);
    EXPECT_EQ(classify(point(40, 2).x(), point(40, 2).y()), HitTest::Item);
    EXPECT_EQ(ctl.mp_oHitTester().ItemUnderPointer(), 2);
}

// On the selected item the parts: the left zone, the right zone, the body; an edge outside the
// time area cannot be grabbed, so its zone reads as the body.
TEST_F(HitChain, PartsOfTheSelectedItem)
{
    clsHitTester &tester = ctl.mp_oHitTester();
    ctl.setSelectedGanttItemIndex(itemIndex);
    const double y = point(0, 2).y();
    const auto part = [&](double minute) {
        const double x = point(minute, 2).x();
        (void)tester.mp_oClassify(x, y); // finds the item first
        return tester.mp_oClassify(x, y).selectedItemPart;
    };
    EXPECT_EQ(part(30), GMT_STRETCHLEFT);
    EXPECT_EQ(part(32), GMT_STRETCHLEFT);
    EXPECT_EQ(part(33), GMT_MOVE);
    EXPECT_EQ(part(88), GMT_STRETCHRIGHT);
    EXPECT_EQ(part(90), GMT_STRETCHRIGHT);

    item(itemIndex)->setStartDate(at(-30));
    layout();
    const double left = double(ctl.mt_AfterFixedColumnPosition());
    ASSERT_GT(item(itemIndex)->LeftTrim(), item(itemIndex)->Left());
    (void)tester.mp_oClassify(left + 3, y);
    EXPECT_EQ(tester.mp_iOverSelectedGanttItem(double(ctl.mt_TimeLineLeft()), y), GMT_MOVE);
}

// Items on another layer are out of reach while only the current layer is enabled.
TEST_F(HitChain, ItemsOnOtherLayersAreOutOfReach)
{
    ctl.Layers()->Add(QStringLiteral("Plans"));
    item(itemIndex)->setLayerIndex(QStringLiteral("Plans"));
    const QPoint on = point(60, 2);
    EXPECT_EQ(classify(on.x(), on.y()), HitTest::ClientArea);

    ctl.setCurrentLayer(QStringLiteral("1"));
    EXPECT_EQ(classify(on.x(), on.y()), HitTest::Item);

    ctl.setCurrentLayer(QStringLiteral("0"));
    ctl.setEnableObjects(EO_ALLLAYERS);
    EXPECT_EQ(classify(on.x(), on.y()), HitTest::Item);
}

// A heading scrolled out of the fixed column is no heading: the one now under the pointer
// answers. Without headings there is no divider.
TEST_F(HitChain, HeadingsOutOfViewAndNoHeadings)
{
    ctl.RowHeadings()->mp_oAt(1)->setWidth(50);
    ctl.RowHeadings()->Add(QStringLiteral("Skill"), 100);
    ctl.vsbHorizontal1()->setValue(60);
    ASSERT_FALSE(ctl.RowHeadings()->mp_oAt(1)->Visible());
    EXPECT_EQ(classify(30, 30), HitTest::Heading);
    EXPECT_EQ(ctl.mp_oHitTester().HeadingUnderPointer(), 2);

    ctl.RowHeadings()->Clear();
    layout();
    EXPECT_EQ(ctl.mt_AfterFixedColumnPosition(), ctl.mt_LeftMargin());
    EXPECT_FALSE(ctl.mp_oHitTester().mp_bOverFixedColumnDivider(
        double(ctl.mt_AfterFixedColumnPosition()), 100));
}

} // namespace
