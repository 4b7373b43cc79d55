#include "planner/config/style_editor_fixture.h"

#include "editing/frm_edit_tasks.h"
#include "editing/task_list_model.h"
#include "model/tasks.h"
#include "undo/style_image.h"
#include "undo/undo_history.h"

#include <QApplication>
#include <QPushButton>
#include <QUndoStack>

using namespace korvane::test;

namespace {

// The style and task editors of the planner over a chart whose store has an undo history.
class UndoWindowsTest : public StyleEditorTest
{
protected:
    [[nodiscard]] QStringList stepTexts()
    {
        QStringList texts;
        for (int i = 0; i < history.Stack().count(); ++i)
            texts << history.Stack().text(i);
        return texts;
    }

    [[nodiscard]] QString tasks() const
    {
        QStringList lines;
        for (const auto &task : *chart.Tasks())
            lines << QStringLiteral("%1:%2:%3").arg(task->ID()).arg(task->Text()).arg(task->Duration());
        return lines.join(',');
    }

    // Coming back to the editor from the main window, where the undo was done.
    void activate(QWidget &window) const
    {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }

    clsUndoHistory history{chart, store};
};

} // namespace

// Each edit in the style editor is one step, the default appointment style with it; undo brings
// the style back exactly, removes an added one, and the editor shows the styles as they are
// again when the user comes back to it.
TEST_F(UndoWindowsTest, StyleEditsAreStepsThatUndoExactly)
{
    const StyleImage redBefore = StyleImageOf(*style("red"));
    open(Appointments);
    select("red");
    toggle("chkFixed");
    toggle("chkDefaultStyle");
    dialogRecorder().inputAnswers = {QStringLiteral("Lift")};
    click("cmdNew");
    EXPECT_EQ(stepTexts(), (QStringList{"change of style 'red'", "change of style 'red'",
                                        "addition of style 'Lift'"}));
    const StyleImage redAfter = StyleImageOf(*style("red"));
    EXPECT_TRUE(style("red")->Fixed());
    EXPECT_EQ(chart.DefaultItemStyle(), QStringLiteral("red"));

    while (history.Stack().canUndo())
        history.Stack().undo();
    EXPECT_FALSE(style("Lift"));
    EXPECT_EQ(StyleImageOf(*style("red")), redBefore);
    EXPECT_EQ(chart.DefaultItemStyle(), QString());
    EXPECT_TRUE(listed().contains("Lift"));
    activate(*editor);
    EXPECT_EQ(listed(), (QStringList{"Blue", "red"}));

    while (history.Stack().canRedo())
        history.Stack().redo();
    EXPECT_EQ(StyleImageOf(*style("red")), redAfter);
    EXPECT_EQ(chart.DefaultItemStyle(), QStringLiteral("red"));
    ASSERT_TRUE(style("Lift"));
    EXPECT_EQ(style("Lift")->Usage(), STU_GantItem);
}

// A deleted style comes back with its values, a resource that named it names it again and one
// without a style gets back the picture number the deletion took; leaving the editor after "Fix appointments" fixes the appointments of that style in a step of
// its own.
TEST_F(UndoWindowsTest, StyleDeletionAndTheAppointmentsOfAFixedStyleUndo)
{
    style("red")->setBackColor(0x00123456);
    const StyleImage redBefore = StyleImageOf(*style("red"));
    chart.Rows()->Item("R1")->setStyleIndex("red");
    chart.Rows()->Item("R2")->setPictureIndex(3);
    open(Appointments);
    select("red");
    dialogRecorder().answers = {QMessageBox::Yes};
    click("cmdDelete");
    ASSERT_FALSE(style("red"));
    EXPECT_EQ(chart.Rows()->Item("R1")->StyleIndex(), QStringLiteral("0"));
    EXPECT_EQ(chart.Rows()->Item("R2")->PictureIndex(), 0);
    history.Stack().undo();
    ASSERT_TRUE(style("red"));
    EXPECT_EQ(StyleImageOf(*style("red")), redBefore);
    EXPECT_EQ(chart.Rows()->Item("R1")->StyleIndex(), QStringLiteral("red"));
    EXPECT_EQ(chart.Rows()->Item("R2")->PictureIndex(), 3);

    const auto item = addAppointment("K1");
    item->setStyleIndex("Blue");
    activate(*editor);
    select("Blue");
    toggle("chkFixed");
    editor->close();
    EXPECT_EQ(history.Stack().undoText(), QStringLiteral("change of appointment styles"));
    EXPECT_EQ(item->AllowedMovement(), MT_MOVEMENTDISABLED);
    history.Stack().undo();
    EXPECT_EQ(item->AllowedMovement(), MT_UNRESTRICTED);
    EXPECT_TRUE(style("Blue")->Fixed());
    history.Stack().undo();
    EXPECT_FALSE(style("Blue")->Fixed());
}

// The task editor's OK is one step however many lines changed; undo puts back the tasks with
// their ids and order, redo what OK stored. A first task made for an empty list is a step too.
TEST_F(UndoWindowsTest, TheTaskEditorsOkIsOneStep)
{
    {
        frmEditTasks editor(chart, store);
        EXPECT_EQ(tasks(), QStringLiteral("1:Task:30"));
        EXPECT_EQ(stepTexts(), QStringList{"addition of the first task"});
    }
    for (const char *text : {"Oil", "Brakes"}) {
        const auto task = chart.Tasks()->AddNew();
        task->setText(QString::fromLatin1(text));
        task->setDuration(60);
    }
    const QString before = tasks();
    frmEditTasks editor(chart, store);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    TaskListModel &model = editor.model();
    model.setData(model.index(1, TaskListModel::ColText), QStringLiteral("Oil and filter"), Qt::EditRole);
    model.setData(model.index(3, TaskListModel::ColText), QStringLiteral("Wash"), Qt::EditRole);
    model.deleteLines({0});
    QTest::mouseClick(editor.okButton(), Qt::LeftButton);
    const QString after = tasks();
    EXPECT_EQ(after, QStringLiteral("2:Oil and filter:60,3:Brakes:60,4:Wash:0"));
    EXPECT_EQ(history.Stack().undoText(), QStringLiteral("change of the tasks"));
    EXPECT_EQ(history.Stack().count(), 2);

    history.Stack().undo();
    EXPECT_EQ(tasks(), before);
    history.Stack().redo();
    EXPECT_EQ(tasks(), after);
}
