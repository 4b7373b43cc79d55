#include "undo_fixture.h"

#include "store/item_collection.h"
#include "store/step_scope.h"
#include "undo/undo_step.h"

#include <QSignalSpy>
#include <QUndoStack>

using namespace korvane::test;

namespace {

constexpr DateTime Monday = 45355;

// Notes what the store tells its listeners.
class NoteListener final : public iMessenger
{
public:
    [[nodiscard]] QString ID() const override { return QStringLiteral("notes"); }
    void ItemAdded(const QString &item, const QString &) override { notes << "added " + item; }
    void ItemChanged(const QString &item, const QString &) override { notes << "changed " + item; }
    void ItemDeleteAfter(const QString &item, const QString &) override { notes << "deleted " + item; }
    QStringList notes;
};

class UndoHistoryTest : public UndoTest
{
protected:
    [[nodiscard]] const clsUndoStep &lastStep()
    {
        return static_cast<const clsUndoStep &>(*history.Stack().command(history.Stack().count() - 1));
    }
};

} // namespace

// An action that runs another inside it is one step under the outer name; a step that changed
// nothing leaves no trace, and changes outside any step (a load, the automatic clean-up) are
// never steps.
TEST_F(UndoHistoryTest, OneActionIsOneStepAndOnlyActionsAreSteps)
{
    addAppointment(QStringLiteral("a"), QStringLiteral("R1"), Monday + 0.25);
    const auto b = addAppointment(QStringLiteral("b"), QStringLiteral("R1"), Monday + 1.25);
    store.Delete(b, QString());
    EXPECT_EQ(history.Stack().count(), 0);

    { const clsStepScope nothing(store, QStringLiteral("nothing")); }
    EXPECT_EQ(history.Stack().count(), 0);

    {
        clsStepScope outer(store, QStringLiteral("change of 'a'"));
        const auto a = store.Item(QStringLiteral("a"));
        outer.Watch(*a);
        a->setCaption(QStringLiteral("Oil change"));
        store.UpdateItem(a, QString());
        clsItemCollection doomed{a};
        store.DeleteItems(doomed, QString(), false); // opens its own step inside
    }
    ASSERT_EQ(history.Stack().count(), 1);
    EXPECT_EQ(history.Stack().undoText(), QStringLiteral("change of 'a'"));
    ASSERT_EQ(lastStep().itemChanges().size(), 1u);
    EXPECT_FALSE(lastStep().itemChanges()[0].after);
    EXPECT_EQ(lastStep().itemChanges()[0].before->caption, QStringLiteral("Caption a"));

    history.Stack().undo();
    ASSERT_TRUE(store.Item(QStringLiteral("a")));
    EXPECT_EQ(store.Item(QStringLiteral("a"))->Caption(), QStringLiteral("Caption a"));
    expectStoreMatchesChart();
}

// A deletion of several appointments is one step, named by their number; undo brings every one
// back with its key, row, series, add-on data and style, and the listeners hear of each.
TEST_F(UndoHistoryTest, UndoOfADeletionRestoresEverythingAndTellsTheListeners)
{
    chart.Styles()->Add(QStringLiteral("Fixed"));
    const auto a = addAppointment(QStringLiteral("a"), QStringLiteral("R2"), Monday + 0.25,
                                  QStringLiteral("{S}"));
    a->setTag(QStringLiteral("\u00ff$VIN\u00feWVW123"));
    a->setStyleIndex(QStringLiteral("Fixed"));
    a->setText(QStringLiteral("Synthetic"));
    a->setAllowedMovement(MT_MOVEMENTDISABLED);
    addAppointment(QStringLiteral("b"), QStringLiteral("R1"), Monday + 1.25);
    const ItemImage before = ItemImageOf(*a);
    NoteListener listener;
    store.AddMessenger(listener);

    clsItemCollection doomed{a, store.Item(QStringLiteral("b"))};
    ASSERT_TRUE(store.DeleteItems(doomed, QString(), false));
    EXPECT_EQ(history.Stack().undoText(), QStringLiteral("deletion of 2 appointments"));
    listener.notes.clear();

    history.Stack().undo();
    ASSERT_EQ(chart.GanttItems()->Count(), 2);
    EXPECT_EQ(ItemImageOf(*store.Item(QStringLiteral("a"))), before);
    EXPECT_EQ(listener.notes, (QStringList{"added b", "added a"}));
    expectStoreMatchesChart();

    history.Stack().redo();
    EXPECT_EQ(chart.GanttItems()->Count(), 0);
    EXPECT_EQ(store.Count(), 0);
    store.RemoveMessenger(listener);
}

// Removing a resource takes its appointments along; undo brings the row back with its fields and
// the appointments on it, redo removes both again.
TEST_F(UndoHistoryTest, ResourceRemovalComesBackWithItsAppointments)
{
    const auto row = chart.Rows()->Item(QStringLiteral("R2"));
    row->setTag(QStringLiteral("\u00ffUTILMODE\u00fe1"));
    row->setHeight(40);
    addAppointment(QStringLiteral("a"), QStringLiteral("R2"), Monday + 0.25);
    addAppointment(QStringLiteral("b"), QStringLiteral("R1"), Monday + 0.25);
    const RowImage rowBefore = RowImageOf(*row);
    const QStringList start = dump();
    {
        clsStepScope step(store, QStringLiteral("removal of resource 'Bay 2'"));
        step.WatchRowWithItems(*row);
        chart.Rows()->Remove(QStringLiteral("R2"));
        store.ReadItems();
    }
    EXPECT_EQ(chart.GanttItems()->Count(), 1);
    ASSERT_EQ(lastStep().rowChanges().size(), 1u);
    EXPECT_EQ(lastStep().itemChanges().size(), 1u);

    history.Stack().undo();
    ASSERT_EQ(chart.Rows()->Count(), 2);
    EXPECT_EQ(RowImageOf(*chart.Rows()->Item(QStringLiteral("R2"))), rowBefore);
    EXPECT_EQ(store.Item(QStringLiteral("a"))->RowKey(), QStringLiteral("R2"));
    expectStoreMatchesChart();
    EXPECT_EQ(DumpDifference(start, dump()), QStringList());

    history.Stack().redo();
    EXPECT_EQ(chart.Rows()->Count(), 1);
    EXPECT_EQ(chart.GanttItems()->Count(), 1);
    expectStoreMatchesChart();
}

// A step holds only what the action changed: moving one appointment of a thousand keeps one
// appointment's images.
TEST_F(UndoHistoryTest, AStepHoldsOnlyWhatChanged)
{
    for (int i = 0; i < 1000; ++i)
        addAppointment(QStringLiteral("k%1").arg(i), QStringLiteral("R1"), Monday + i, QStringLiteral("{S}"));
    const auto item = store.Item(QStringLiteral("k500"));
    {
        clsStepScope step(store, QStringLiteral("move"));
        step.WatchWithSeries(*item); // the series rules may change all of them; only one does
        item->setStartDate(item->StartDate() + 0.5);
        store.UpdateItem(item, QString());
    }
    ASSERT_EQ(history.Stack().count(), 1);
    EXPECT_EQ(lastStep().itemChanges().size(), 1u);
    EXPECT_TRUE(lastStep().rowChanges().empty());
}

// Undoing a large step paints one frame, and leaves the chart's automatic redraw as it was: off
// stays off (whoever turned it off paints), with nothing painted meanwhile.
TEST_F(UndoHistoryTest, UndoOfALargeStepPaintsOnceAndKeepsTheRedrawSetting)
{
    chart.InitProperties();
    clsItemCollection doomed;
    for (int i = 0; i < 200; ++i)
        doomed.Add(addAppointment(QStringLiteral("k%1").arg(i), i % 2 ? QStringLiteral("R1") : QStringLiteral("R2"),
                                  Monday + i * 0.25));
    ASSERT_TRUE(store.DeleteItems(doomed, QString(), false));
    const auto row = chart.Rows()->Item(QStringLiteral("R2"));
    {
        clsStepScope step(store, QStringLiteral("removal of resource 'Bay 2'"));
        step.WatchRowWithItems(*row);
        chart.Rows()->Remove(QStringLiteral("R2"));
        store.ReadItems();
    }
    for (const bool automatic : {true, false}) {
        SCOPED_TRACE(automatic);
        chart.setAutomaticRedraw(automatic);
        QSignalSpy frames(&chart, &TavoraChartCtl::ControlRedrawn);
        history.Stack().undo();
        history.Stack().undo();
        EXPECT_EQ(chart.GanttItems()->Count(), 200);
        EXPECT_EQ(frames.count(), automatic ? 2 : 0);
        EXPECT_EQ(chart.AutomaticRedraw(), automatic);
        history.Stack().redo();
        history.Stack().redo();
    }
}
