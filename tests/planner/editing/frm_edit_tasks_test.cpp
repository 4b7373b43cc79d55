#include "editing/frm_edit_tasks.h"
#include "editing/task_list_model.h"
#include "model/tasks.h"
#include "planner/store/store_fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace korvane::test;

namespace {

class TaskEditorTest : public StoreTest
{
protected:
    void addTask(const QString &text, long duration)
    {
        const auto task = chart.Tasks()->AddNew();
        task->setText(text);
        task->setDuration(duration);
    }

    [[nodiscard]] QString chartTasks() const
    {
        QStringList tasks;
        for (const auto &task : *chart.Tasks())
            tasks << QStringLiteral("%1:%2:%3").arg(task->ID()).arg(task->Text()).arg(task->Duration());
        return tasks.join(',');
    }

    [[nodiscard]] static QString shown(const frmEditTasks &editor, int row, int column)
    {
        return editor.model().index(row, column).data().toString();
    }

    // Types into a cell of the grid as the user does: select it, type, Enter.
    static void typeInto(frmEditTasks &editor, int row, int column, const QString &text)
    {
        QTableView *grid = editor.grid();
        grid->setCurrentIndex(editor.model().index(row, column));
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *cellEditor = QApplication::focusWidget();
        ASSERT_NE(cellEditor, grid);
        QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cellEditor, text);
        QTest::keyClick(cellEditor, Qt::Key_Return);
    }
};

} // namespace

// Minutes split into whole days, hours and minutes, and back.
TEST(TaskDurationTest, SplitsMinutesIntoDaysHoursAndMinutes)
{
    const struct {
        long minutes;
        TaskDuration shown;
    } cases[] = {{0, {0, 0, 0}}, {30, {0, 0, 30}}, {90, {0, 1, 30}}, {1440, {1, 0, 0}},
                 {1530, {1, 1, 30}}, {1439, {0, 23, 59}}, {4 * 1440 + 61, {4, 1, 1}}};
    for (const auto &c : cases) {
        EXPECT_EQ(TaskDuration::fromMinutes(c.minutes), c.shown) << c.minutes;
        EXPECT_EQ(c.shown.totalMinutes(), c.minutes);
    }
}

// A duration cell takes an empty text or a whole number in its range; a refused text leaves the
// cell as it was and marks nothing changed.
TEST(TaskListModelTest, RefusesDurationsOutOfRange)
{
    const struct {
        int column;
        const char *typed;
        bool taken;
    } cases[] = {
        {TaskListModel::ColDays, "-1", false},   {TaskListModel::ColDays, "0", true},
        {TaskListModel::ColDays, "400", true},   {TaskListModel::ColDays, "two", false},
        {TaskListModel::ColHours, "24", false},  {TaskListModel::ColHours, "23", true},
        {TaskListModel::ColHours, "-1", false},  {TaskListModel::ColMinutes, "60", false},
        {TaskListModel::ColMinutes, "59", true}, {TaskListModel::ColMinutes, "", true},
        {TaskListModel::ColText, "-1", true},
    };
    for (const auto &c : cases) {
        TaskListModel model;
        model.setLines({{"1", "Oil", "2", "2", "2"}});
        const QModelIndex cell = model.index(0, c.column);
        const QString before = cell.data().toString();
        EXPECT_EQ(model.setData(cell, QString::fromLatin1(c.typed), Qt::EditRole), c.taken)
            << c.column << ' ' << c.typed;
        EXPECT_EQ(cell.data().toString(), c.taken ? QString::fromLatin1(c.typed) : before);
        EXPECT_EQ(model.changed(), c.taken);
    }
}

// Lines with an ID the chart knows update that task; lines without one, with 0, with text or with
// an ID the chart does not know become new tasks; deleted tasks go; a duration cell that is no
// number counts 0.
TEST(TaskLinesTest, StoresLinesIntoTheChartsTasks)
{
    clsTasks tasks;
    for (const char *text : {"Oil", "Brakes", "Tyres"}) {
        const auto task = tasks.AddNew();
        task->setText(QString::fromLatin1(text));
        task->setDuration(10);
    }
    StoreTaskLines(tasks,
                   {{"1", "Oil change", "0", "1", "5"},
                    {"", "Wash", "", "", "20"},
                    {"0", "Polish", "1", "", ""},
                    {"x", "Lights", "0", "0", "x"},
                    {"77", "Horn", "0", "0", "3"}},
                   {2, 3});
    QStringList stored;
    for (const auto &task : tasks)
        stored << QStringLiteral("%1:%2:%3").arg(task->ID()).arg(task->Text()).arg(task->Duration());
    EXPECT_EQ(stored.join(','),
              QStringLiteral("1:Oil change:65,2:Wash:20,3:Polish:1440,4:Lights:0,5:Horn:3"));
    ASSERT_EQ(tasks.RemovedTasks().size(), 2u);
    EXPECT_EQ(tasks.RemovedTasks()[0]->Text(), QStringLiteral("Brakes"));
}

// A timetable without tasks gets "Task" of 30 minutes when the editor opens; 1 530 minutes show
// as 1 day, 1 hour, 30 minutes; the columns carry their tool tips and the ID stays hidden.
TEST_F(TaskEditorTest, OpensWithTheTasksOfTheTimetable)
{
    {
        frmEditTasks editor(chart, store);
        EXPECT_EQ(chartTasks(), QStringLiteral("1:Task:30"));
        EXPECT_EQ(shown(editor, 0, TaskListModel::ColText), QStringLiteral("Task"));
        EXPECT_EQ(shown(editor, 0, TaskListModel::ColMinutes), QStringLiteral("30"));
    }
    chart.Tasks()->Item(1)->setDuration(1530);
    frmEditTasks editor(chart, store);
    EXPECT_EQ(chart.Tasks()->Count(), 1);
    EXPECT_EQ(shown(editor, 0, TaskListModel::ColDays), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, 0, TaskListModel::ColHours), QStringLiteral("1"));
    EXPECT_EQ(shown(editor, 0, TaskListModel::ColMinutes), QStringLiteral("30"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Tasks"));
    EXPECT_TRUE(editor.grid()->isColumnHidden(TaskListModel::ColId));

    const auto tip = [&](int section, Qt::Orientation orientation) {
        return editor.model().headerData(section, orientation, Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(tip(TaskListModel::ColText, Qt::Horizontal), QStringLiteral("Description of task"));
    for (int column : {TaskListModel::ColDays, TaskListModel::ColHours, TaskListModel::ColMinutes})
        EXPECT_EQ(tip(column, Qt::Horizontal), QStringLiteral("Duration of task"));
    EXPECT_EQ(tip(0, Qt::Vertical), QStringLiteral("Delete marked task with <Del>"));
    EXPECT_EQ(editor.okButton()->toolTip(), QStringLiteral("Save changes"));
    EXPECT_EQ(editor.cancelButton()->toolTip(), QStringLiteral("Reject changes"));
}

// Typed in the real grid: a changed line, a line deleted with Del on its row selector and a line
// typed into the empty line at the end reach the chart on OK, which closes the editor.
TEST_F(TaskEditorTest, ChangedAddedAndDeletedLinesReachTheChartOnOK)
{
    addTask(QStringLiteral("Oil"), 30);
    addTask(QStringLiteral("Brakes"), 60);
    frmEditTasks editor(chart, store);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy stored(&editor, &frmEditTasks::tasksStored);

    typeInto(editor, 0, TaskListModel::ColHours, QStringLiteral("2"));
    typeInto(editor, 0, TaskListModel::ColText, QStringLiteral("Oil change"));
    editor.grid()->selectRow(1);
    QTest::keyClick(editor.grid(), Qt::Key_Delete);
    typeInto(editor, 1, TaskListModel::ColText, QStringLiteral("Wash"));
    typeInto(editor, 1, TaskListModel::ColMinutes, QStringLiteral("15"));
    typeInto(editor, 0, TaskListModel::ColMinutes, QStringLiteral("75")); // refused
    EXPECT_EQ(chartTasks(), QStringLiteral("1:Oil:30,2:Brakes:60"));

    QTest::mouseClick(editor.okButton(), Qt::LeftButton);
    EXPECT_EQ(chartTasks(), QStringLiteral("1:Oil change:150,2:Wash:15"));
    ASSERT_EQ(chart.Tasks()->RemovedTasks().size(), 1u);
    EXPECT_EQ(chart.Tasks()->RemovedTasks()[0]->Text(), QStringLiteral("Brakes"));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// Closing with changes asks "Save your changes?": Yes stores, No discards, Cancel keeps the
// editor open. Cancel closes without storing and asks nothing.
TEST_F(TaskEditorTest, ClosingWithChangesAsks)
{
    const struct {
        QMessageBox::StandardButton answer;
        const char *tasks;
        bool open;
    } cases[] = {{QMessageBox::Yes, "1:Oil:45", false},
                 {QMessageBox::No, "1:Oil:30", false},
                 {QMessageBox::Cancel, "1:Oil:30", true}};
    addTask(QStringLiteral("Oil"), 30);
    for (const auto &c : cases) {
        dialogRecorder().reset();
        chart.Tasks()->Item(1)->setDuration(30);
        frmEditTasks editor(chart, store);
        editor.show();
        editor.model().setData(editor.model().index(0, TaskListModel::ColMinutes),
                               QStringLiteral("45"), Qt::EditRole);
        answer({c.answer});
        QTest::keyClick(&editor, Qt::Key_Escape);
        ASSERT_EQ(dialogRecorder().messages.size(), 1u);
        EXPECT_EQ(dialogRecorder().messages[0].text, QStringLiteral("Save your changes?"));
        EXPECT_EQ(dialogRecorder().messages[0].buttons,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(chartTasks(), QString::fromLatin1(c.tasks));
        EXPECT_EQ(editor.isVisible(), c.open);
    }

    dialogRecorder().reset();
    frmEditTasks editor(chart, store);
    editor.show();
    editor.model().setData(editor.model().index(0, TaskListModel::ColText), QStringLiteral("X"),
                           Qt::EditRole);
    QTest::mouseClick(editor.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_EQ(chartTasks(), QStringLiteral("1:Oil:30"));
}

// The editor opened for another window deletes itself when it closes.
TEST_F(TaskEditorTest, OpenedEditorDeletesItselfOnClose)
{
    QWidget owner;
    QPointer<frmEditTasks> editor = frmEditTasks::Open(chart, store, &owner);
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->isModal());
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}
