/*
 * Tests how TavoraChartCtl holds its collections together. Selection indexes are brought into
 * range per collection. Swapping a collection reattaches ownership, and held objects keep working
 * once the control is gone. A new control starts empty with a default week and style. Objects
 * loaded from file bypass checks, Clear empties all but tasks and core times, and the fixed column
 * width and its scroll bar follow the row headings.
 */
#include "model_fixture.h"
#include "model/coretimes.h"
#include "model/tasks.h"

#include <QScrollBar>

#include <functional>

// A selection index outside 1..count selects the last object (0 when there is none).
TEST_F(ModelTest, SelectionIndexesClampToTheirCollections)
{
    // Four items, two rows and three headings give the counts listed in the table; no milestones
    // are added.
    addRows({"R1", "R2"});
    for (const char *caption : {"H1", "H2", "H3"})
        ctl.RowHeadings()->Add(caption);
    for (const char *key : {"I1", "I2", "I3", "I4"})
        ctl.GanttItems()->Add(key, "R1", 1, 2, key);

    struct Case {
        const char *name;
        std::function<void(long)> set;
        std::function<long()> get;
        long count;
    };
    const Case cases[] = {
        {"GanttItem", [&](long v) { ctl.setSelectedGanttItemIndex(v); },
         [&] { return ctl.SelectedGanttItemIndex(); }, 4},
        {"Row", [&](long v) { ctl.setSelectedRowIndex(v); }, [&] { return ctl.SelectedRowIndex(); }, 2},
        {"RowHeading", [&](long v) { ctl.setSelectedRowHeadingIndex(v); },
         [&] { return ctl.SelectedRowHeadingIndex(); }, 3},
        {"RowValue", [&](long v) { ctl.setSelectedRowValueIndex(v); },
         [&] { return ctl.SelectedRowValueIndex(); }, 3},
        {"Milestone", [&](long v) { ctl.setSelectedMilestoneIndex(v); },
         [&] { return ctl.SelectedMilestoneIndex(); }, 0},
    };
    for (const Case &c : cases) {
        // Zero, a negative value and one past the count all land on the count. For milestones,
        // with none present, that is 0.
        for (long value : {0L, -3L, c.count + 1}) {
            c.set(value);
            EXPECT_EQ(c.get(), c.count) << c.name << ' ' << value;
        }
        // An in-range index is kept as set, checked only where at least two objects exist.
        if (c.count >= 2) {
            c.set(2);
            EXPECT_EQ(c.get(), 2) << c.name;
        }
    }
}

TEST_F(ModelTest, ReplacingACollectionAttachesTheNewOneToTheControl)
{
    const auto oldRows = ctl.Rows();
    auto rows = std::make_shared<clsRows>();
    // The new collection is bound to the control's model and the old one is detached from it.
    ctl.setRows(rows);
    EXPECT_EQ(ctl.Rows(), rows);
    EXPECT_EQ(rows->mp_oModel(), &ctl.mp_oModel());
    EXPECT_EQ(oldRows->mp_oModel(), nullptr);

    // A null collection is ignored and the current one kept.
    ctl.setRows(nullptr);
    EXPECT_EQ(ctl.Rows(), rows);

    // The numeric key "12" is refused, and the replacement collection reports through the control
    // like the original.
    ctl.Rows()->Add("12");
    EXPECT_EQ(numbers(), QList<long>{50223});
}

// Objects the host still holds after the control is gone work on their own: without a control
// a refused key is raised to the caller.
TEST(ControlLifetime, HeldObjectsOutliveTheControl)
{
    std::shared_ptr<clsRow> row;
    std::shared_ptr<clsRows> rows;
    std::shared_ptr<clsPredecessors> links;
    {
        // The control lives only inside this block, while the shared pointers keep its objects
        // alive past it.
        TavoraChartCtl ctl;
        ctl.Rows()->Add("R1");
        ctl.Milestones()->Add("m", "R1", 1, "M1");
        rows = ctl.Rows();
        row = rows->Item("R1");
        links = ctl.Milestones()->Item("M1")->Predecessors();
    }
    EXPECT_EQ(rows->mp_oModel(), nullptr);
    EXPECT_EQ(links->mp_oModel(), nullptr);
    row->setKey("R2");
    EXPECT_EQ(row->Key(), "R2");
    // Without a control, a numeric key is raised as ChartError rather than reported, and the
    // refused Add leaves the count at 1.
    EXPECT_THROW(row->setKey("12"), ChartError);
    EXPECT_THROW(rows->Add("34"), ChartError);
    EXPECT_EQ(rows->Count(), 1);
}

TEST(ControlLifetime, FreshControlHoldsEmptyCollectionsAndTheDefaultWeek)
{
    TavoraChartCtl ctl;
    EXPECT_EQ(ctl.Rows()->Count(), 0);
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(ctl.Styles()->Count(), 0);
    EXPECT_EQ(ctl.Tasks()->Count(), 0);
    // The default core start time reads 13 hours as a fraction of a day.
    EXPECT_DOUBLE_EQ(ctl.Coretimes()->StartTime(4, 1), 13.0 / 24);
    EXPECT_EQ(ctl.Styles()->mp_oDefaultStyle()->mp_oResolvedColor(clsStyle::BackColourSlot),
              ctl.mp_ConvertColor(0x8000000F));
}

// The file readers append objects as stored: no checks, not marked changed.
TEST_F(ModelTest, LoadedObjectsAreAppendedUncheckedAndClean)
{
    addRows({"R1"});
    // The callback fills the appended object directly. "gone" names no row yet causes no report,
    // and the item is not marked changed.
    const auto item = ctl.GanttItems()->mp_oAddLoaded([](clsGanttItem &loaded) {
        loaded.setKey("K1");
        loaded.setRowKey("gone");
        loaded.setID(17);
    });
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_FALSE(item->Dirty());
    EXPECT_EQ(item->RowKey(), "gone");
    EXPECT_EQ(item->ID(), 17);
    // The loaded key still enters the key map, found here by its lower-case form.
    EXPECT_EQ(ctl.GanttItems()->Item("k1"), item);

    // A later key change goes through the usual setter, updating the map and marking the item
    // changed.
    item->setKey("K2");
    EXPECT_EQ(ctl.GanttItems()->Item("K2"), item);
    EXPECT_TRUE(item->Dirty());
}

// Clear empties every collection of the chart; tasks and core times keep their contents.
TEST_F(ModelTest, ControlClearEmptiesTheCollections)
{
    ctl.RowHeadings()->Add("H");
    addRows({"R1"});
    ctl.GanttItems()->Add("i", "R1", 1, 2);
    ctl.Milestones()->Add("m", "R1", 1);
    ctl.Styles()->Add("S");
    ctl.Layers()->Add("L");
    ctl.TimeBlocks()->Add(1, 2);
    ctl.PercentageGroups()->Add("G");
    ctl.Percentages()->Add("i", "G", 5);
    ctl.Tasks()->AddNew();
    ctl.Coretimes()->setStartTime(6, 0, 0.25);

    // Nine collections must be empty afterwards, while the task and the 0.25 start time survive,
    // with no report raised.
    ctl.Clear();
    for (long count : {ctl.Rows()->Count(), ctl.GanttItems()->Count(), ctl.Milestones()->Count(),
                       ctl.Styles()->Count(), ctl.Layers()->Count(), ctl.RowHeadings()->Count(),
                       ctl.TimeBlocks()->Count(), ctl.PercentageGroups()->Count(),
                       ctl.Percentages()->Count()})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(ctl.Tasks()->Count(), 1);
    EXPECT_EQ(ctl.Coretimes()->StartTime(6, 0), 0.25);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ModelTest, NarrowingTheFixedColumnPutsItsScrollBarBackAtZero)
{
    ctl.resize(400, 300);
    ctl.RowHeadings()->Add("A", 200);
    ctl.RowHeadings()->Add("B", 200);
    ctl.mp_SetFixedColumnWidthRaw(150);
    ctl.vsbHorizontal1()->setRange(0, 250);
    ctl.vsbHorizontal1()->setValue(120);
    ctl.RowHeadings()->Remove("2"); // 200 still leaves room for the time line: it grows
    EXPECT_EQ(ctl.FixedColumnWidth(), 200);
    EXPECT_EQ(ctl.vsbHorizontal1()->value(), 120);
    // Once no heading remains, the width drops to 0 and the scroll bar value returns to 0.
    ctl.RowHeadings()->Remove("1");
    EXPECT_EQ(ctl.FixedColumnWidth(), 0);
    EXPECT_EQ(ctl.vsbHorizontal1()->value(), 0);
}
