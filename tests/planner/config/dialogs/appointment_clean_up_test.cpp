#include "config/dialogs/appointment_clean_up.h"
#include "dialog_test_support.h"
#include "timescale/date_time.h"

using namespace korvane::test;

namespace {

const DateTime March10 = DateTime(dayNumberFromCivil(2025, 3, 10));

class CleanUpTest : public ChartDialogTest
{
protected:
    // Appointments K1..Kn ending one to n days before 10 March.
    void addOld(int count)
    {
        for (int i = 1; i <= count; ++i) {
            const DateTime end = March10 - i;
            store.Add(addItem(QStringLiteral("K%1").arg(i), "R1", end - Hours(2), end), {});
        }
    }

    // Every key the chart holds finds its own item, and the store holds the same appointments.
    void expectKeyLookupsHold()
    {
        for (long p = 1; p <= chart.GanttItems()->Count(); ++p) {
            const QString key = chart.GanttItems()->mp_oAt(p)->Key();
            auto found = chart.GanttItems()->Item(key);
            ASSERT_TRUE(found) << key.toStdString();
            EXPECT_EQ(found->Key(), key);
            EXPECT_GE(store.GetItemIndex(key), 0) << key.toStdString();
        }
        EXPECT_EQ(tableKeys().split(',').size(), chart.GanttItems()->Count());
    }
};

} // namespace

// A failure the user leaves with Abort ends the walk; the batch is closed all the same, so keys
// find their items again and painting is back.
TEST_F(CleanUpTest, AbortedFailureLeavesKeysRight)
{
    addOld(6);
    dialogRecorder().answers.push_back(QMessageBox::Abort);
    const bool completed = DeleteAppointmentsUpTo(
        chart, store, March10, "Function:frmClearUp:CleanUp",
        [](long position, long, const clsGanttItem &) {
            if (position == 3)
                throw ChartError(5, "Invalid procedure call");
            return true;
        });
    EXPECT_FALSE(completed);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains("Function:frmClearUp:CleanUp"));
    EXPECT_EQ(chartKeys(), "K1,K2,K3");
    EXPECT_TRUE(chart.AutomaticRedraw());
    expectKeyLookupsHold();
    chart.GanttItems()->Remove("K2");
    EXPECT_EQ(chartKeys(), "K1,K3");
}

// Ignore goes on with the next appointment; a step that answers false stops with what was
// deleted so far.
TEST_F(CleanUpTest, IgnoreGoesOnAndStopKeepsTheDeletions)
{
    addOld(6);
    dialogRecorder().answers.push_back(QMessageBox::Ignore);
    const bool completed = DeleteAppointmentsUpTo(
        chart, store, March10, "Function:frmClearUp:CleanUp",
        [](long position, long count, const clsGanttItem &) {
            EXPECT_EQ(count, 6);
            if (position == 5)
                throw ChartError(5, "Invalid procedure call");
            return position > 2;
        });
    EXPECT_TRUE(completed);
    EXPECT_EQ(chartKeys(), "K1,K2,K5");
    expectKeyLookupsHold();
}

// The store's table sorted in an order of its own (as the list window sorts it) loses exactly
// the rows of the deleted appointments, and every key still finds its row.
TEST_F(CleanUpTest, TableInAnOrderOfItsOwnLosesTheRightRows)
{
    addOld(4);
    for (const char *key : {"N1", "N2"})
        store.Add(addItem(key, "R1", March10 + 1, March10 + 2), {});
    store.XArray().Sort([](const clsItemTable::Record &a, const clsItemTable::Record &b) {
        return a[clsItemTable::ColKey].toString() > b[clsItemTable::ColKey].toString();
    });
    ASSERT_EQ(tableKeys(), "N2,N1,K4,K3,K2,K1");
    EXPECT_TRUE(DeleteAppointmentsUpTo(chart, store, March10, "Function:frmClearUp:CleanUp", {}));
    EXPECT_EQ(tableKeys(), "N2,N1");
    EXPECT_EQ(chartKeys(), "N1,N2");
    expectKeyLookupsHold();
    for (const QString key : {"N1", "N2"})
        EXPECT_EQ(store.XArray().Value(store.GetItemIndex(key), clsItemTable::ColKey), key);
}
