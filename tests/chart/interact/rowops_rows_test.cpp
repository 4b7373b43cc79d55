#include "rowops_fixture.h"

using korvane::test::EventRecorder;
using korvane::test::only;
using korvane::test::RowopsChart;

namespace {

struct RowopsRows : RowopsChart {
    RowopsRows()
    {
        addHeadings({100, 100});
        addRows(6);
    }
    // The bottom edge of a row, inside the fixed column.
    [[nodiscard]] QPoint rowEdge(long position) const
    {
        return {50, int(row(position).Bottom() + 2)};
    }
};

const QStringList RowSizeEvents{"BeginRowSize", "RowSize", "EndRowSize", "CompleteRowSize"};

} // namespace

// The bottom edge follows the pointer; dragged up past the minimum the row keeps exactly the
// minimum. The rows scroll event follows the release.
TEST_F(RowopsRows, RowHeightFollowsTheEdgeDownToTheMinimum)
{
    ctl.setMinRowHeight(20);
    EventRecorder events(ctl);
    hover(rowEdge(2));
    EXPECT_EQ(pointer(), PointerShape::SizeRow);

    drag(rowEdge(2), rowEdge(2) + QPoint(0, 30));
    EXPECT_EQ(row(2).Height(), 70);
    EXPECT_EQ(only(events.names(), RowSizeEvents), RowSizeEvents);
    EXPECT_EQ(events.of("CompleteRowSize").front().args.at(0).toLongLong(), 2);
    ASSERT_EQ(events.count("Scroll"), 1);
    EXPECT_EQ(events.of("Scroll").front().args.at(0).toInt(), SCB_ROWS);

    ctl.Redraw();
    drag(rowEdge(2), {50, 10});
    EXPECT_EQ(row(2).Height(), 20);
    EXPECT_EQ(pointer(), PointerShape::Arrow);
}

// A host that refuses the sizing at its start leaves the row as it was.
TEST_F(RowopsRows, VetoedRowSizeChangesNothing)
{
    QObject::connect(&ctl, &TavoraChartCtl::BeginRowSize,
                     [](long, bool &Cancel) { Cancel = true; });
    EventRecorder events(ctl);
    drag(rowEdge(1), rowEdge(1) + QPoint(0, 50));
    EXPECT_EQ(row(1).Height(), 40);
    EXPECT_EQ(only(events.names(), RowSizeEvents), QStringList{"BeginRowSize"});
    EXPECT_EQ(events.count("Scroll"), 0);
}

// A click selects the row and the cell under the pointer.
TEST_F(RowopsRows, ClickSelectsRowAndCell)
{
    EventRecorder events(ctl);
    click(inRow(3) + QPoint(100, 0));
    EXPECT_EQ(ctl.SelectedRowIndex(), 3);
    EXPECT_EQ(ctl.SelectedRowValueIndex(), 2);
    EXPECT_EQ(only(events.names(), {"RowValueMouseDown", "RowValueSelected", "RowValueMouseUp",
                                    "RowValueClick"}),
              QStringList({"RowValueMouseDown", "RowValueSelected", "RowValueMouseUp",
                           "RowValueClick"}));

    // A row that merges its values answers as a whole.
    row(4).setMergeRowValues(true);
    events.clear();
    click(inRow(4));
    EXPECT_EQ(ctl.SelectedRowIndex(), 4);
    EXPECT_EQ(ctl.SelectedRowValueIndex(), 0);
    EXPECT_EQ(events.count("RowSelected"), 1);
    EXPECT_EQ(events.count("RowValueSelected"), 0);
}

// Moving row 2 onto row 5: rows 3, 4 and 5 move up one place, the moved row is fifth and
// selected.
TEST_F(RowopsRows, MovedRowIsRenumberedAndSelected)
{
    click(inRow(2));
    ASSERT_EQ(ctl.SelectedRowIndex(), 2);
    EventRecorder events(ctl);
    hover(inRow(2));
    drag(inRow(2), inRow(5));
    EXPECT_EQ(rowKeys(), QStringList({"R1", "R3", "R4", "R5", "R2", "R6"}));
    EXPECT_EQ(ctl.SelectedRowIndex(), 5);
    EXPECT_EQ(cells(5), QStringList({"R2.1", "R2.2"}));
    EXPECT_EQ(only(events.names(), {"BeginRowMove", "RowMove", "EndRowMove", "CompleteRowMove",
                                    "RowValueMouseUp"}),
              QStringList({"BeginRowMove", "RowMove", "EndRowMove", "CompleteRowMove",
                           "RowValueMouseUp"}));
    EXPECT_EQ(events.of("RowValueMouseUp").front().args.at(0).toLongLong(), 5);
}

// What a row move does at its release: a veto keeps the order but still ends with MouseUp; a
// drop on the row's own place or where no row lies commits nothing.
TEST_F(RowopsRows, RowMoveThatCommitsNothing)
{
    struct Case {
        const char *what;
        bool vetoAtEnd;
        QPoint drop;
        int mouseUps;
    };
    const QPoint empty{50, 395}; // below the last row
    const Case cases[] = {
        {"veto at the end", true, inRow(5), 1},
        {"own place", false, inRow(2) + QPoint(0, 5), 0},
        {"no row", false, empty, 1},
    };
    const QStringList order{"R1", "R2", "R3", "R4", "R5", "R6"};
    for (const Case &c : cases) {
        ctl.setSelectedRowIndex(2);
        ctl.setSelectedRowValueIndex(1);
        ctl.Redraw();
        const auto veto = QObject::connect(&ctl, &TavoraChartCtl::EndRowMove,
                                           [&](long, bool &Cancel) { Cancel = c.vetoAtEnd; });
        EventRecorder events(ctl);
        drag(inRow(2), c.drop);
        QObject::disconnect(veto);
        EXPECT_EQ(rowKeys(), order) << c.what;
        EXPECT_EQ(events.count("CompleteRowMove"), 0) << c.what;
        EXPECT_EQ(events.count("RowValueMouseUp"), c.mouseUps) << c.what;
        EXPECT_EQ(ctl.mp_oMouseState().operation, MouseOperation::Idle) << c.what;
    }
}

// A press with another button on the selected row raises its events but starts no move.
TEST_F(RowopsRows, RightButtonStartsNoRowMove)
{
    click(inRow(2));
    EventRecorder events(ctl);
    drag(inRow(2), inRow(5), Qt::RightButton);
    EXPECT_EQ(rowKeys(), QStringList({"R1", "R2", "R3", "R4", "R5", "R6"}));
    EXPECT_EQ(events.count("BeginRowMove"), 1);
    EXPECT_EQ(events.count("EndRowMove"), 0);
}
