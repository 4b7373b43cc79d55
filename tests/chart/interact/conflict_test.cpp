#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"
#include "model/rows.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

constexpr DateTime Day = 45000; // a Monday in 2023
constexpr DateTime at(int hour, int minute = 0)
{
    return Day + (hour * 60 + minute) / 1440.0;
}

// A chart with rows R1..R3 and layers L1, L2. On R1, base layer: item 1 from 08:00 to 10:00 and
// item 2 whose end lies before its start (14:00 to 13:00). On R2: item 3, 08:00 to 10:00, on
// layer L1.
class ConflictTest : public ::testing::Test
{
protected:
    ConflictTest() : errors(&ctl, &TavoraChartCtl::TavoraError)
    {
        ctl.setErrorReports(RE_RAISEEVENT);
        for (const char *key : {"R1", "R2", "R3"})
            ctl.Rows()->Add(key);
        ctl.Layers()->Add(QStringLiteral("L1"));
        ctl.Layers()->Add(QStringLiteral("L2"));
        ctl.GanttItems()->Add({}, "R1", at(8), at(10));
        ctl.GanttItems()->Add({}, "R1", at(14), at(13));
        ctl.GanttItems()->Add({}, "R2", at(8), at(10), {}, "0", {}, "L1");
    }

    [[nodiscard]] std::shared_ptr<clsGanttItem> item(long index) const
    {
        return ctl.GanttItems()->mp_oAt(index);
    }

    TavoraChartCtl ctl;
    QSignalSpy errors;
};

enum class Ask { Range, Milestone, InConflict, InConflictEx };

struct ConflictCase {
    const char *what;
    Ask ask;
    DateTime start;
    DateTime end; // unused for a milestone
    const char *row;
    long exclude; // InConflictEx and Range only
    const char *layer; // as text; InConflict / InConflictEx take it as a number
    bool expected;
};

// The conflict table: same start or end, strict overlap and containment conflict, touching
// does not; zero-length ranges; ranges taken in the order given; milestones only strictly
// inside; another row, another layer, the excluded item and the public members.
TEST_F(ConflictTest, ConflictTable)
{
    const ConflictCase cases[] = {
        {"touches the end", Ask::Range, at(10), at(11), "R1", 0, "0", false},
        {"touches the start", Ask::Range, at(7), at(8), "R1", 0, "0", false},
        {"same start", Ask::Range, at(8), at(8, 30), "R1", 0, "0", true},
        {"same end", Ask::Range, at(9, 30), at(10), "R1", 0, "0", true},
        {"contains the item", Ask::Range, at(7), at(11), "R1", 0, "0", true},
        {"inside the item", Ask::Range, at(8, 30), at(9), "R1", 0, "0", true},
        {"end inside", Ask::Range, at(7), at(9), "R1", 0, "0", true},
        {"start inside", Ask::Range, at(9), at(11), "R1", 0, "0", true},
        {"zero length inside", Ask::Range, at(9), at(9), "R1", 0, "0", true},
        {"zero length on the end", Ask::Range, at(10), at(10), "R1", 0, "0", true},
        {"zero length on the start", Ask::Range, at(8), at(8), "R1", 0, "0", true},
        {"zero length outside", Ask::Range, at(11), at(11), "R1", 0, "0", false},
        {"add dragged left: press date first", Ask::Range, at(10), at(7, 30), "R1", 0, "0", true},
        {"reversed range across the item", Ask::Range, at(11), at(7), "R1", 0, "0", true},
        {"reversed range clear of the items", Ask::Range, at(12), at(11), "R1", 0, "0", false},
        {"range across a reversed item", Ask::Range, at(12), at(15), "R1", 0, "0", true},
        {"row without items", Ask::Range, at(8), at(10), "R3", 0, "0", false},
        {"row keys compare exactly", Ask::Range, at(8), at(10), "r1", 0, "0", false},
        {"another layer of the row", Ask::Range, at(8), at(10), "R1", 0, "1", false},
        {"layer by key", Ask::Range, at(8), at(10), "R2", 0, "L1", true},
        {"layer key ignores case", Ask::Range, at(8), at(10), "R2", 0, "l1", true},
        {"layer by number", Ask::Range, at(8), at(10), "R2", 0, "1", true},
        {"base layer of a row on L1", Ask::Range, at(8), at(10), "R2", 0, "0", false},
        {"the item excluded", Ask::Range, at(8), at(10), "R1", 1, "0", false},
        {"another item excluded", Ask::Range, at(8), at(10), "R1", 2, "0", true},
        {"milestone on the start", Ask::Milestone, at(8), 0, "R1", 0, "0", false},
        {"milestone just inside", Ask::Milestone, at(8, 1), 0, "R1", 0, "0", true},
        {"milestone on the end", Ask::Milestone, at(10), 0, "R1", 0, "0", false},
        {"milestone ignores the exclusion", Ask::Milestone, at(9), 0, "R1", 1, "0", true},
        {"milestone inside a reversed item", Ask::Milestone, at(13, 30), 0, "R1", 0, "0", true},
        {"milestone on a reversed item's end", Ask::Milestone, at(13), 0, "R1", 0, "0", false},
        {"InConflict: the item's own range", Ask::InConflict, at(8), at(10), "R1", 0, "0", true},
        {"InConflictEx: the item itself", Ask::InConflictEx, at(8), at(10), "R1", 1, "0", false},
        {"InConflict: base layer by default", Ask::InConflict, at(8), at(10), "R2", 0, "0", false},
        {"InConflict: layer 1", Ask::InConflict, at(8), at(10), "R2", 0, "1", true},
    };

    for (const ConflictCase &c : cases) {
        const QString row = QString::fromLatin1(c.row);
        const QString layer = QString::fromLatin1(c.layer);
        bool answer = false;
        switch (c.ask) {
        case Ask::Range:
            answer = ctl.mp_bDetectConflict(c.start, c.end, row, c.exclude, layer, OT_GANTTITEM);
            break;
        case Ask::Milestone:
            answer = ctl.mp_bDetectConflict(c.start, c.start, row, c.exclude, layer, OT_MILESTONE);
            break;
        case Ask::InConflict:
            answer = layer == "0" ? ctl.InConflict(c.start, c.end, row)
                                  : ctl.InConflict(c.start, c.end, row, layer.toLong());
            break;
        case Ask::InConflictEx:
            answer = ctl.InConflictEx(c.start, c.end, row, c.exclude, layer.toLong());
            break;
        }
        EXPECT_EQ(answer, c.expected) << c.what;
    }
    EXPECT_EQ(errors.count(), 0);
}

// A layer that does not resolve is reported under the test's own source, every time, and
// never makes a conflict.
TEST_F(ConflictTest, UnresolvableLayerIsReportedAndAnswersNoConflict)
{
    for (const char *layer : {"Nope", "3", "-1"}) {
        errors.clear();
        EXPECT_FALSE(ctl.mp_bDetectConflict(at(8), at(10), "R1", 0, layer, OT_GANTTITEM)) << layer;
        ASSERT_EQ(errors.count(), 1) << layer;
        EXPECT_EQ(errors[0][0].value<long>(), 50000);
        EXPECT_EQ(errors[0][1].toString(), QStringLiteral("Invalid Layer Index"));
        EXPECT_EQ(errors[0][2].toString(),
                  QStringLiteral("KorvaneGanttControl.mp_bDetectConflict"));
    }

    ctl.setErrorReports(RE_RAISE);
    EXPECT_THROW((void)ctl.InConflict(at(8), at(10), "R1", 7), ChartError);
}

// The objects ask with their own values: an item never collides with itself, a milestone
// only strictly inside an item of its row and layer.
TEST_F(ConflictTest, ObjectsAskWithTheirOwnValues)
{
    EXPECT_FALSE(item(1)->InConflict());
    ctl.GanttItems()->Add({}, "R1", at(9), at(9, 30));
    EXPECT_TRUE(item(1)->InConflict());
    EXPECT_TRUE(item(4)->InConflict());
    item(4)->setLayerIndex(QStringLiteral("L2"));
    EXPECT_FALSE(item(1)->InConflict());
    EXPECT_FALSE(item(4)->InConflict());

    ctl.Milestones()->Add({}, "R1", at(9));
    const auto milestone = ctl.Milestones()->mp_oAt(1);
    EXPECT_TRUE(milestone->InConflict());
    milestone->setMilestoneDate(at(10));
    EXPECT_FALSE(milestone->InConflict());
    milestone->setMilestoneDate(at(9, 15));
    milestone->setLayerIndex(QStringLiteral("2"));
    EXPECT_TRUE(milestone->InConflict());

    // An item the chart let go of excludes nothing: the item now at its old position (the
    // reversed one, 14:00 to 13:00) still counts.
    const auto removed = item(1);
    ctl.GanttItems()->Remove(QStringLiteral("1"));
    removed->setStartDate(at(12));
    removed->setEndDate(at(15));
    EXPECT_TRUE(removed->InConflict());
}

// The per-row lookup follows every change of the chart: new and removed items, a new row key,
// new dates and layers, sorting and a replaced collection.
TEST_F(ConflictTest, FollowsEveryChangeOfTheItems)
{
    const auto conflictOnR3 = [&] { return ctl.InConflict(at(8), at(9), "R3"); };
    EXPECT_FALSE(conflictOnR3());

    ctl.GanttItems()->Add({}, "R3", at(8), at(10));
    EXPECT_TRUE(conflictOnR3());
    item(4)->setStartDate(at(9));
    EXPECT_FALSE(conflictOnR3());
    item(4)->setStartDate(at(8));
    item(4)->setLayerIndex(QStringLiteral("L2"));
    EXPECT_FALSE(conflictOnR3());
    item(4)->setLayerIndex(QStringLiteral("0"));
    EXPECT_TRUE(conflictOnR3());

    item(4)->setRowKey(QStringLiteral("R2"));
    EXPECT_FALSE(conflictOnR3());
    EXPECT_TRUE(ctl.InConflict(at(8), at(9), "R2"));
    item(4)->setRowKey(QStringLiteral("R3"));
    EXPECT_TRUE(conflictOnR3());

    // Sorting moves the item to position 1: excluding it must follow it there.
    ctl.GanttItems()->Sort(QStringLiteral("RowKey"), true, ES_STRING);
    ASSERT_EQ(item(1)->RowKey(), QStringLiteral("R3"));
    EXPECT_FALSE(ctl.InConflictEx(at(8), at(9), "R3", 1));
    EXPECT_TRUE(ctl.InConflictEx(at(8), at(9), "R3", 4));

    const auto removed = item(1);
    ctl.GanttItems()->Remove(QStringLiteral("1"));
    EXPECT_FALSE(conflictOnR3());
    removed->setRowKey(QStringLiteral("R1"));
    removed->setRowKey(QStringLiteral("R3"));
    EXPECT_FALSE(conflictOnR3());

    // Batch removals leave the items' own positions stale; a new row key must still land.
    ctl.GanttItems()->BatchModeOn();
    ctl.GanttItems()->Remove(QStringLiteral("1"));
    EXPECT_FALSE(conflictOnR3());
    item(1)->setRowKey(QStringLiteral("R3"));
    EXPECT_TRUE(conflictOnR3());
    ctl.GanttItems()->BatchModeOff();
    EXPECT_TRUE(conflictOnR3());

    ctl.GanttItems()->Clear();
    EXPECT_FALSE(ctl.InConflict(at(8), at(9), "R1"));

    auto replacement = std::make_shared<clsGanttItems>();
    ctl.setGanttItems(replacement);
    ctl.GanttItems()->Add({}, "R1", at(8), at(10));
    EXPECT_TRUE(ctl.InConflict(at(8), at(9), "R1"));
}

} // namespace
