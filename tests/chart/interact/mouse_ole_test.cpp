#include "pointer_fixture.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

using namespace korvane::test;

// Item 1 on row 2 from 10:30 to 11:30, selected and under the pointer; items leave the control
// as system drags, whose end the test decides.
class MouseOle : public PointerTest
{
protected:
    MouseOle()
    {
        moved = addItem(2, 30, 90);
        ctl.setSelectedGanttItemIndex(moved);
        ctl.setOLEDragMode(DRP_MANUAL);
        ctl.mp_SetOLEDragRunner([this](QDrag &drag, Qt::DropActions actions) {
            offered = actions;
            emit drag.actionChanged(Qt::MoveAction);
            carried = drag.mimeData()->text();
            return answer;
        });
        hover(point(60, 2));
        recorder->clear();
    }

    // Moves the item out of the control to the left and lets go there.
    void dragOut()
    {
        const QPoint outside(-20, point(60, 2).y());
        press(point(60, 2));
        moveTo(outside);
        release(outside);
    }

    long moved = 0;
    Qt::DropAction answer = Qt::MoveAction;
    Qt::DropActions offered;
    QString carried;
};

// The host fills the data when the drag starts; a target that moved the data away takes the
// item out of the chart.
TEST_F(MouseOle, ItemMovedOutLeavesTheChart)
{
    QObject::connect(&ctl, &TavoraChartCtl::OLEGanttItemStartDrag,
                     [](long Index, QMimeData *Data, long &) {
                         Data->setText(QStringLiteral("item %1").arg(Index));
                     });
    dragOut();

    EXPECT_EQ(carried, QStringLiteral("item 1"));
    EXPECT_EQ(offered, Qt::DropActions(Qt::MoveAction));
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(operation(), MouseOperation::Idle);
    EXPECT_EQ(recorder->of("OLEGanttItemStartDrag").front().args.at(2).value<long>(), 2);
    EXPECT_EQ(recorder->of("OLEGiveFeedback").front().args.at(0).value<long>(), 2);
    EXPECT_EQ(recorder->of("OLECompleteDrag").front().args.at(0).value<long>(), 2);
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 0);
}

// A drag nobody took leaves the item; a format the host left empty is asked for when read.
TEST_F(MouseOle, RefusedDragLeavesTheItemAndDataIsAskedForLate)
{
    answer = Qt::IgnoreAction;
    QObject::connect(&ctl, &TavoraChartCtl::OLESetData, [](QMimeData *Data, short DataFormat) {
        Data->setText(QStringLiteral("format %1").arg(DataFormat));
    });
    dragOut();

    EXPECT_EQ(carried, QStringLiteral("format 1"));
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
    EXPECT_EQ(recorder->of("OLECompleteDrag").front().args.at(0).value<long>(), 0);
    EXPECT_EQ(operation(), MouseOperation::Idle);
}

// Data dragged over a row of the time area is reported with the row and the date; the host's
// effect answers the target's question. Elsewhere nothing is reported and nothing is taken.
TEST_F(MouseOle, DataOverTheRowsIsReportedToTheHost)
{
    ctl.setOLEDropMode(DRP_MANUAL);
    QObject::connect(&ctl, &TavoraChartCtl::OLEDragOver,
                     [](QMimeData *, long &Effect, short, short, long, DateTime, short) {
                         Effect = 1; // copy
                     });
    QMimeData data;
    data.setText(QStringLiteral("customer"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(point(45, 3), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&ctl, &enter);
    QDragMoveEvent overRow(point(45, 3), offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&ctl, &overRow);
    EXPECT_TRUE(overRow.isAccepted());
    EXPECT_EQ(overRow.dropAction(), Qt::CopyAction);
    const auto over = recorder->of("OLEDragOver");
    ASSERT_EQ(over.size(), 1u);
    EXPECT_EQ(over.front().args.at(3).value<short>(), 1); // Shift
    EXPECT_EQ(over.front().args.at(4).value<long>(), 3);
    EXPECT_DOUBLE_EQ(over.front().args.at(5).toDouble(), at(45));

    QDragMoveEvent overHeading(QPoint(50, point(0, 3).y()), offered, &data, Qt::LeftButton,
                               Qt::NoModifier);
    QCoreApplication::sendEvent(&ctl, &overHeading);
    EXPECT_FALSE(overHeading.isAccepted());
    EXPECT_EQ(recorder->count("OLEDragOver"), 1);

    QDropEvent drop(QPointF(point(45, 4)), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&ctl, &drop);
    const auto dropped = recorder->of("OLEDragDrop");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.front().args.at(4).value<long>(), 4);
    EXPECT_DOUBLE_EQ(dropped.front().args.at(5).toDouble(), at(45));
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
}

} // namespace
