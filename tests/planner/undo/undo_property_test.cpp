/*
 * Random edits are checked for undo and redo on a small workshop timetable. SetUp builds the
 * starting styles, tasks, single appointments and a weekly series. act() draws one user action,
 * opens a clsStepScope for it and tells the scope what is about to change before changing it, then
 * tells the store. The test replays a seeded sequence of actions in several rounds. After each
 * round it undoes everything, checking store and chart after each undo, then redoes everything,
 * comparing with dump() and with order(), which covers the row and task order that dump() does
 * not.
 */
#include "undo_fixture.h"

#include "editing/task_lines.h"
#include "model/tasks.h"
#include "store/item_collection.h"
#include "store/step_scope.h"
#include "undo/row_image.h"

#include <QUndoStack>

#include <iostream>
#include <random>

using namespace korvane::test;

namespace {

constexpr DateTime Monday = 45355; // 4 March 2024
// Twelve rounds of 25 actions give 300 actions per seed; rounds are not reset, so each round
// starts from where the previous one ended.
constexpr int Runs = 12;
constexpr int ActionsPerRun = 25;

// Random user actions on a fixture timetable, each done as the windows do it: inside one step,
// telling the store.
class UndoPropertyTest : public UndoTest
{
protected:
    // The starting timetable is built outside any step, so none of it can be undone: a "Fixed"
    // style that case 6 assigns and case 13 never deletes, a spare style, three 30-minute tasks,
    // and twelve appointments.
    void SetUp() override
    {
        chart.Styles()->Add(QStringLiteral("Fixed"));
        chart.Styles()->Item(QStringLiteral("Fixed"))->setFixed(true);
        chart.Styles()->Add(QStringLiteral("Spare"));
        for (const char *text : {"Oil", "Brakes", "Tyres"}) {
            const auto task = chart.Tasks()->AddNew();
            task->setText(QString::fromLatin1(text));
            task->setDuration(30);
        }
        // Even indexes go to R1 and odd ones to R2, one per day at a quarter past the day's start,
        // e.g. A3 on R2 at Monday + 3.25.
        for (int i = 0; i < 8; ++i)
            addAppointment(QStringLiteral("A%1").arg(i), i % 2 ? QStringLiteral("R2") : QStringLiteral("R1"),
                           Monday + i + 0.25);
        // Four weekly members of one series on R1, starting at Monday + 0.6, 7.6, 14.6 and 21.6.
        for (int i = 0; i < 4; ++i)
            addAppointment(QStringLiteral("S%1").arg(i), QStringLiteral("R1"), Monday + 7 * i + 0.6,
                           QStringLiteral("{SERIES}"));
    }

    // The collections are indexed from 1 to Count(); an empty chart gives null, which act() checks
    // before using the item.
    std::shared_ptr<clsGanttItem> anyItem()
    {
        const long count = chart.GanttItems()->Count();
        if (count == 0)
            return nullptr;
        return chart.GanttItems()->mp_oAt(pick(1, count));
    }
    // Assumes at least one row; the removal case only removes a row while two or more exist.
    std::shared_ptr<clsRow> anyRow() { return chart.Rows()->mp_oAt(pick(1, chart.Rows()->Count())); }
    std::shared_ptr<clsStyle> anyStyle()
    {
        const long count = chart.Styles()->Count();
        return count == 0 ? nullptr : chart.Styles()->mp_oAt(pick(1, count));
    }
    // Both ends are included, and all randomness comes from rng, so the same seed repeats the same
    // actions.
    long pick(long low, long high) { return std::uniform_int_distribution<long>(low, high)(rng); }
    // m_made is never reset and also feeds captions, series ids and task names, so every key made
    // here is unique for the whole test.
    QString newKey() { return QStringLiteral("N%1").arg(++m_made); }

    void addItem(const QString &caption, const QString &row, DateTime start, DateTime end,
                 const QString &series = {})
    {
        const QString key = newKey();
        chart.GanttItems()->Add(caption, row, start, end, key);
        // Add appends, so the new appointment is the last one; its series is set before the store
        // hears of it.
        const auto item = chart.GanttItems()->mp_oAt(chart.GanttItems()->Count());
        item->setSeriesID(series);
        store.Add(item, QString());
    }

    // One random action; returns its name for the trace.
    QString act()
    {
        // Values 10 and 17 have no case of their own and fall to the default resource removal,
        // which is therefore drawn twice as often.
        const long kind = pick(0, 17);
        const auto item = anyItem();
        // Kinds 1 to 7 need an appointment; with none left, another kind is drawn instead.
        if (!item && kind != 0 && kind < 8)
            return act();
        switch (kind) {
        case 0: {
            clsStepScope step(store, QStringLiteral("drawing"));
            // Starts are half a day past day 0 to 30 and ends fall on day 31 to 40, so every drawn
            // appointment ends after it starts.
            addItem(QString(), anyRow()->Key(), Monday + pick(0, 30) + 0.5, Monday + pick(31, 40));
            return QStringLiteral("draw");
        }
        case 1:
        case 2: {
            clsStepScope step(store, QStringLiteral("move"));
            step.Watch(*item);
            // A shift of -48 to 48 hours in days, e.g. -12 gives -0.5; both ends move by it, so
            // the length is kept. One move in three also changes the row.
            const DateTime shift = pick(-48, 48) / 24.0;
            item->setStartDate(item->StartDate() + shift);
            item->setEndDate(item->EndDate() + shift);
            if (pick(0, 2) == 0)
                item->setRowKey(anyRow()->Key());
            store.UpdateItem(item, QString());
            return QStringLiteral("move ") + item->Key();
        }
        case 3: {
            clsStepScope step(store, QStringLiteral("stretch"));
            step.Watch(*item);
            item->setEndDate(item->EndDate() + pick(1, 24) / 24.0);
            store.UpdateItem(item, QString());
            return QStringLiteral("stretch ") + item->Key();
        }
        case 4: {
            clsStepScope step(store, QStringLiteral("copy"));
            // A copy one day earlier on the same row, with no series.
            addItem(item->Caption(), item->RowKey(), item->StartDate() - 1, item->EndDate() - 1);
            return QStringLiteral("copy ") + item->Key();
        }
        case 5: {
            // No step is opened here; DeleteItems is relied on to open its own. The same
            // appointment can be drawn more than once, and the trace gives the collection's count.
            clsItemCollection doomed;
            for (long n = pick(1, 3); n > 0; --n)
                doomed.Add(anyItem());
            store.DeleteItems(doomed, QString(), false);
            return QStringLiteral("delete %1").arg(doomed.Count());
        }
        case 6: {
            clsStepScope step(store, QStringLiteral("change"));
            // Watching the whole series before any change lets the step keep the old images of
            // every member the loop below may touch.
            step.WatchWithSeries(*item);
            // The dialog and the series rules: the caption, text and add-on data for all.
            const QString series = item->SeriesID();
            for (long p = 1; p <= chart.GanttItems()->Count(); ++p) {
                const auto other = chart.GanttItems()->mp_oAt(p);
                // An empty series id matches nothing, so an appointment without a series only
                // changes itself.
                if (other == item || (!series.isEmpty() && other->SeriesID() == series)) {
                    other->setCaption(QStringLiteral("changed %1").arg(m_made));
                    other->setText(QStringLiteral("text"));
                    other->setTag(QStringLiteral("\u00ffVIN\u00fe%1").arg(pick(0, 999)));
                    other->setStyleIndex(QStringLiteral("Fixed"));
                }
            }
            store.UpdateItem(item, QString());
            // As the series rules do: the others' records are read again.
            store.ReadItems();
            return QStringLiteral("change ") + item->Key();
        }
        case 7: {
            clsStepScope step(store, QStringLiteral("series"));
            step.Watch(*item);
            // The appointment heads a new series, and three copies follow it 7, 14 and 21 days
            // later on the same row.
            const QString series = QStringLiteral("{S%1}").arg(++m_made);
            item->setSeriesID(series);
            store.UpdateItem(item, QString());
            for (int week = 1; week <= 3; ++week)
                addItem(item->Caption(), item->RowKey(), item->StartDate() + 7 * week,
                        item->EndDate() + 7 * week, series);
            return QStringLiteral("series ") + item->Key();
        }
        case 8: {
            clsStepScope step(store, QStringLiteral("addition of resource"));
            const QString key = newKey();
            chart.Rows()->Add(key, QStringLiteral("Bay ") + key);
            // A created row has no earlier image, so the step is told its key to remove it on
            // undo.
            step.RowCreated(key);
            store.RowsChanged();
            return QStringLiteral("add resource ") + key;
        }
        case 9: {
            const auto row = anyRow();
            clsStepScope step(store, QStringLiteral("change of resource"));
            step.WatchRow(*row);
            row->setCaption(row->Caption() + QStringLiteral("+"));
            row->setHeight(row->Height() + 3);
            store.ReadItems();
            store.RowsChanged();
            return QStringLiteral("change resource ") + row->Key();
        }
        // One of four style changes per step; the fourth toggles the default style between empty
        // and this style's key.
        case 11: {
            // The style editor: one value of a style per step, sometimes the default style.
            const auto style = anyStyle();
            if (!style)
                return act();
            clsStepScope step(store, QStringLiteral("change of style"));
            step.WatchStyle(*style);
            switch (pick(0, 3)) {
            case 0:
                style->setBackColor(OLE_COLOR(pick(0, 0xFFFFFF)));
                break;
            case 1:
                style->setFixed(!style->Fixed());
                break;
            case 2: {
                QFont font = style->Font();
                font.setPointSize(int(pick(6, 20)));
                style->setFont(font);
                break;
            }
            default:
                chart.setDefaultItemStyle(chart.DefaultItemStyle().isEmpty() ? style->Key() : QString());
            }
            return QStringLiteral("change style ") + style->Key();
        }
        case 12: {
            clsStepScope step(store, QStringLiteral("addition of style"));
            const QString key = newKey();
            // The key is registered before the style exists, as a creation with nothing to
            // restore.
            step.StyleCreated(key);
            chart.Styles()->Add(key);
            chart.Styles()->Item(key)->setUsage(STU_GantItem);
            return QStringLiteral("add style ") + key;
        }
        case 13: {
            // Only a style nothing names may go, as in the editor.
            const auto style = anyStyle();
            // A style named by any appointment or row, compared case-insensitively, is left alone
            // and another action is drawn.
            if (!style || style->Key() == QStringLiteral("Fixed") || styleInUse(style->Key()))
                return act();
            clsStepScope step(store, QStringLiteral("deletion of style"));
            step.WatchStyle(*style);
            // Clearing the default inside the step lets undo restore it with the style.
            if (chart.DefaultItemStyle() == style->Key())
                chart.setDefaultItemStyle({});
            chart.Styles()->Remove(style->Key());
            return QStringLiteral("delete style ") + style->Key();
        }
        case 14: {
            // The task editor's OK: a task removed, one renamed, one added.
            clsStepScope step(store, QStringLiteral("change of the tasks"));
            step.WatchTasks();
            std::vector<TaskLine> lines = TaskLinesOf(*chart.Tasks());
            std::vector<long> deleted;
            // Half the time the first line goes and its id (0 if it has none) is passed as
            // deleted; the last remaining line is renamed and a new line with no id is added.
            if (!lines.empty() && pick(0, 1) == 0) {
                deleted.push_back(lines.front().taskId().value_or(0));
                lines.erase(lines.begin());
            }
            if (!lines.empty())
                lines.back().text += QStringLiteral("+");
            lines.push_back({QString(), QStringLiteral("Task %1").arg(++m_made), QStringLiteral("0"),
                             QStringLiteral("1"), QStringLiteral("15")});
            StoreTaskLines(*chart.Tasks(), lines, deleted);
            return QStringLiteral("tasks");
        }
        case 15: {
            // A row dragged to another place or to another height: the chart changes it first.
            const auto row = anyRow();
            // The chart changes the row before any step exists, so the image taken here is handed
            // to the history once the step is open.
            const RowImage before = RowImageOf(*row);
            if (pick(0, 1) == 0)
                chart.Rows()->MoveRow(row->Index(), pick(1, chart.Rows()->Count()));
            else
                row->setHeight(row->Height() + pick(1, 9));
            clsStepScope step(store, QStringLiteral("row drag"));
            history.WatchImage(before);
            return QStringLiteral("drag resource ") + row->Key();
        }
        case 16: {
            // Leaving the style editor: the appointments follow their styles' "Fixed".
            const clsStepScope step(store, QStringLiteral("change of appointment styles"));
            store.ItemStylesChanged();
            return QStringLiteral("apply styles");
        }
        default: {
            if (chart.Rows()->Count() < 2)
                return act();
            const auto row = anyRow();
            clsStepScope step(store, QStringLiteral("removal of resource"));
            // The row and its appointments are watched before removal; ReadItems then lets the
            // store drop the appointments that lost their row.
            step.WatchRowWithItems(*row);
            chart.Rows()->Remove(row->Key());
            store.ReadItems();
            store.RowsChanged();
            return QStringLiteral("remove resource ") + row->Key();
        }
        }
    }

    [[nodiscard]] bool styleInUse(const QString &key)
    {
        for (long p = 1; p <= chart.GanttItems()->Count(); ++p) {
            if (chart.GanttItems()->mp_oAt(p)->StyleIndex().compare(key, Qt::CaseInsensitive) == 0)
                return true;
        }
        for (long p = 1; p <= chart.Rows()->Count(); ++p) {
            if (chart.Rows()->mp_oAt(p)->StyleIndex().compare(key, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    // What the file does not hold but the user sees: the order of the resources and of the tasks.
    [[nodiscard]] QStringList order()
    {
        // Row keys in chart order, then task ids in task order, e.g. R1, R2, 1, 2, 3.
        QStringList keys;
        for (long p = 1; p <= chart.Rows()->Count(); ++p)
            keys << chart.Rows()->mp_oAt(p)->Key();
        for (const auto &task : *chart.Tasks())
            keys << QString::number(task->ID());
        return keys;
    }

    // Default-seeded until the test seeds it.
    std::mt19937 rng;

private:
    long m_made = 0;
};

[[nodiscard]] unsigned seedToUse()
{
    const QByteArray given = qgetenv("KORVANE_UNDO_SEED");
    // A value that is not a number gives 0 from toUInt, so seed 0 is used.
    return given.isEmpty() ? std::random_device{}() : given.toUInt();
}

} // namespace

// Whatever the actions, undoing them all gives the timetable back table by table, the store and
// the chart agreeing after every single undo; redoing them all gives what doing them gave. The
// seed is printed; KORVANE_UNDO_SEED runs one again.
TEST_F(UndoPropertyTest, UndoAllGivesTheStartAndRedoAllGivesTheEnd)
{
    const unsigned seed = seedToUse();
    // Printed before any action, so a failing run can be repeated even if it aborts.
    std::cout << "undo property seed " << seed << std::endl;
    RecordProperty("seed", std::to_string(seed));
    rng.seed(seed);
    QUndoStack &stack = history.Stack();
    for (int run = 0; run < Runs; ++run) {
        SCOPED_TRACE(QStringLiteral("seed %1 run %2").arg(seed).arg(run).toStdString());
        // Each round's undo must stop at this round's start, not at the fixture.
        history.Clear();
        const QStringList start = dump();
        const QStringList startOrder = order();
        QStringList done;
        for (int n = 0; n < ActionsPerRun; ++n)
            done << act();
        SCOPED_TRACE(done.join(QStringLiteral(", ")).toStdString());
        // No step may be left open once the actions are done.
        ASSERT_FALSE(history.Recording());
        const QStringList end = dump();
        const QStringList endOrder = order();
        while (stack.canUndo()) {
            stack.undo();
            expectStoreMatchesChart();
            // The first mismatch ends the test, so later undos do not pile up follow-on failures.
            if (HasFailure())
                return;
        }
        EXPECT_EQ(DumpDifference(start, dump()), QStringList());
        EXPECT_EQ(order(), startOrder);
        while (stack.canRedo()) {
            stack.redo();
            expectStoreMatchesChart();
            if (HasFailure())
                return;
        }
        EXPECT_EQ(DumpDifference(end, dump()), QStringList());
        EXPECT_EQ(order(), endOrder);
        if (HasFailure())
            return;
    }
}
