/*
 * Exercises clsItems as the table of appointment records kept beside the chart. The tests cover
 * how Add, UpdateItem, ReadItems and ReadItemsInParts fill records from chart items, and how
 * listeners registered with AddMessenger hear each change. They also cover how failures are shown
 * to the user, whose queued answer decides whether the operation goes on. Each test starts from
 * the fixture's chart with resources R1 and R2 and an empty store.
 */
#include "store_fixture.h"

#include "prompts/progress_window.h"

#include <QApplication>

using namespace korvane::test;

namespace {

using ItemsTest = StoreTest;

// Captions of the progress windows open right now.
QStringList openProgressWindows()
{
    // Only visible frmProgress windows count, so a window that has been hidden but still exists is
    // not listed.
    QStringList captions;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *progress = qobject_cast<frmProgress *>(widget); progress && progress->isVisible())
            captions << progress->Caption();
    }
    return captions;
}

// A record holds copies of the item, its resource's caption and its dates split into day and
// time; days are cut toward zero, also before 30 December 1899.
TEST_F(ItemsTest, RecordHoldsTheItemResourceAndSplitDates)
{
    // Start 45000.75 splits into day 45000 and time 0.75; end 45001.5 splits into day 45001 and
    // time 0.5.
    auto item = addItem("K1", "R2", 45000.75, 45001.5);
    item->setTag(QStringLiteral("\u00FF$VIN\u00FEABC"));
    item->setText("Front brakes");
    // An empty row is appended straight to the table first, so K1's record lands in row 1 and
    // Count becomes 2.
    store.XArray().AppendRow();
    store.Add(item, {});

    ASSERT_EQ(store.Count(), 2);
    const clsItemTable::Record &record = store.XArray().Row(1);
    EXPECT_EQ(record[clsItemTable::ColKey].toString(), "K1");
    EXPECT_EQ(record[clsItemTable::ColResource].toString(), "Bay 2");
    EXPECT_EQ(record[clsItemTable::ColCaption].toString(), "Caption K1");
    EXPECT_EQ(record[clsItemTable::ColStartDate].toDouble(), 45000.0);
    EXPECT_EQ(record[clsItemTable::ColStartTime].toDouble(), 0.75);
    EXPECT_EQ(record[clsItemTable::ColEndDate].toDouble(), 45001.0);
    EXPECT_EQ(record[clsItemTable::ColEndTime].toDouble(), 0.5);
    EXPECT_EQ(record[clsItemTable::ColTag].toString(), QStringLiteral("\u00FF$VIN\u00FEABC"));
    EXPECT_EQ(record[clsItemTable::ColText].toString(), "Front brakes");
    // A record written from an item leaves the job, customer and vehicle columns unset.
    for (int column : {clsItemTable::ColJob, clsItemTable::ColCustomer, clsItemTable::ColVehicle})
        EXPECT_FALSE(record[column].isValid());

    // Cutting toward zero turns -1.25 into day -1 and time -0.25, and -0.5 into day 0 and time
    // -0.5. The time part keeps the sign of the whole value.
    auto early = addItem("K2", "R1", -1.25, -0.5);
    store.Add(early, {});
    const clsItemTable::Record &before1900 = store.XArray().Row(2);
    EXPECT_EQ(before1900[clsItemTable::ColStartDate].toDouble(), -1.0);
    EXPECT_EQ(before1900[clsItemTable::ColStartTime].toDouble(), -0.25);
    EXPECT_EQ(before1900[clsItemTable::ColEndDate].toDouble(), 0.0);
    EXPECT_EQ(before1900[clsItemTable::ColEndTime].toDouble(), -0.5);
}

TEST_F(ItemsTest, RecordsAreCopiesUntilRewritten)
{
    auto item = addAppointment("K1");
    // The table, the resource caption and the item are each changed directly. The record still
    // holds the resource and day it was given by Add.
    store.XArray().SetValue(0, clsItemTable::ColCustomer, "Mrs Smith");
    chart.Rows()->Item("R1")->setCaption("Bay One");
    item->setStartDate(45010.5);
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColResource).toString(), "Bay 1");
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColStartDate).toDouble(), 45000.0);

    // UpdateItem rewrites the columns taken from the item and its resource, here Bay One and day
    // 45010. It leaves the customer column, written straight into the table, as it was.
    store.UpdateItem(item, {});
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColResource).toString(), "Bay One");
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColStartDate).toDouble(), 45010.0);
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColCustomer).toString(), "Mrs Smith");
}

TEST_F(ItemsTest, ReadItemsOnAnEmptyChartTellsNobody)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    addAppointment("K1");
    // Clearing the chart leaves a record with no chart item behind. ReadItems then empties the
    // table and, having read nothing, sends no ItemsChanged.
    chart.GanttItems()->Clear();
    log.clear();

    EXPECT_TRUE(store.ReadItems());
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ItemsTest, ReadItemsRebuildsTheTableInChartOrder)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    addItem("K1", "R2", 45000.5, 45000.75);
    addItem("K2", "R1", 45001.5, 45001.75);
    addItem("K3", "R2", 45002.5, 45002.75);
    chart.Rows()->Item("R2")->setCaption("Lift");
    QStringList progressWhileTold;
    // The hook notes which progress windows are open at the moment the listener is told. That
    // shows ItemsChanged arrives while the reading window is still up, and the window is gone
    // after the call.
    listener.hook = [&](const QString &) { progressWhileTold = openProgressWindows(); };

    EXPECT_TRUE(store.ReadItems());
    // Records follow chart order, and the resource caption is read at this moment, so K3 on R2
    // shows Lift.
    EXPECT_EQ(tableKeys(), "K1,K2,K3");
    EXPECT_EQ(store.XArray().Value(2, clsItemTable::ColResource).toString(), "Lift");
    EXPECT_EQ(log, QStringList{"L1 ItemsChanged"});
    EXPECT_EQ(progressWhileTold, QStringList{"Reading appointments"});
    EXPECT_TRUE(openProgressWindows().isEmpty());
}

TEST_F(ItemsTest, AddAppendsOneRecordAfterAnother)
{
    EXPECT_EQ(store.Count(), 0);
    addAppointment("K1");
    EXPECT_EQ(store.Count(), 1);
    addAppointment("K2");
    EXPECT_EQ(tableKeys(), "K1,K2");
    EXPECT_EQ(store.GetItemIndex("K2"), 1);
    // GetItemIndex compares keys exactly and returns a negative number for a miss, while Item by
    // key ignores case.
    EXPECT_LT(store.GetItemIndex("k2"), 0);
    EXPECT_EQ(store.GetItemByIndex(1), chart.GanttItems()->Item("K2"));
    // GetItemByIndex counts from 0 here and returns nullptr outside 0 to Count minus 1.
    for (long bad : {-1L, 2L})
        EXPECT_EQ(store.GetItemByIndex(bad), nullptr) << bad;
}

TEST_F(ItemsTest, UpdateOfAnItemOutsideTheTableTellsTheUserAndNobodyElse)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    auto stranger = addItem("K9", "R1", 1, 2);

    // K9 is in the chart but was never added to the store, so the update finds no record. The user
    // gets a critical message, and no listener is told, including L1 as origin.
    store.UpdateItem(stranger, "L1");
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(messageTexts(), QStringList{"Update failed for item K9"});
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
}

// Every listener hears every change, in the order of registration, with the ID of the window
// that caused it (empty for code that is no listener).
TEST_F(ItemsTest, ListenersHearEveryChangeInOrderWithItsOrigin)
{
    LoggingListener first("L1", log);
    LoggingListener second("L2", log);
    store.AddMessenger(first);
    store.AddMessenger(second);

    auto item = addItem("K1", "R1", 1, 2);
    store.Add(item, "L2");
    store.UpdateItem(item, "L1");
    store.ItemSelected(item, "L2");
    // The empty origin leaves a trailing space that note trims away, giving "L1 ItemSelected K1".
    store.ItemSeledctedById("K1", QString());
    store.RowsChanged();
    store.RowStylesChanged();
    // With askUser false, nothing is asked here, so the deletion goes straight to the before and
    // after notifications.
    store.DeleteItem(item, "L1", false);

    EXPECT_EQ(log, QStringList({
                       "L1 ItemAdded K1 L2",        "L2 ItemAdded K1 L2",
                       "L1 ItemChanged K1 L1",      "L2 ItemChanged K1 L1",
                       "L1 ItemSelected K1 L2",     "L2 ItemSelected K1 L2",
                       "L1 ItemSelected K1",        "L2 ItemSelected K1",
                       "L1 RowsChanged",            "L2 RowsChanged",
                       "L1 RowStylesChanged",       "L2 RowStylesChanged",
                       "L1 ItemDeleteBefore K1 L1", "L2 ItemDeleteBefore K1 L1",
                       "L1 ItemDeleteAfter K1 L1",  "L2 ItemDeleteAfter K1 L1",
                   }));
}

TEST_F(ItemsTest, ListenersMayCallBackAndComeAndGoWhileTheyAreTold)
{
    LoggingListener first("L1", log);
    LoggingListener second("L2", log);
    LoggingListener third("L3", log);
    store.AddMessenger(first);
    store.AddMessenger(second);
    store.AddMessenger(third);
    QString selectedWhileTold;
    // While hearing ItemAdded, L1 selects K1 and then removes L2. The nested ItemSelected reaches
    // L1, L2 and L3, because L2 is removed only after that call returns. The outer ItemAdded then
    // skips L2 and goes on to L3.
    first.hook = [&](const QString &member) {
        if (member == "ItemAdded") {
            store.ItemSeledctedById("K1", "L1");
            store.RemoveMessenger(second);
        } else if (member == "ItemSelected") {
            // SelectedItem already gives K1 while ItemSelected is being told.
            selectedWhileTold = store.SelectedItem();
        }
    };

    addAppointment("K1");
    EXPECT_EQ(selectedWhileTold, "K1");
    EXPECT_EQ(log, QStringList({"L1 ItemAdded K1", "L1 ItemSelected K1 L1", "L2 ItemSelected K1 L1",
                                "L3 ItemSelected K1 L1", "L3 ItemAdded K1"}));
}

TEST_F(ItemsTest, ListenerIdsAreUnique)
{
    LoggingListener listener("L1", log);
    // IDs compare without regard to case, so l1 clashes with L1 and AddMessenger throws
    // ChartError.
    LoggingListener twin("l1", log);
    store.AddMessenger(listener);
    EXPECT_THROW(store.AddMessenger(twin), ChartError);
    // RemoveMessenger matches IDs the same way, so removing twin takes L1 off the list, and the
    // later add reaches nobody. The second removal finds no match and does nothing.
    store.RemoveMessenger(twin);
    store.RemoveMessenger(twin);
    addAppointment("K1");
    EXPECT_TRUE(log.isEmpty());
}

// A listener that fails is reported under the broadcasting operation; Ignore goes on with the
// next listener, Abort stops the broadcast.
TEST_F(ItemsTest, FailingListenerIsReportedAndTheUserDecides)
{
    LoggingListener failing("L1", log);
    LoggingListener next("L2", log);
    store.AddMessenger(failing);
    store.AddMessenger(next);
    // The thrown ChartError carries a number and a description. The report shown must name the
    // broadcasting operation and include that description.
    failing.hook = [](const QString &) { throw ChartError(5, "Invalid procedure call"); };

    // Ignore lets L2 still hear ItemAdded, and the one failure gives exactly one message.
    answer({QMessageBox::Ignore});
    addAppointment("K1");
    EXPECT_EQ(log, QStringList({"L1 ItemAdded K1", "L2 ItemAdded K1"}));
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(messageTexts()[0].contains("(Sub:clsItems:Add)"));
    EXPECT_TRUE(messageTexts()[0].contains("Invalid procedure call"));

    log.clear();
    // Abort ends the broadcast after L1, yet K2's record is already in the table, so Count is 2.
    answer({QMessageBox::Abort});
    addAppointment("K2");
    EXPECT_EQ(log, QStringList{"L1 ItemAdded K2"});
    EXPECT_EQ(store.Count(), 2);
}

// A record whose resource cannot be found is the failure of the operation that writes it.
TEST_F(ItemsTest, UnknownResourceIsReportedThroughTheRecordWriter)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    auto item = addItem("K1", "R1", 45000.5, 45000.75);
    // R1 now has a different key, so K1's row key no longer matches any resource and writing its
    // record fails.
    chart.Rows()->Item("R1")->setKey("R7");

    // On Abort the record is not added and nobody is told. The report names Add, with ItemToArray
    // further along in its text.
    answer({QMessageBox::Abort});
    store.Add(item, {});
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("(Sub:clsItems:Add)"));
    EXPECT_TRUE(messageTexts()[0].contains("Row object not found, invalid key"));
    EXPECT_TRUE(messageTexts()[0].contains(",Sub:clsItems:ItemToArray"));

    // On Ignore the record is added with the resource column unset and the other columns filled,
    // and the listener is told.
    answer({QMessageBox::Ignore});
    store.Add(item, {});
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.XArray().Value(0, clsItemTable::ColCaption).toString(), "Caption K1");
    EXPECT_FALSE(store.XArray().Value(0, clsItemTable::ColResource).isValid());
    EXPECT_EQ(log, QStringList{"L1 ItemAdded K1"});

    // ReadItems hits the same failure; aborted, it returns false and sends no ItemsChanged.
    answer({QMessageBox::Abort});
    EXPECT_FALSE(store.ReadItems());
    EXPECT_EQ(log, QStringList{"L1 ItemAdded K1"});
}

// Read part by part, the records are those of the whole table, in order, with the same questions
// and the same single event; an abort passes no part beyond the failure and tells nobody.
TEST_F(ItemsTest, ReadingInPartsGivesTheTablesRecordsAndFailures)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    for (const char *key : {"K1", "K2", "K3", "K4", "K5"})
        addItem(key, QString(key) == "K4" ? "R1" : "R2", 45000.5, 45000.75);
    ASSERT_TRUE(store.ReadItems());
    // The records of a whole-table read are the reference the parts must match.
    const std::vector<clsItemTable::Record> whole = store.XArray().Records();
    log.clear();

    std::vector<clsItemTable::Record> read;
    std::vector<std::size_t> sizes;
    const auto collect = [&](const std::vector<clsItemTable::Record> &part) {
        sizes.push_back(part.size());
        read.insert(read.end(), part.begin(), part.end());
    };
    // Five records in parts of two arrive as 2, 2 and 1. The store's own table is left empty
    // afterwards, and listeners get one ItemsChanged, as after ReadItems.
    ASSERT_TRUE(store.ReadItemsInParts(2, collect));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_EQ(read, whole);
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(log, QStringList{"L1 ItemsChanged"});

    // K4's resource goes missing: ignored, its record keeps the item's own data; aborted, the
    // part holding it is not passed.
    chart.Rows()->Item("R1")->setKey("R7");
    read.clear();
    sizes.clear();
    log.clear();
    answer({QMessageBox::Ignore});
    // K4 is fourth, inside the second part. Ignoring its failure still passes all five records,
    // and the report names ReadItems.
    ASSERT_TRUE(store.ReadItemsInParts(2, collect));
    ASSERT_EQ(read.size(), 5u);
    EXPECT_EQ(read[3][clsItemTable::ColKey].toString(), "K4");
    EXPECT_FALSE(read[3][clsItemTable::ColResource].isValid());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].contains("(Function:clsItems:ReadItems)"));

    sizes.clear();
    log.clear();
    answer({QMessageBox::Abort});
    // Aborting at K4 passes only the first part, returns false and sends no ItemsChanged.
    EXPECT_FALSE(store.ReadItemsInParts(2, collect));
    EXPECT_EQ(sizes, std::vector<std::size_t>{2});
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ItemsTest, StyleChangesReachTheMovabilityOfEveryAppointment)
{
    LoggingListener listener("L1", log);
    store.AddMessenger(listener);
    chart.Styles()->Add("Loose");
    chart.Styles()->Add("Locked");
    // Each case sets a style index and a movement before the change. A style name matches without
    // regard to case, so "loose" finds Loose. A numeric index must be written exactly: "2" changes
    // K2, while "02" leaves K6 as it was. An index with no style, like Gone, keeps the item's
    // movement.
    const struct {
        const char *key;
        const char *style;
        E_MOVEMENTTYPE before;
        E_MOVEMENTTYPE after;
    } cases[] = {
        {"K1", "Locked", MT_UNRESTRICTED, MT_MOVEMENTDISABLED},
        {"K2", "2", MT_RESTRICTEDTOROW, MT_MOVEMENTDISABLED},
        {"K3", "loose", MT_MOVEMENTDISABLED, MT_UNRESTRICTED},
        {"K4", "0", MT_MOVEMENTDISABLED, MT_MOVEMENTDISABLED},
        {"K5", "Gone", MT_RESTRICTEDTOROW, MT_RESTRICTEDTOROW},
        {"K6", "02", MT_RESTRICTEDTOROW, MT_RESTRICTEDTOROW},
    };
    for (const auto &c : cases) {
        auto item = addAppointment(c.key);
        item->setStyleIndex(c.style);
        item->setAllowedMovement(c.before);
    }
    // Locked is made fixed only after the items are set up, so only ItemStylesChanged can carry
    // the change to them.
    chart.Styles()->Item("Locked")->setFixed(true);
    log.clear();

    // Starting from a non-empty list proves the hook ran. The list must end empty, because no
    // progress window is open while listeners are told of this change.
    QStringList progressWhileTold{"not told"};
    listener.hook = [&](const QString &) { progressWhileTold = openProgressWindows(); };
    store.ItemStylesChanged();
    EXPECT_TRUE(progressWhileTold.isEmpty());
    for (const auto &c : cases)
        EXPECT_EQ(chart.GanttItems()->Item(c.key)->AllowedMovement(), c.after) << c.key;
    EXPECT_EQ(log, QStringList{"L1 ItemStylesChanged"});
    // No answer is queued, and none is needed: indexes that match no style raise no message.
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

TEST_F(ItemsTest, ItemByKey)
{
    auto item = addAppointment("K1");
    // Item looks keys up without regard to case and returns nullptr for an empty key.
    EXPECT_EQ(store.Item("k1"), item);
    EXPECT_EQ(store.Item(QString()), nullptr);
}

} // namespace
