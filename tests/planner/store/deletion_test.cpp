/*
 * Drives clsItems::DeleteItems and Delete on the fixture's chart and store. The tests check which
 * Yes/No questions the user is asked and which answers keep appointments. They also check how
 * listener vetoes and a Yes to the series question change what is removed, and that chart and
 * table stay in step. Answers are queued with answer before a call, and the recorded messages are
 * read back after it.
 */
#include "store_fixture.h"

using namespace korvane::test;

namespace {

using DeletionTest = StoreTest;

const QString OneQuestion = QStringLiteral("Delete the current appointment?");
const QString SeriesQuestion = QStringLiteral("Delete all subsequent series appointments too?");

// Which questions a deletion asks: the confirmation only when the caller asks the user and the
// option is on; the series question whenever a series appointment is involved.
TEST_F(DeletionTest, QuestionsDependOnTheCallerTheOptionAndTheSeries)
{
    const struct {
        const char *what;
        bool askUser;
        bool confirmDelete;
        int count;
        bool series;
        QStringList questions;
    } cases[] = {
        {"asked, option on", true, true, 1, false, {OneQuestion}},
        {"asked, option on, three", true, true, 3, false, {"Delete all 3 appointments?"}},
        {"asked, option off", true, false, 1, false, {}},
        {"not asked", false, true, 2, false, {}},
        {"option off, series", true, false, 1, true, {SeriesQuestion}},
        {"asked, series", true, true, 1, true, {OneQuestion, SeriesQuestion}},
    };
    for (const auto &c : cases) {
        // The recorder keeps messages across rounds, so it is cleared each time. Two Yes answers
        // cover the rounds that ask both questions.
        dialogRecorder().reset();
        answer({QMessageBox::Yes, QMessageBox::Yes});
        options.setConfirmDelete(c.confirmDelete);
        clsItemCollection items;
        for (int i = 0; i < c.count; ++i) {
            // The key carries the case name with spaces replaced. This way no two rounds add the
            // same key to the one chart the whole test shares.
            const QString key = QStringLiteral("%1-%2").arg(c.what).arg(i).replace(' ', '_');
            // With series set, every appointment of the round joins S1, and that alone brings in
            // the series question.
            items.Add(addAppointment(key, 45000, c.series ? "S1" : ""));
        }
        store.DeleteItems(items, {}, c.askUser);
        EXPECT_EQ(messageTexts(), c.questions) << c.what;
        for (const auto &message : dialogRecorder().messages) {
            EXPECT_EQ(message.buttons, QMessageBox::Yes | QMessageBox::No) << c.what;
            EXPECT_EQ(message.icon, QMessageBox::Question) << c.what;
        }
    }
}

TEST_F(DeletionTest, AnyAnswerButYesKeepsEverything)
{
    addAppointment("K1");
    addAppointment("K2");
    clsItemCollection items{store.Item("K1"), store.Item("K2")};
    // A single No makes the call return false before anything is removed. The same collection is
    // then deleted once Yes is queued.
    answer({QMessageBox::No});
    EXPECT_FALSE(store.DeleteItems(items, {}, true));
    EXPECT_EQ(chartKeys(), "K1,K2");
    EXPECT_EQ(tableKeys(), "K1,K2");

    answer({QMessageBox::Yes});
    EXPECT_TRUE(store.DeleteItems(items, {}, true));
    EXPECT_EQ(chartKeys(), "");
    EXPECT_EQ(store.Count(), 0);
}

// Several appointments of one call are each removed from chart and table by key, wherever
// earlier removals have moved them.
TEST_F(DeletionTest, SeveralAppointmentsLeaveExactlyTheOthers)
{
    for (const char *key : {"K1", "K2", "K3", "K4", "K5"})
        addAppointment(key);
    clsItemCollection items{store.Item("K4"), store.Item("K1"), store.Item("K3")};
    EXPECT_TRUE(store.DeleteItems(items, {}, false));
    EXPECT_EQ(chartKeys(), "K2,K5");
    EXPECT_EQ(tableKeys(), "K2,K5");
    // With K1 gone, K5 is second in the chart, and its Index reads 2, counted from 1 like the
    // chart positions.
    EXPECT_EQ(chart.GanttItems()->Item("K5")->Index(), 2);
    // Automatic redraw is expected to be on again once the deletion has finished.
    EXPECT_TRUE(chart.AutomaticRedraw());
}

// A veto keeps that appointment in chart and table and ends the asking for it; the other
// appointments of the call are still deleted.
TEST_F(DeletionTest, VetoKeepsTheAppointment)
{
    LoggingListener guard("L1", log);
    LoggingListener other("L2", log);
    store.AddMessenger(guard);
    store.AddMessenger(other);
    for (const char *key : {"K1", "K2", "K3"})
        addAppointment(key);
    // Only L1 vetoes, and only for K2. The log is cleared so that it holds nothing but this
    // deletion's notifications.
    guard.vetoes = QStringList{"K2"};
    log.clear();

    clsItemCollection items{store.Item("K1"), store.Item("K2"), store.Item("K3")};
    // The origin L2 reaches every notification. For K2, L1 sets cancel in ItemDeleteBefore, so L2
    // is never asked and no ItemDeleteAfter follows. K1 and K3 pass through both listeners before
    // and after.
    EXPECT_TRUE(store.DeleteItems(items, "L2", false));
    EXPECT_EQ(chartKeys(), "K2");
    EXPECT_EQ(tableKeys(), "K2");
    EXPECT_EQ(log, QStringList({
                       "L1 ItemDeleteBefore K1 L2", "L2 ItemDeleteBefore K1 L2",
                       "L1 ItemDeleteAfter K1 L2",  "L2 ItemDeleteAfter K1 L2",
                       "L1 ItemDeleteBefore K2 L2",
                       "L1 ItemDeleteBefore K3 L2", "L2 ItemDeleteBefore K3 L2",
                       "L1 ItemDeleteAfter K3 L2",  "L2 ItemDeleteAfter K3 L2",
                   }));
}

// Yes to the series question adds the appointments of the same series that start strictly
// later than the first series appointment of the collection.
TEST_F(DeletionTest, SeriesDeletionExtendsToTheLaterAppointments)
{
    addAppointment("Earlier", 45000, "S1");
    auto chosen = addAppointment("Chosen", 45007, "S1");
    addAppointment("SameStart", 45007, "S1");
    addAppointment("Later", 45014, "S1");
    addAppointment("Latest", 45021, "S1");
    addAppointment("OtherSeries", 45014, "S2");
    addAppointment("Single", 45014);

    // A No to the series question deletes only the chosen appointment. Earlier and SameStart stay
    // even though they share its series.
    answer({QMessageBox::No});
    clsItemCollection justOne{chosen};
    EXPECT_TRUE(store.DeleteItems(justOne, {}, false));
    EXPECT_EQ(chartKeys(), "Earlier,SameStart,Later,Latest,OtherSeries,Single");

    auto sameStart = store.Item("SameStart");
    auto latest = store.Item("Latest");
    answer({QMessageBox::Yes});
    // Single has no series, so SameStart, starting at 45007, is the first series appointment.
    // Later (45014) and Latest (45021) start strictly after it. Latest is already in the
    // collection, so only Later is appended, making four items with Later at position 4. Earlier
    // starts before SameStart and OtherSeries belongs to S2, so both remain.
    clsItemCollection items{store.Item("Single"), sameStart, latest};
    EXPECT_TRUE(store.DeleteItems(items, {}, false));
    EXPECT_EQ(items.Count(), 4);
    EXPECT_EQ(items.Item(4)->Key(), "Later");
    EXPECT_EQ(chartKeys(), "Earlier,OtherSeries");
    EXPECT_EQ(tableKeys(), "Earlier,OtherSeries");
}

TEST_F(DeletionTest, AppointmentOutsideTheTableIsNotDeleted)
{
    // addItem puts K9 into the chart only. Without store.Add it has no table record, so Delete
    // returns false and reports the failure to the user.
    auto stranger = addItem("K9", "R1", 1, 2);
    EXPECT_FALSE(store.Delete(stranger, {}));
    EXPECT_EQ(chartKeys(), "K9");
    EXPECT_EQ(messageTexts(), QStringList{"Delete failed for item K9"});
}

} // namespace
