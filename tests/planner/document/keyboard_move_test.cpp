#include "chart_events_fixture.h"

#include "store/item_table.h"
#include "undo/undo_history.h"

#include <QAction>
#include <QSignalSpy>
#include <QUndoStack>

using namespace korvane::test;

namespace {

// The keys on the window's chart.
class KeyboardMoveTest : public ChartEventsTest
{
protected:
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&chart(), k, modifiers);
    }
    [[nodiscard]] DateTime oilStart() const { return item(QStringLiteral("oil"))->StartDate(); }
};

// Outside edit mode the window refuses the move as it refuses a drag; in edit mode the move
// reaches the record and is one step of the undo history, named as a drag's step is.
TEST_F(KeyboardMoveTest, AKeyboardMoveIsOneUndoStepInEditModeOnly)
{
    const DateTime before = oilStart();
    const QPoint oil = at(Morning.addSecs(1800));
    QTest::mouseMove(&chart(), oil);
    QTest::mouseClick(&chart(), Qt::LeftButton, Qt::ControlModifier, oil);
    ASSERT_EQ(chart().SelectedGanttItemIndex(), 1);
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(oilStart(), before);

    startEditing();
    key(Qt::Key_Right, Qt::AltModifier);
    const DateTime moved = oilStart();
    EXPECT_GT(moved, before);
    const auto &table = window->Items().XArray();
    EXPECT_NEAR(table.Value(0, clsItemTable::ColStartDate).toDouble()
                    + table.Value(0, clsItemTable::ColStartTime).toDouble(),
                moved, 1e-6);
    // A Ctrl held at an earlier press asks for no copy.
    EXPECT_EQ(chart().GanttItems()->Count(), 1);
    QUndoStack &stack = window->UndoHistory().Stack();
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(window->editActions().stepUndo->text(), QStringLiteral("&Undo move of 'Oil change'"));

    stack.undo();
    EXPECT_EQ(oilStart(), before);
}

// Enter opens the appointment dialog for the selected appointment, as a double click does.
TEST_F(KeyboardMoveTest, EnterOpensTheAppointmentDialog)
{
    QSignalSpy requests(window.get(), &frmMain::appointmentDialogRequested);
    key(Qt::Key_Return);
    EXPECT_EQ(requests.count(), 0);
    key(Qt::Key_Home);
    key(Qt::Key_Return);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.front().at(0).value<long>(), 1);
}

} // namespace
