#include "event_recorder.h"

#include "model/gantt_items.h"
#include "model/milestones.h"
#include "model/percentage_groups.h"
#include "model/percentages.h"
#include "model/rows.h"
#include "model/time_blocks.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Events the interface declares for hosts but this control never raises: percentages,
// milestones (pointer, selection, drawing, dragging, moving and their tool tips) and
// predecessor links. The chart below holds every kind of object they concern, and the host
// does all it can: it paints, hovers, presses, drags, releases and double-clicks everywhere,
// types, asks for conflicts and shows tool tips.
const QStringList NeverRaised = {
    "PercentageDraw",          "MilestoneDblClick",          "MilestoneClick",
    "MilestoneMouseDown",      "MilestoneMouseMove",         "MilestoneMouseUp",
    "MilestoneAdded",          "MilestoneChanged",           "MilestoneSelected",
    "MilestoneDraw",           "OLEMilestoneStartDrag",      "PredecessorDraw",
    "BeginMilestoneMove",      "MilestoneMove",              "EndMilestoneMove",
    "CompleteMilestoneMove",   "ToolTipHoveringOverMilestone", "ToolTipMovingMilestone",
};

TEST(EventsNeverRaised, NoMilestonePercentageOrPredecessorEventWhateverTheHostDoes)
{
    TavoraChartCtl ctl;
    korvane::test::EventRecorder recorder(ctl);
    ctl.mp_SetNowSource([] { return 45000.0; });
    ctl.InitProperties();
    ctl.resize(640, 240);
    ctl.show();

    for (const char *row : {"R1", "R2"})
        ctl.Rows()->Add(row);
    const DateTime start = ctl.TimeLineStart();
    ctl.GanttItems()->Add({}, "R1", start + 0.02, start + 0.06, "G1");
    ctl.Milestones()->Add({}, "R1", start + 0.04, "M1");
    ctl.Milestones()->Add({}, "R2", start + 0.03, "M2");
    ctl.Milestones()->mp_oAt(2)->Predecessors()->Add("M1", OT_MILESTONE);
    ctl.PercentageGroups()->Add("P");
    ctl.Percentages()->Add("G1", "P", 50);
    ctl.TimeBlocks()->Add(start + 0.01, start + 0.015);
    ctl.Redraw();

    (void)ctl.Milestones()->mp_oAt(1)->InConflict();
    ctl.mp_TPHoveringOverGanttItem(100, 100, 1);
    ctl.mp_TPMovingGanttItem(100, 100, start, start + 0.01);
    for (int y = 5; y < ctl.height(); y += 20) {
        for (int x = 5; x < ctl.width(); x += 40) {
            const QPoint point(x, y);
            QTest::mouseMove(&ctl, point);
            QTest::mousePress(&ctl, Qt::LeftButton, {}, point);
            QTest::mouseMove(&ctl, point + QPoint(15, 0));
            QTest::mouseRelease(&ctl, Qt::LeftButton, {}, point + QPoint(15, 0));
            QTest::mouseDClick(&ctl, Qt::LeftButton, {}, point);
        }
    }
    QTest::keyClick(&ctl, Qt::Key_PageDown);
    QTest::keyClick(&ctl, Qt::Key_A);
    ctl.Redraw();

    ASSERT_FALSE(recorder.events.empty());
    for (const QString &name : NeverRaised)
        EXPECT_EQ(recorder.count(name), 0) << name.toStdString();
}

} // namespace
