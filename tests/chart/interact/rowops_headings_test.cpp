#include "rowops_fixture.h"

#include <QScrollBar>

using korvane::test::EventRecorder;
using korvane::test::only;
using korvane::test::RowopsChart;

namespace {

struct RowopsHeadings : RowopsChart {
    // The right edge of a heading, in the heading area.
    [[nodiscard]] QPoint headingEdge(long position) const
    {
        return {int(heading(position).Right() - 2), 30};
    }
    // The divider between the fixed column and the time area.
    [[nodiscard]] QPoint divider() const
    {
        return {int(ctl.mt_AfterFixedColumnPosition() - 3), 200};
    }
};

} // namespace

// A heading dragged beyond the fixed column widens the column to the release: the headings
// then end exactly there. Dragged narrower than the minimum it keeps the minimum, and the
// column shrinks to the narrower headings.
TEST_F(RowopsHeadings, HeadingWidthFollowsItsEdge)
{
    addHeadings({100, 100});
    addRows(2);
    ctl.setMinRowHeadingWidth(30);
    ASSERT_EQ(ctl.FixedColumnWidth(), 200);
    EventRecorder events(ctl);
    hover(headingEdge(2));
    EXPECT_EQ(pointer(), PointerShape::SizeHeading);

    drag(headingEdge(2), {300, 30});
    ctl.Redraw();
    EXPECT_EQ(heading(2).Width(), 198);
    EXPECT_EQ(heading(2).Right(), 300);
    EXPECT_EQ(ctl.FixedColumnWidth(), 298);
    const QStringList sizing{"BeginRowHeadingSize", "RowHeadingSize", "EndRowHeadingSize",
                             "CompleteRowHeadingSize"};
    EXPECT_EQ(only(events.names(), sizing), sizing);

    drag(headingEdge(1), {10, 30});
    EXPECT_EQ(heading(1).Width(), 30);
    EXPECT_EQ(ctl.FixedColumnWidth(), 228);
}

// A veto during the sizing ends it: the width stays and later movement draws nothing.
TEST_F(RowopsHeadings, VetoedHeadingSizeChangesNothing)
{
    addHeadings({100, 100});
    addRows(2);
    QObject::connect(&ctl, &TavoraChartCtl::RowHeadingSize,
                     [](long, bool &Cancel) { Cancel = true; });
    EventRecorder events(ctl);
    drag(headingEdge(1), {150, 30});
    EXPECT_EQ(heading(1).Width(), 100);
    EXPECT_EQ(events.count("EndRowHeadingSize"), 0);
    EXPECT_EQ(events.count("CompleteRowHeadingSize"), 0);
}

// The divider keeps 10 pixels from either edge of the control and never goes beyond the
// headings' total width.
TEST_F(RowopsHeadings, DividerRelease)
{
    struct Case {
        std::initializer_list<long> widths;
        int x;
        long expected;
    };
    const Case cases[] = {
        {{400, 400}, 5, 10},
        {{400, 400}, 597, 590},
        {{100, 100}, 400, 200},
    };
    for (const Case &c : cases) {
        ctl.RowHeadings()->Clear();
        addHeadings(c.widths);
        ctl.setFixedColumnWidth(150);
        ctl.Redraw();
        hover(divider());
        EXPECT_EQ(pointer(), PointerShape::SizeDivider) << c.x;
        drag(divider(), {c.x, 200});
        EXPECT_EQ(ctl.FixedColumnWidth(), c.expected) << c.x;
    }
}

// A click selects the heading under the pointer.
TEST_F(RowopsHeadings, ClickSelectsHeading)
{
    addHeadings({100, 100, 100});
    addRows(2);
    EventRecorder events(ctl);
    click(inHeading(2));
    EXPECT_EQ(ctl.SelectedRowHeadingIndex(), 2);
    const QStringList press{"RowHeadingMouseDown", "RowHeadingSelected", "RowHeadingMouseUp",
                            "RowHeadingClick"};
    EXPECT_EQ(only(events.names(), press), press);
}

// Moving heading 1 onto heading 3 moves every row's first cell to the third place, so cells stay
// under their heading.
TEST_F(RowopsHeadings, MovedHeadingTakesTheCellsAlong)
{
    addHeadings({100, 100, 100});
    addRows(3);
    click(inHeading(1));
    EventRecorder events(ctl);
    drag(inHeading(1), inHeading(3));
    EXPECT_EQ(heading(3).Caption(), QStringLiteral("H1"));
    EXPECT_EQ(ctl.SelectedRowHeadingIndex(), 3);
    for (long r = 1; r <= 3; ++r) {
        const QString key = row(r).Key();
        EXPECT_EQ(cells(r), QStringList({key + ".2", key + ".3", key + ".1"}));
    }
    EXPECT_EQ(events.count("CompleteRowHeadingMove"), 1);
    ASSERT_EQ(events.count("RowHeadingMouseUp"), 1);
    EXPECT_EQ(events.of("RowHeadingMouseUp").front().args.at(0).toLongLong(), 3);

    // Dropped beyond the last heading: no-drop while dragging, nothing moves.
    ctl.Redraw();
    drag(inHeading(3), {int(heading(3).Right() + 40), 30});
    EXPECT_EQ(heading(3).Caption(), QStringLiteral("H1"));
    EXPECT_EQ(cells(1), QStringList({"R1.2", "R1.3", "R1.1"}));
}
