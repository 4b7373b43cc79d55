/*
 * Covers the collections other than rows: the key checks every keyed kind shares, the cascades
 * that removing or clearing layers, milestones and percentage groups run on the objects naming
 * them, layer resolution by position or key, milestone and percentage lookups, and time blocks.
 * The core-times table and the task list are built directly, without a control, and their
 * out-of-range calls are caught as raised ChartError.
 */
#include "model_fixture.h"
#include "model/coretimes.h"
#include "model/tasks.h"

#include <functional>

// Every keyed kind refuses, with its own number and source, a key that reads as a number or
// that another object of its collection holds, and keeps the object and its old key.
TEST_F(ModelTest, KeyValidationOfEveryKind)
{
    addRows({"R1"});
    ctl.RowHeadings()->Add("H1");
    ctl.RowHeadings()->Add("H2");
    // Only heading 1 is keyed "A" by its case, so heading 2 is given "B" here.
    ctl.RowHeadings()->Item(2)->setKey("B");
    ctl.Milestones()->Add("m", "R1", 1, "M0");
    // Milestone M0 supplies the predecessor list used by the link case.
    const auto links = ctl.Milestones()->Item("M0")->Predecessors();

    struct Case {
        const char *kind;
        long number;
        const char *source;
        std::function<void()> addTwo; // keys "A" then "B" (headings exist already)
        std::function<QString()> firstKey;
        std::function<void(const QString &)> setFirstKey;
    };
    // Row and Milestone check position 2, since R1 and M0 take position 1; several kinds share
    // 50211 and differ only in kind and source.
    const Case cases[] = {
        {"Row", 50223, "clsRow", [&] { ctl.Rows()->Add("A"); ctl.Rows()->Add("B"); },
         [&] { return ctl.Rows()->mp_oAt(2)->Key(); },
         [&](const QString &k) { ctl.Rows()->mp_oAt(2)->setKey(k); }},
        {"RowHeading", 50211, "clsRowHeading", [&] { ctl.RowHeadings()->Item(1)->setKey("A"); },
         [&] { return ctl.RowHeadings()->Item(1)->Key(); },
         [&](const QString &k) { ctl.RowHeadings()->Item(1)->setKey(k); }},
        {"GanttItem", 50211, "clsGanttItem",
         [&] { ctl.GanttItems()->Add("a", "R1", 1, 2, "A"); ctl.GanttItems()->Add("b", "R1", 1, 2, "B"); },
         [&] { return ctl.GanttItems()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.GanttItems()->mp_oAt(1)->setKey(k); }},
        {"Style", 50182, "clsStyle", [&] { ctl.Styles()->Add("A"); ctl.Styles()->Add("B"); },
         [&] { return ctl.Styles()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.Styles()->mp_oAt(1)->setKey(k); }},
        {"Layer", 50239, "clsLayer", [&] { ctl.Layers()->Add("A"); ctl.Layers()->Add("B"); },
         [&] { return ctl.Layers()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.Layers()->mp_oAt(1)->setKey(k); }},
        {"TimeBlock", 50211, "clsTimeBlock",
         [&] { ctl.TimeBlocks()->Add(1, 2, "A"); ctl.TimeBlocks()->Add(1, 2, "B"); },
         [&] { return ctl.TimeBlocks()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.TimeBlocks()->mp_oAt(1)->setKey(k); }},
        {"Milestone", 50330, "clsMilestone",
         [&] { ctl.Milestones()->Add("a", "R1", 1, "A"); ctl.Milestones()->Add("b", "R1", 1, "B"); },
         [&] { return ctl.Milestones()->mp_oAt(2)->Key(); },
         [&](const QString &k) { ctl.Milestones()->mp_oAt(2)->setKey(k); }},
        {"Percentage", 50331, "clsPercentage",
         [&] { ctl.Percentages()->Add("I", "0", 1, "A"); ctl.Percentages()->Add("I", "0", 1, "B"); },
         [&] { return ctl.Percentages()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.Percentages()->mp_oAt(1)->setKey(k); }},
        {"PercentageGroup", 50332, "clsPercentageGroup",
         [&] { ctl.PercentageGroups()->Add("A"); ctl.PercentageGroups()->Add("B"); },
         [&] { return ctl.PercentageGroups()->mp_oAt(1)->Key(); },
         [&](const QString &k) { ctl.PercentageGroups()->mp_oAt(1)->setKey(k); }},
        {"predecessor", 50211, "clsPredecessor",
         [&] { links->Add("x", OT_GANTTITEM, "A"); links->Add("y", OT_GANTTITEM, "B"); },
         [&] { return links->mp_oAt(1)->Key(); },
         [&](const QString &k) { links->mp_oAt(1)->setKey(k); }},
    };
    // The cases run in turn on the same control, each in its own collection.
    for (const Case &c : cases) {
        c.addTwo();
        ASSERT_EQ(c.firstKey(), "A") << c.kind;
        spy.clear();
        // "b" clashes with B in other case and "42" reads as a number, so both are refused with
        // identical reports.
        c.setFirstKey("b");
        c.setFirstKey("42");
        const QString report = QString::number(c.number) + "|Numeric or duplicate " + c.kind
                               + " object key|KorvaneGanttControl." + c.source + ".Let Key";
        EXPECT_EQ(reports(), QStringList({report, report})) << c.kind;
        EXPECT_EQ(c.firstKey(), "A") << c.kind;
        spy.clear();
        // A change of letter case of the object's own key is accepted without report.
        c.setFirstKey("a");
        EXPECT_EQ(c.firstKey(), "a") << c.kind;
        EXPECT_TRUE(reports().isEmpty()) << c.kind;
    }
}

// Removing layer 2 takes the items on "2", "2.0" and on its key; "3" keeps its text and now
// names the former fourth layer.
TEST_F(ModelTest, RemovingALayerTakesItsObjects)
{
    addRows({"R1"});
    // L1 to L4 stand at positions 1 to 4.
    for (const char *key : {"L1", "L2", "L3", "L4"})
        ctl.Layers()->Add(key);
    const std::pair<const char *, const char *> items[] = {
        {"I1", "2"}, {"I2", "2.0"}, {"I3", "L2"}, {"I4", "l2"}, {"I5", "3"}, {"I6", "0"}};
    for (const auto &[key, layer] : items)
        ctl.GanttItems()->Add(key, "R1", 1, 2, key, "0", {}, layer);
    ctl.Milestones()->Add("m", "R1", 1, "M1", "0", {}, "L2");
    ctl.Milestones()->Add("m", "R1", 1, "M2", "0", {}, "L1");
    ctl.setCurrentLayer("L2");

    // I1, I2 and I3 go; I4 stays because the cascade compares keys with letter case counting;
    // milestone M1 on "L2" goes as well.
    ctl.Layers()->Remove("2");
    EXPECT_EQ(keys(*ctl.GanttItems()), "I4,I5,I6");
    EXPECT_EQ(ctl.GanttItems()->Item("I5")->LayerIndex(), "3");
    // "3" is kept as text, and after the removal position 3 is L4.
    EXPECT_EQ(ctl.Layers()->mp_oResolveLayer("3")->Key(), "L4");
    EXPECT_EQ(keys(*ctl.Milestones()), "M2");
    // The current layer was the removed one, so it falls back to "0".
    EXPECT_EQ(ctl.CurrentLayer(), "0");
    // Three items are recorded as removed; the cascade's milestone is not counted here.
    EXPECT_EQ(ctl.GanttItems()->RemovedObjects().size(), 3u);
    EXPECT_EQ(ctl.Layers()->RemovedObjects().size(), 1u);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ModelTest, ClearingLayersKeepsOnlyTheBaseLayer)
{
    addRows({"R1"});
    ctl.Layers()->Add("L1");
    ctl.GanttItems()->Add("a", "R1", 1, 2, "I1", "0", {}, "0");
    ctl.GanttItems()->Add("b", "R1", 1, 2, "I2", "0", {}, "L1");
    ctl.GanttItems()->Add("c", "R1", 1, 2, "I3", "0", {}, "1");
    ctl.Milestones()->Add("m", "R1", 1, "M1", "0", {}, "1");
    ctl.Milestones()->Add("m", "R1", 1, "M2");
    // Every item and milestone not on "0" goes, whether named by key or by position; M2, added
    // without a layer, stays.
    ctl.Layers()->Clear();
    EXPECT_EQ(keys(*ctl.GanttItems()), "I1");
    EXPECT_EQ(keys(*ctl.Milestones()), "M2");
    // The base layer is not counted among the layers.
    EXPECT_EQ(ctl.Layers()->Count(), 0);
    EXPECT_EQ(ctl.CurrentLayer(), "0");
}

TEST_F(ModelTest, LayerResolution)
{
    // The second argument hides the layer.
    ctl.Layers()->Add("L1", false);
    EXPECT_EQ(ctl.Layers()->mp_oResolveLayer("0"), ctl.Layers()->mp_oBaseLayer());
    EXPECT_TRUE(ctl.Layers()->mp_oBaseLayer()->Visible());
    EXPECT_FALSE(ctl.Layers()->mp_oResolveLayer("l1")->Visible());
    // A newly added layer is dirty.
    EXPECT_TRUE(ctl.Layers()->mp_oResolveLayer("1")->Dirty());
    // An unknown key and a position past the end both give null, reported as 50358 and 50360 in
    // call order; the lookups that succeed report nothing.
    EXPECT_EQ(ctl.Layers()->mp_oResolveLayer("x"), nullptr);
    EXPECT_EQ(ctl.Layers()->mp_oResolveLayer("5"), nullptr);
    EXPECT_EQ(numbers(), (QList<long>{50358, 50360}));
}

// Removing a milestone takes the milestone links that named it; Gantt-item links stay.
TEST_F(ModelTest, RemovingAMilestoneRemovesLinksToIt)
{
    addRows({"R1"});
    ctl.Milestones()->Add("a", "R1", 1, "M1");
    ctl.Milestones()->Add("b", "R1", 2, "M2");
    const auto links = ctl.Milestones()->Item("M2")->Predecessors();
    // Links to M1 as milestone, to M1 as Gantt item, and to m1 as milestone.
    links->Add("M1", OT_MILESTONE);
    links->Add("M1", OT_GANTTITEM);
    links->Add("m1", OT_MILESTONE);
    ctl.setSelectedMilestoneIndex(2);

    // Only the first link goes: the type must be milestone and the key must match in letter case.
    ctl.Milestones()->Remove("M1");
    ASSERT_EQ(links->Count(), 2);
    EXPECT_EQ(links->mp_oAt(1)->PredecessorType(), OT_GANTTITEM);
    EXPECT_EQ(links->mp_oAt(2)->PredecessorKey(), "m1");
    // The selection pointed at a milestone, so it is reset to 0.
    EXPECT_EQ(ctl.SelectedMilestoneIndex(), 0);
    EXPECT_EQ(ctl.Milestones()->Item("M2")->Index(), 1);
}

TEST_F(ModelTest, MilestoneAddAndSort)
{
    addRows({"R1"});
    // "r1" finds row R1 yet is stored as given; a blank style becomes "0" and picture text "3" the
    // number 3.
    ctl.Milestones()->Add("late", "r1", 5, "M1", " ", "3");
    // R7 names no row: 50381 is reported and the milestone is kept with an empty row key.
    ctl.Milestones()->Add("early", "R7", 2, "M2");
    EXPECT_EQ(reports(), QStringList{"50381|Invalid Row Key|KorvaneGanttControl.clsMilestone.Let RowKey"});
    const auto first = ctl.Milestones()->Item("M1");
    EXPECT_EQ(first->RowKey(), "r1");
    EXPECT_EQ(first->StyleIndex(), "0");
    EXPECT_EQ(first->PictureIndex(), 3);
    EXPECT_TRUE(ctl.Milestones()->Item("M2")->RowKey().isEmpty());

    // Dates 2 and 5 in ascending order put M2 before M1.
    ctl.Milestones()->Sort("MilestoneDate", false, ES_DATE);
    EXPECT_EQ(keys(*ctl.Milestones()), "M2,M1");
}

TEST_F(ModelTest, PercentageFoundByKeyAfterAnotherIsRemoved)
{
    ctl.Percentages()->Add("I1", "G", 10.5f, "P1");
    ctl.Percentages()->Add("I2", "G", 20, "P2");
    // After P1 goes, P2 moves to position 1 and is still found by its key in other case.
    ctl.Percentages()->Remove("P1");
    const auto percentage = ctl.Percentages()->Item("p2");
    ASSERT_TRUE(percentage);
    EXPECT_EQ(percentage->Index(), 1);
    EXPECT_EQ(percentage->Percent(), 20.0f);
    EXPECT_EQ(percentage->GanttItemKey(), "I2");
}

// A removed group takes the percentages that name it by position ("2", "2.0") or by key.
TEST_F(ModelTest, RemovingAPercentageGroupTakesItsPercentages)
{
    for (const char *key : {"G1", "G2", "G3"})
        ctl.PercentageGroups()->Add(key);
    const std::pair<const char *, const char *> percentages[] = {
        {"P1", "2"}, {"P2", "G2"}, {"P3", "2.0"}, {"P4", "3"}, {"P5", "G1"}, {"P6", "g2"}};
    for (const auto &[key, group] : percentages)
        ctl.Percentages()->Add("I", group, 1, key);
    // The group is found under "g2"; P1, P2 and P3 go, while P6 stays because the cascade compares
    // keys with letter case counting.
    ctl.PercentageGroups()->Remove("g2");
    EXPECT_EQ(keys(*ctl.Percentages()), "P4,P5,P6");
    EXPECT_TRUE(ctl.PercentageGroups()->Item("G3")->Visible());

    // Clearing the groups takes every percentage, whatever group it named.
    ctl.PercentageGroups()->Clear();
    EXPECT_EQ(ctl.Percentages()->Count(), 0);
}

TEST_F(ModelTest, TimeBlocksAreStoredAndDirtyAfterAdd)
{
    // Start 3 after end 1 is stored as given, the key is trimmed, and a blank style becomes "0".
    ctl.TimeBlocks()->Add(3, 1, " T1 ", " ");
    const auto block = ctl.TimeBlocks()->Item("T1");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->StartDate(), 3);
    EXPECT_EQ(block->EndDate(), 1);
    EXPECT_EQ(block->StyleIndex(), "0");
    EXPECT_TRUE(block->Dirty());
    // Removal by position; the later lookup of "T1" gives null with 50216, the only report of this
    // test.
    ctl.TimeBlocks()->Remove("1");
    EXPECT_EQ(ctl.TimeBlocks()->RemovedObjects().size(), 1u);
    EXPECT_EQ(ctl.TimeBlocks()->Item("T1"), nullptr);
    EXPECT_EQ(numbers(), QList<long>{50216});
}

// Days 0 to 4 hold two spans, 7 to 12 and 13 to 19 hours as fractions of a day; days 5 and 6 and
// every later span start at 0.
TEST(Coretimes, DefaultWeekAndBounds)
{
    clsCoretimes coretimes;
    EXPECT_EQ(clsCoretimes::Max(), 7);
    for (long day = 0; day < 7; ++day) {
        const bool workday = day < 5;
        EXPECT_DOUBLE_EQ(coretimes.StartTime(day, 0), workday ? 7.0 / 24 : 0) << day;
        EXPECT_DOUBLE_EQ(coretimes.StopTime(day, 0), workday ? 12.0 / 24 : 0) << day;
        EXPECT_DOUBLE_EQ(coretimes.StartTime(day, 1), workday ? 13.0 / 24 : 0) << day;
        EXPECT_DOUBLE_EQ(coretimes.StopTime(day, 1), workday ? 19.0 / 24 : 0) << day;
        EXPECT_EQ(coretimes.StartTime(day, 2), 0) << day;
    }

    struct Case {
        long weekday;
        long ix;
        const char *source;
        std::function<void(clsCoretimes &)> call;
    };
    // Weekday and span index must each lie in 0 to 6; 7 and -1 on either side raise error 9 with
    // the getter's or setter's own source.
    const Case cases[] = {
        {0, 7, "clsCoretimes:StartTime:Get", [](clsCoretimes &c) { (void)c.StartTime(0, 7); }},
        {0, -1, "clsCoretimes:StopTime:Let", [](clsCoretimes &c) { c.setStopTime(0, -1, 0.5); }},
        {7, 0, "clsCoretimes:StartTime:Let", [](clsCoretimes &c) { c.setStartTime(7, 0, 0.5); }},
        {-1, 0, "clsCoretimes:StopTime:Get", [](clsCoretimes &c) { (void)c.StopTime(-1, 0); }},
    };
    for (const Case &c : cases) {
        try {
            c.call(coretimes);
            ADD_FAILURE() << c.source << " did not raise";
        } catch (const ChartError &e) {
            EXPECT_EQ(e.Number, 9) << c.source;
            EXPECT_EQ(e.Source, c.source);
        }
    }

    // 6 is the last valid span index on the last day.
    coretimes.setStartTime(6, 6, 0.25);
    EXPECT_EQ(coretimes.StartTime(6, 6), 0.25);
    // Resetting the defaults clears what was set.
    coretimes.mp_ResetDefaults();
    EXPECT_EQ(coretimes.StartTime(6, 6), 0);
}

TEST(Tasks, NewIdsFollowTheLargestAndRemovedTasksWaitForTheSave)
{
    clsTasks tasks;
    // The first new task on an empty list gets ID 1.
    EXPECT_EQ(tasks.AddNew()->ID(), 1);
    for (long id : {2L, 7L})
        ASSERT_TRUE(tasks.mp_oAddLoaded(id, "t", 3));
    // A loaded ID held already is refused with null, and a loaded task is not dirty.
    EXPECT_EQ(tasks.mp_oAddLoaded(7, "again", 1), nullptr);
    EXPECT_FALSE(tasks.Item(7)->Dirty());

    const auto eight = tasks.AddNew();
    // A new ID is the largest held plus 1: 7 + 1 = 8.
    EXPECT_EQ(eight->ID(), 8);
    EXPECT_TRUE(eight->Dirty());
    tasks.Remove(eight);
    EXPECT_EQ(tasks.Item(8), nullptr);
    EXPECT_EQ(tasks.RemovedTasks().size(), 1u);
    // Once 8 is removed, 7 is the largest again, so 8 is handed out anew.
    EXPECT_EQ(tasks.AddNew()->ID(), 8);

    QList<long> order;
    for (const auto &task : tasks)
        order << task->ID();
    EXPECT_EQ(order, (QList<long>{1, 2, 7, 8}));

    // Unlike the chart collections above, clearing the tasks also empties the removed list.
    tasks.Clear();
    EXPECT_EQ(tasks.Count(), 0);
    EXPECT_TRUE(tasks.RemovedTasks().empty());
}
