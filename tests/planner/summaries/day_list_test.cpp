#include "day_summary_fixture.h"

#include "store/addon_data.h"
#include "summaries/day_list.h"

namespace korvane::test {
namespace {

class DayListTest : public DaySummaryTest
{
protected:
    [[nodiscard]] QStringList textsOf(const clsDayList &list, const QString &key) const
    {
        for (const auto &line : list.Lines()) {
            if (line.key() == key)
                return clsDayList::ShownTexts(line);
        }
        return {};
    }

    [[nodiscard]] static QStringList keysOf(const clsDayList &list)
    {
        QStringList keys;
        for (const auto &line : list.Lines())
            keys << line.key();
        return keys;
    }
};

// Each appointment's line on D: times on D or "---", resource, caption, text and tasks; an
// empty row of texts means the appointment is not listed.
TEST_F(DayListTest, LinesShowTheTimesOnTheDay)
{
    struct Case {
        const char *key;
        DateTime start;
        DateTime end;
        QStringList texts;
    };
    const Case cases[] = {
        {"night", at(D - 1, 22), at(D, 2), {"---", "02:00", "Bay 1", "Caption night", "", ""}},
        {"long", at(D, 9), at(D + 2, 0), {"09:00", "---", "Bay 1", "Caption long", "", ""}},
        {"span", at(D - 1, 8), at(D + 1, 8), {"---", "---", "Bay 1", "Caption span", "", ""}},
        {"instant", at(D, 10, 30), at(D, 10, 30), {"10:30", "10:30", "Bay 1", "Caption instant", "", ""}},
        {"midnight", at(D, 0), at(D, 0), {"---", "---", "Bay 1", "Caption midnight", "", ""}},
        {"endsAtMidnight", at(D - 1, 20), at(D, 0), {}},
        {"tomorrow", at(D + 1, 0), at(D + 1, 1), {}},
        {"yesterday", at(D - 3, 8), at(D - 1, 23, 59), {}},
    };
    for (const Case &c : cases)
        addItem(c.key, "R1", c.start, c.end);

    clsDayList list;
    list.Rebuild(chart, D);
    for (const Case &c : cases)
        EXPECT_EQ(textsOf(list, c.key), c.texts) << c.key;
}

// An appointment ending at midnight belongs to the day it ends with, showing its own start.
TEST_F(DayListTest, AppointmentEndingAtMidnightStaysOnTheDayBefore)
{
    addItem("late", "R1", at(D - 1, 20), at(D, 0));
    clsDayList list;
    list.Rebuild(chart, D - 1);
    EXPECT_EQ(textsOf(list, "late"), QStringList({"20:00", "---", "Bay 1", "Caption late", "", ""}));
    EXPECT_FALSE(clsDayList::Belongs(at(D - 1, 20), at(D, 0), D));
    EXPECT_TRUE(clsDayList::Belongs(at(D - 1, 20), at(D, 0, 1), D));
}

TEST_F(DayListTest, ResourceTextAndTasksComeFromTheAppointment)
{
    auto item = addItem("full", "R2", at(D, 8), at(D, 9));
    item->setText("Oil change");
    clsAddOnData tag;
    tag.setValue("$CUSTOMER", "Smith");
    tag.setValue("$TASKTX", "Wheels\r\nBrakes");
    item->setTag(tag.AddOnData());
    // As a file can hold it: an appointment whose row key names no row.
    chart.GanttItems()->mp_oAddLoaded([&](clsGanttItem &orphan) {
        orphan.mp_SetKeyRaw("orphan");
        orphan.setRowKey("GONE");
        orphan.setCaption("Lost");
        orphan.setStartDate(at(D, 11));
        orphan.setEndDate(at(D, 12));
    });

    clsDayList list;
    list.Rebuild(chart, D);
    EXPECT_EQ(textsOf(list, "full"),
              QStringList({"08:00", "09:00", "Bay 2", "Caption full", "Oil change", "Wheels\r\nBrakes"}));
    EXPECT_EQ(textsOf(list, "orphan"), QStringList({"11:00", "12:00", "", "Lost", "", ""}));
    EXPECT_EQ(list.Lines().front().rowKey(), "R2");
}

// The sort state: a fresh sort or a new column is ascending; a toggle on the same column flips;
// a call without toggle keeps the direction.
TEST_F(DayListTest, SortStateFollowsTheClicks)
{
    struct Step {
        int column;
        bool toggle;
        int expectedColumn;
        bool expectedDescending;
    };
    const std::vector<Step> steps = {
        {clsDayList::ColText, true, clsDayList::ColText, false},   // never sorted: ascending
        {clsDayList::ColText, true, clsDayList::ColText, true},    // same column: flips
        {clsDayList::ColText, false, clsDayList::ColText, true},   // no toggle: keeps
        {clsDayList::ColStart, false, clsDayList::ColStart, false}, // rebuild: "Start" ascending
        {clsDayList::ColStart, true, clsDayList::ColStart, true},
        {clsDayList::ColStart, false, clsDayList::ColStart, true},  // rebuild keeps descending
        {clsDayList::ColEnd, false, clsDayList::ColEnd, false},
    };
    clsDayList list;
    for (const Step &step : steps) {
        list.Sort(step.column, step.toggle);
        EXPECT_EQ(list.SortColumn(), step.expectedColumn);
        EXPECT_EQ(list.SortDescending(), step.expectedDescending);
    }
}

TEST_F(DayListTest, SortOrdersByTimesOrByTextIgnoringCase)
{
    addItem("b", "R1", at(D, 9), at(D, 11))->setCaption("beta");
    addItem("a", "R2", at(D, 9), at(D, 10))->setCaption("Alpha");
    addItem("c", "R1", at(D - 1, 9), at(D, 8))->setCaption("Gamma");
    addItem("d", "R2", at(D, 7), at(D, 12))->setCaption("delta");

    clsDayList list;
    list.Rebuild(chart, D);
    // "---" (00:00) first; equal starts by their end.
    EXPECT_EQ(keysOf(list), QStringList({"c", "d", "a", "b"}));
    list.Sort(clsDayList::ColStart, true);
    EXPECT_EQ(keysOf(list), QStringList({"b", "a", "d", "c"}));
    list.Sort(clsDayList::ColEnd, true);
    EXPECT_EQ(keysOf(list), QStringList({"c", "a", "b", "d"}));
    list.Sort(clsDayList::ColCaption, true);
    EXPECT_EQ(keysOf(list), QStringList({"a", "b", "d", "c"}));
    list.Sort(clsDayList::ColCaption, true);
    EXPECT_EQ(keysOf(list), QStringList({"c", "d", "b", "a"}));
    list.Sort(clsDayList::ColResource, true);
    EXPECT_EQ(keysOf(list).mid(0, 2), QStringList({"c", "b"})); // Bay 1 first, order kept
}

TEST_F(DayListTest, HeadingsAreFoundIgnoringCase)
{
    EXPECT_EQ(clsDayList::ColumnOfHeading("resource"), clsDayList::ColResource);
    EXPECT_EQ(clsDayList::ColumnOfHeading("TASKS"), clsDayList::ColTasks);
    EXPECT_EQ(clsDayList::ColumnOfHeading("Key"), -1);
}

} // namespace
} // namespace korvane::test
