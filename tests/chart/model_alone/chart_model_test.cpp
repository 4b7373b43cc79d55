#include "recording_host.h"

#include "model/chart_error.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/milestones.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ChartModelTest : public ::testing::Test
{
protected:
    void addRows(std::initializer_list<const char *> keys)
    {
        for (const char *key : keys)
            model.Rows()->Add(key);
    }

    template <typename Collection>
    [[nodiscard]] static QString keys(const Collection &collection)
    {
        QStringList result;
        for (long p = 1; p <= collection.mp_oEngine().m_lCount(); ++p)
            result << collection.mp_oAt(p)->Key();
        return result.join(',');
    }

    RecordingHost host;
    clsChartModel model{&host};
};

// Removing a row takes its Gantt items and milestones along (row keys compared exactly) and
// clears the row selection; removing a heading takes its cell out of every row.
TEST_F(ChartModelTest, RemovalsCascadeThroughTheModel)
{
    for (const char *caption : {"Name", "Plate", "Bay"})
        model.RowHeadings()->Add(caption);
    addRows({"R1", "R2"});
    model.GanttItems()->Add("a", "R1", 1, 2, "I1");
    model.GanttItems()->Add("b", "R2", 1, 2, "I2");
    model.GanttItems()->Add("c", "R1", 3, 4, "I3");
    model.Milestones()->Add("m", "R1", 1, "M1");
    model.Milestones()->Add("n", "R2", 1, "M2");
    model.Rows()->Item("R2")->RowValue(3)->setCaption("bay 2");
    model.setSelectedRowIndex(1);
    ASSERT_EQ(model.FirstVisibleRow(), 1);

    model.Rows()->Remove("R1");
    EXPECT_EQ(keys(*model.Rows()), "R2");
    EXPECT_EQ(keys(*model.GanttItems()), "I2");
    EXPECT_EQ(keys(*model.Milestones()), "M2");
    EXPECT_EQ(model.SelectedRowIndex(), 0);

    model.setSelectedRowHeadingIndex(2);
    model.RowHeadings()->Remove("2");
    const auto row = model.Rows()->Item("R2");
    ASSERT_EQ(row->mp_lRowValueCount(), 2);
    EXPECT_EQ(row->RowValue(2)->Caption(), "bay 2");
    EXPECT_EQ(row->RowValue(2)->mp_lHeadingPosition(), 2);
    EXPECT_EQ(model.SelectedRowHeadingIndex(), 0);
    EXPECT_TRUE(host.reports.isEmpty());
    EXPECT_GT(host.redraws, 0);
}

// Every removal and clearing of a collection puts its selection index back to 0.
TEST_F(ChartModelTest, SelectionIndexesFollowRemovals)
{
    model.RowHeadings()->Add("Name");
    addRows({"R1", "R2"});
    model.GanttItems()->Add("a", "R1", 1, 2, "I1");
    model.GanttItems()->Add("b", "R2", 1, 2, "I2");
    model.Milestones()->Add("m", "R1", 1, "M1");

    struct Case {
        const char *name;
        std::function<void()> select;
        std::function<void()> remove;
        std::function<long()> selected;
    };
    const Case cases[] = {
        {"item", [&] { model.setSelectedGanttItemIndex(2); },
         [&] { model.GanttItems()->Remove("I2"); }, [&] { return model.SelectedGanttItemIndex(); }},
        {"milestone", [&] { model.setSelectedMilestoneIndex(1); },
         [&] { model.Milestones()->Clear(); }, [&] { return model.SelectedMilestoneIndex(); }},
        {"row", [&] { model.setSelectedRowIndex(2); }, [&] { model.Rows()->Remove("2"); },
         [&] { return model.SelectedRowIndex(); }},
        {"heading", [&] { model.setSelectedRowHeadingIndex(1); },
         [&] { model.RowHeadings()->Clear(); }, [&] { return model.SelectedRowHeadingIndex(); }},
        {"items cleared", [&] { model.setSelectedGanttItemIndex(1); },
         [&] { model.Rows()->Clear(); }, [&] { return model.SelectedGanttItemIndex(); }},
    };
    for (const Case &c : cases) {
        c.select();
        ASSERT_NE(c.selected(), 0) << c.name;
        c.remove();
        EXPECT_EQ(c.selected(), 0) << c.name;
    }

    // Outside 1..count the last object is selected, 0 when there is none.
    addRows({"R3", "R4"});
    model.setSelectedRowIndex(9);
    EXPECT_EQ(model.SelectedRowIndex(), 2);
    model.setSelectedGanttItemIndex(1);
    EXPECT_EQ(model.SelectedGanttItemIndex(), 0);
    EXPECT_TRUE(host.reports.isEmpty());
}

// The fixed column grows with its headings while the time line keeps 25 pixels, and is
// narrowed to the headings (its scroll position back at 0) when they shrink.
TEST_F(ChartModelTest, HeadingsFitTheFixedColumn)
{
    host.scaleWidth = 300;
    struct Step {
        const char *name;
        std::function<void()> change;
        long width;
        int scrollResets;
    };
    const Step steps[] = {
        {"first heading", [&] { model.RowHeadings()->Add("A", 100); }, 100, 0},
        {"second heading", [&] { model.RowHeadings()->Add("B", 150); }, 250, 0},
        {"no room left", [&] { model.RowHeadings()->Add("C", 100); }, 250, 0},
        {"wider than the headings", [&] { model.RowHeadings()->Remove("3"); }, 250, 0},
        {"headings shrink", [&] { model.RowHeadings()->Remove("2"); }, 100, 1},
        {"headings gone", [&] { model.RowHeadings()->Clear(); }, 0, 2},
    };
    for (const Step &s : steps) {
        s.change();
        EXPECT_EQ(host.fixedColumnWidth, s.width) << s.name;
        EXPECT_EQ(host.scrollResets, s.scrollResets) << s.name;
    }
}

// Failures reach the host under the same numbers and sources as through the control; without
// a host they are raised to the caller with the same number and description.
TEST_F(ChartModelTest, FailuresAreReportedUnderTheirNumbersAndSources)
{
    addRows({"R1"});
    struct Case {
        const char *name;
        std::function<void(clsChartModel &)> act;
        QStringList reports;
    };
    const Case cases[] = {
        {"numeric row key", [](clsChartModel &m) { m.Rows()->Add("12"); },
         {"50223|Numeric or duplicate Row object key|KorvaneGanttControl.clsRow.Let Key"}},
        {"item on a missing row", [](clsChartModel &m) { m.GanttItems()->Add("x", "R7", 1, 2, "K"); },
         {"50212|Invalid Row Key|KorvaneGanttControl.clsGanttItem.Let RowKey"}},
        {"missing row removed", [](clsChartModel &m) { m.Rows()->Remove("R7"); },
         {"50000|R7\r\nRow object not found, invalid key|KorvaneGanttControl.clsRows.Get m_oItem",
          "50235|Row object not found, invalid key|KorvaneGanttControl.clsRows.Remove"}},
        {"heading out of bounds", [](clsChartModel &m) { (void)m.RowHeadings()->Item(4); },
         {"50226|RowHeading index out of bounds|KorvaneGanttControl.clsRowHeadings.Get Item"}},
        {"conflict on a missing layer",
         [](clsChartModel &m) { (void)m.mp_bDetectConflict(1, 2, "R1", 0, "L9", OT_GANTTITEM); },
         {"50000|Invalid Layer Index|KorvaneGanttControl.mp_bDetectConflict"}},
    };
    for (const Case &c : cases) {
        host.reports.clear();
        c.act(model);
        EXPECT_EQ(host.reports, c.reports) << c.name;

        clsChartModel alone;
        alone.Rows()->Add("R1");
        try {
            c.act(alone);
            ADD_FAILURE() << c.name << ": nothing raised";
        } catch (const ChartError &e) {
            // A failure inside a member's trap leaves under the member's own source.
            EXPECT_EQ(QString::number(e.Number) + '|' + e.Description,
                      c.reports.first().section('|', 0, 1))
                << c.name;
        }
    }
}

// New objects take the host's settings; removing a layer takes its objects and puts the
// host's current layer back on the base layer; conflicts are answered from the row's items.
TEST_F(ChartModelTest, HostSettingsLayersAndConflicts)
{
    host.rowHeight = 33;
    host.defaultItemStyle = "S1";
    model.Styles()->Add("S1");
    addRows({"R1"});
    model.Layers()->Add("L1");
    model.GanttItems()->Add("base", "R1", 1, 3, "I1");
    model.GanttItems()->Add("top", "R1", 5, 8, "I2", "0", "", "L1");
    EXPECT_EQ(model.Rows()->Item("R1")->Height(), 33);
    EXPECT_EQ(model.GanttItems()->Item("I1")->StyleIndex(), "S1");

    EXPECT_TRUE(model.mp_bDetectConflict(2, 4, "R1", 0, "0", OT_GANTTITEM));
    EXPECT_FALSE(model.mp_bDetectConflict(2, 4, "R1", 0, "L1", OT_GANTTITEM));
    EXPECT_FALSE(model.GanttItems()->Item("I2")->InConflict());
    EXPECT_TRUE(model.mp_bDetectConflict(6, 6, "R1", 0, "1", OT_MILESTONE));

    model.Layers()->Remove("L1");
    EXPECT_EQ(keys(*model.GanttItems()), "I1");
    EXPECT_EQ(host.currentLayer, "0");
    EXPECT_TRUE(host.reports.isEmpty());
}

// A collection the model lets go of no longer reaches it: its failures are raised.
TEST_F(ChartModelTest, ReleasedAndReplacedCollectionsAreDetached)
{
    const auto rows = model.Rows();
    model.setRows(std::make_shared<clsRows>());
    EXPECT_EQ(model.Rows()->mp_oModel(), &model);
    EXPECT_EQ(rows->mp_oModel(), nullptr);
    EXPECT_THROW(rows->Add("12"), ChartError);

    model.setRows(nullptr);
    ASSERT_TRUE(model.Rows());
    const auto items = model.GanttItems();
    model.mp_ReleaseCollections();
    EXPECT_EQ(model.Rows(), nullptr);
    EXPECT_EQ(items->mp_oModel(), nullptr);
    EXPECT_TRUE(host.reports.isEmpty());
}

} // namespace
