#include "config/window_places.h"
#include "document/old_item_record.h"
#include "editing/series_change.h"
#include "editing/series_change_dialogs.h"
#include "planner/editing/date_item_fixture.h"
#include "planner/store/store_fixture.h"
#include "timescale/date_time.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QTableWidget>

#include <deque>

using namespace korvane::test;

namespace {

constexpr DateTime Hour = 1.0 / 24;
const DateTime Monday = joinDateTime(dayNumberFromCivil(2024, 3, 4), 0, 0, 0);

// Answers the two series questions from a script and records what they were asked.
class ScriptedSeriesDialogs final : public iSeriesDialogs
{
public:
    std::deque<std::optional<SeriesChange>> changes;
    bool moveOthers = true;
    std::vector<SeriesChange> proposals;
    std::vector<std::vector<SeriesConflict>> conflicts;

    std::optional<SeriesChange> askSeriesChange(QWidget *, const SeriesChange &proposal) override
    {
        proposals.push_back(proposal);
        if (changes.empty())
            return proposal;
        auto answer = changes.front();
        changes.pop_front();
        return answer;
    }
    bool moveDespiteConflicts(QWidget *, const std::vector<SeriesConflict> &lines) override
    {
        conflicts.push_back(lines);
        return moveOthers;
    }
};

// Five daily appointments 08:00-09:00 of one series on "Bay 1", Monday to Friday.
class SeriesChangeTest : public StoreTest
{
protected:
    void SetUp() override
    {
        installSeriesDialogs(&dialogs);
        for (int day = 0; day < 5; ++day) {
            auto item = addItem(QStringLiteral("s%1").arg(day), QStringLiteral("R1"),
                                Monday + day + 8 * Hour, Monday + day + 9 * Hour,
                                QStringLiteral("{SERIES}"));
            store.Add(item, QString());
        }
    }
    void TearDown() override { installSeriesDialogs(nullptr); }

    // Moves appointment `day` as a mouse move would and runs the series rules.
    bool move(int day, DateTime start, DateTime end, const QString &row = QStringLiteral("R1"))
    {
        auto item = chart.GanttItems()->Item(QStringLiteral("s%1").arg(day));
        const OldItemRecord before = OldItemRecordOf(*item);
        item->setStartDate(start);
        item->setEndDate(end);
        item->setRowKey(row);
        store.UpdateItem(item, QString());
        return ItemMoved(chart, store, before, item);
    }

    [[nodiscard]] std::vector<DateTime> starts()
    {
        std::vector<DateTime> result;
        for (int day = 0; day < 5; ++day)
            result.push_back(chart.GanttItems()->Item(QStringLiteral("s%1").arg(day))->StartDate());
        return result;
    }

    [[nodiscard]] QStringList rows()
    {
        QStringList result;
        for (int day = 0; day < 5; ++day)
            result << chart.GanttItems()->Item(QStringLiteral("s%1").arg(day))->RowKey();
        return result;
    }

    // Every store record shows its chart item's times.
    void expectStoreFollowsChart()
    {
        for (long row = 0; row < store.Count(); ++row) {
            const QString key = store.XArray().Value(row, clsItemTable::ColKey).toString();
            auto item = chart.GanttItems()->Item(key);
            const double start = store.XArray().Value(row, clsItemTable::ColStartDate).toDouble()
                                 + store.XArray().Value(row, clsItemTable::ColStartTime).toDouble();
            EXPECT_NEAR(start, item->StartDate(), 1e-9) << key.toStdString();
        }
    }

    ScriptedSeriesDialogs dialogs;
};

} // namespace

// Two hours later with only "Start and End" for the subsequent ones: every later appointment
// moves two hours and takes the new duration; earlier ones keep their times.
TEST_F(SeriesChangeTest, SubsequentAppointmentsFollowTheMoveAndItsDuration)
{
    dialogs.changes.push_back(SeriesChange{ChangeStartAndEnd, SeriesScope::Subsequent});
    EXPECT_TRUE(move(1, Monday + 1 + 10 * Hour, Monday + 1 + 11.5 * Hour));

    ASSERT_EQ(dialogs.proposals.size(), 1u);
    EXPECT_EQ(dialogs.proposals[0].flags, ChangeStartAndEnd | ChangeOther);
    EXPECT_EQ(dialogs.proposals[0].scope, SeriesScope::Subsequent);
    const auto now = starts();
    EXPECT_DOUBLE_EQ(now[0], Monday + 8 * Hour);
    for (int day = 2; day < 5; ++day) {
        EXPECT_NEAR(now[size_t(day)], Monday + day + 10 * Hour, 1e-9);
        auto item = chart.GanttItems()->Item(QStringLiteral("s%1").arg(day));
        EXPECT_NEAR(item->EndDate() - item->StartDate(), 1.5 * Hour, 1e-9);
    }
    expectStoreFollowsChart();
}

TEST_F(SeriesChangeTest, CancelChangesOnlyTheMovedAppointment)
{
    dialogs.changes.push_back(std::nullopt);
    EXPECT_FALSE(move(1, Monday + 1 + 10 * Hour, Monday + 1 + 11 * Hour));
    const auto now = starts();
    EXPECT_NEAR(now[1], Monday + 1 + 10 * Hour, 1e-9);
    for (int day : {0, 2, 3, 4})
        EXPECT_NEAR(now[size_t(day)], Monday + day + 8 * Hour, 1e-9);
}

// A collision on Thursday: with "Move other appointments" the others move and Thursday stays;
// without it nothing else moves.
TEST_F(SeriesChangeTest, ACollisionKeepsTheCollidingOneOrStopsEverything)
{
    addItem(QStringLiteral("busy"), QStringLiteral("R1"), Monday + 3 + 10.5 * Hour,
            Monday + 3 + 11 * Hour);
    dialogs.changes.push_back(SeriesChange{ChangeStartAndEnd, SeriesScope::Subsequent});
    EXPECT_TRUE(move(1, Monday + 1 + 10 * Hour, Monday + 1 + 11 * Hour));
    ASSERT_EQ(dialogs.conflicts.size(), 1u);
    ASSERT_EQ(dialogs.conflicts[0].size(), 1u);
    EXPECT_EQ(dialogs.conflicts[0][0].resource, QStringLiteral("Bay 1"));
    EXPECT_NEAR(dialogs.conflicts[0][0].start, Monday + 3 + 8 * Hour, 1e-9);
    auto now = starts();
    EXPECT_NEAR(now[2], Monday + 2 + 10 * Hour, 1e-9);
    EXPECT_NEAR(now[3], Monday + 3 + 8 * Hour, 1e-9);
    EXPECT_NEAR(now[4], Monday + 4 + 10 * Hour, 1e-9);

    dialogs.moveOthers = false;
    dialogs.changes.push_back(SeriesChange{ChangeStartAndEnd, SeriesScope::All});
    EXPECT_FALSE(move(0, Monday + 10 * Hour, Monday + 11 * Hour));
    now = starts();
    EXPECT_NEAR(now[2], Monday + 2 + 10 * Hour, 1e-9);
    EXPECT_NEAR(now[3], Monday + 3 + 8 * Hour, 1e-9);
}

// "Resource" alone is checked for collisions too: the one that would land on a busy stretch of
// the other resource stays where it was.
TEST_F(SeriesChangeTest, AResourceChangeAloneLeavesTheCollidingOne)
{
    addItem(QStringLiteral("busy"), QStringLiteral("R2"), Monday + 2 + 8.5 * Hour,
            Monday + 2 + 9 * Hour);
    dialogs.changes.push_back(SeriesChange{ChangeResource, SeriesScope::Subsequent});
    EXPECT_TRUE(move(1, Monday + 1 + 8 * Hour, Monday + 1 + 9 * Hour, QStringLiteral("R2")));
    ASSERT_EQ(dialogs.conflicts.size(), 1u);
    EXPECT_EQ(rows(), QStringList({"R1", "R2", "R1", "R2", "R2"}));
    const auto now = starts();
    EXPECT_NEAR(now[3], Monday + 3 + 8 * Hour, 1e-9) << "times stay without Start and End";
}

// Caption and text are carried over without any move; an appointment of no series asks nothing.
TEST_F(SeriesChangeTest, PropertiesCarryOverAndSingleAppointmentsAskNothing)
{
    auto item = chart.GanttItems()->Item(QStringLiteral("s0"));
    const OldItemRecord before = OldItemRecordOf(*item);
    item->setCaption(QStringLiteral("Inspection"));
    item->setText(QStringLiteral("Bring papers"));
    dialogs.changes.push_back(SeriesChange{ChangeCaption | ChangeText, SeriesScope::All});
    EXPECT_TRUE(ItemMoved(chart, store, before, item));
    EXPECT_EQ(dialogs.proposals[0].flags, ChangeCaption | ChangeText | ChangeOther);
    for (int day = 1; day < 5; ++day) {
        auto other = chart.GanttItems()->Item(QStringLiteral("s%1").arg(day));
        EXPECT_EQ(other->Caption(), QStringLiteral("Inspection"));
        EXPECT_EQ(other->Text(), QStringLiteral("Bring papers"));
    }

    auto single = addItem(QStringLiteral("single"), QStringLiteral("R2"), Monday + 8 * Hour,
                          Monday + 9 * Hour);
    EXPECT_FALSE(ItemMoved(chart, store, OldItemRecordOf(*single), single));
    EXPECT_EQ(dialogs.proposals.size(), 1u);
}

// The flags name what differs from the record; times differ only by a whole second or more, so a
// step of rounding in a time written back is no change of start and end.
TEST_F(SeriesChangeTest, FlagsNameWhatChanged)
{
    const auto item = chart.GanttItems()->Item(QStringLiteral("s1"));
    const OldItemRecord record = OldItemRecordOf(*item);
    const DateTime noise = 1e-11; // well below a second, above a step of rounding
    const struct {
        const char *what;
        OldItemRecord before;
        int flags;
    } cases[] = {
        {"nothing", record, ChangeOther},
        {"caption", [&] { auto r = record; r.caption = "Old"; return r; }(),
         ChangeCaption | ChangeOther},
        {"start rounded", [&] { auto r = record; r.startDate += noise; return r; }(), ChangeOther},
        {"end rounded", [&] { auto r = record; r.endDate -= noise; return r; }(), ChangeOther},
        {"start a second", [&] { auto r = record; r.startDate -= 1.0 / 86400; return r; }(),
         ChangeStartAndEnd | ChangeOther},
        {"resource", [&] { auto r = record; r.rowKey = "R2"; return r; }(),
         ChangeResource | ChangeOther},
        {"style, picture, text", [&] {
             auto r = record;
             r.styleIndex = "Other";
             r.pictureFile = "/car.jpg";
             r.text = "old text";
             return r;
         }(),
         ChangeStyle | ChangePicture | ChangeText | ChangeOther},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SeriesChangeFlags(c.before, *item), c.flags) << c.what;
}

// The appointment dialog of a series appointment drawn without the grid (08:07:13): a change of
// the caption alone proposes the caption, and the times keep their seconds.
class SeriesFromTheDialogTest : public DateItemTest
{
protected:
    void SetUp() override { installSeriesDialogs(&dialogs); }
    void TearDown() override { installSeriesDialogs(nullptr); }
    ScriptedSeriesDialogs dialogs;
};

TEST_F(SeriesFromTheDialogTest, ACaptionChangeProposesTheCaptionOnly)
{
    const DateTime start = joinDateTime(dayNumberFromCivil(2024, 3, 4), 8, 7, 13);
    for (int day = 0; day < 2; ++day) {
        auto item = appointment(QStringLiteral("a%1").arg(day), start + day, start + day + Hour);
        item->setSeriesID(QStringLiteral("{SERIES}"));
    }
    open();
    select(QStringLiteral("a0"));
    line(4)->selectAll();
    type(line(4), QStringLiteral("Inspection"));
    click("cmdOK");

    ASSERT_EQ(dialogs.proposals.size(), 1u);
    EXPECT_EQ(dialogs.proposals[0].flags, ChangeCaption | ChangeOther);
    const auto first = chart.GanttItems()->Item(QStringLiteral("a0"));
    const auto second = chart.GanttItems()->Item(QStringLiteral("a1"));
    EXPECT_EQ(first->Caption(), QStringLiteral("Inspection"));
    EXPECT_EQ(first->StartDate(), start);
    EXPECT_EQ(first->EndDate(), start + Hour);
    EXPECT_EQ(second->Caption(), QStringLiteral("Inspection"));
    EXPECT_EQ(second->StartDate(), start + 1);
}

// The series dialog is wide enough for its whole title beside the frame's buttons.
TEST(SeriesChangeDialogs, TheTitleFits)
{
    SeriesChangeDialog dialog({ChangeCaption | ChangeOther, SeriesScope::Subsequent});
    dialog.show();
    QFont bold = dialog.font();
    bold.setBold(true);
    EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()));
    EXPECT_EQ(dialog.minimumWidth(), UsableSize(dialog).width());
}

// The dialogs show the boxes in their order, preset from the flags, and give back the choice.
TEST(SeriesChangeDialogs, BoxesFollowTheFlagsAndTheScope)
{
    SeriesChangeDialog dialog({ChangeStartAndEnd | ChangeOther, SeriesScope::Subsequent});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Changing Series Appointments"));
    EXPECT_TRUE(dialog.flagBox(ChangeStartAndEnd)->isChecked());
    EXPECT_FALSE(dialog.flagBox(ChangeResource)->isChecked());
    EXPECT_EQ(dialog.flagBox(ChangePicture)->text(), QStringLiteral("Picture/Document"));
    EXPECT_TRUE(dialog.scopeButton(SeriesScope::Subsequent)->isChecked());
    dialog.flagBox(ChangeText)->setChecked(true);
    dialog.scopeButton(SeriesScope::Earlier)->setChecked(true);
    const SeriesChange chosen = dialog.change();
    EXPECT_EQ(chosen.flags, ChangeStartAndEnd | ChangeOther | ChangeText);
    EXPECT_EQ(chosen.scope, SeriesScope::Earlier);

    SeriesConflictsDialog conflicts({{QStringLiteral("Bay 1"), Monday, Monday + Hour,
                                      QStringLiteral("Tyres")}});
    EXPECT_EQ(conflicts.windowTitle(), QStringLiteral("Appointments with Conflicts"));
    EXPECT_EQ(conflicts.table()->item(0, 3)->text(), QStringLiteral("Tyres"));
    EXPECT_TRUE(conflicts.moveOthersBox()->isChecked());
}
