/*
 * Tests the column-layout logic and its two dialogs. The free functions move column entries within
 * a list and between the visible and hidden lists. frmGridCols picks and orders the visible
 * columns of a clsLayoutGrid, and frmGridLayoutN edits its captions, fonts, marquee style and
 * options. Before each dialog test the fixture builds a two-row, six-column model, names the
 * columns from Captions and hides "ID". Error messages go through dialogRecorder and are read back
 * as texts.
 */
#include "config/grid_layout_columns.h"
#include "config/grid_layout_columns_dialog.h"
#include "config/grid_layout_dialog.h"
#include "config/grid_layout_view.h"
#include "support/dialog_recorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// Captions are given by column index. A list entry shows the index plus one, padded to three
// digits, so index 2 appears as "003) Caption".
const QStringList Captions{"ID", "Resource", "Caption", "Date start", "Time start", "Text"};

// A grid of six columns; "ID" hidden, the others visible in index order.
class GridDialogTest : public ::testing::Test
{
protected:
    // The model's column count comes from Captions, so every layout column gets a caption.
    GridDialogTest() : model(2, static_cast<int>(Captions.size()))
    {
        grid.setSourceModel(&model);
        // The layout is copied, edited and then applied back as a whole.
        GridLayout layout = grid.Layout();
        for (int c = 0; c < Captions.size(); ++c)
            layout.columns[c].caption = Captions[c];
        layout.columns[0].visible = false;
        grid.applyLayout(layout);
    }

    [[nodiscard]] static QStringList entries(const QListWidget &list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts << list.item(i)->text();
        return texts;
    }

    [[nodiscard]] static QStringList selectedEntries(const QListWidget &list)
    {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) {
            if (list.item(i)->isSelected())
                texts << list.item(i)->text();
        }
        return texts;
    }

    [[nodiscard]] QStringList messages() const
    {
        QStringList texts;
        for (const auto &message : dialogRecorder().messages)
            texts << message.text;
        return texts;
    }

    QStandardItemModel model;
    clsLayoutGrid grid;
};

} // namespace

// Every refusal of the moves, and what an allowed move does.
TEST(GridColumnMovesTest, MovesAndTheirRefusals)
{
    // Braced initialisation evaluates left to right, so column++ yields 0 before the caption reads
    // 1: the entries are (0, "C1"), (1, "C2") and so on.
    const auto entries = [](std::initializer_list<bool> selected) {
        ColumnEntries list;
        int column = 0;
        for (bool on : selected)
            list.push_back({column++, QStringLiteral("C%1").arg(column), on});
        return list;
    };
    const auto columns = [](const ColumnEntries &list) {
        std::vector<int> result;
        for (const ColumnEntry &entry : list)
            result.push_back(entry.column);
        return result;
    };
    // The refusals are checked in turn: nothing checked in an empty list, nothing selected, all
    // entries selected, and a selected entry already at the bottom.
    ColumnEntries none;
    EXPECT_EQ(MoveSelectedColumnsUp(none), "Unable to move, no item is checked!");
    ColumnEntries unselected = entries({false, false});
    EXPECT_EQ(MoveSelectedColumnsDown(unselected), "No item is selected!");
    ColumnEntries all = entries({true, true});
    EXPECT_EQ(MoveSelectedColumnsUp(all), "Unable to move, all items are checked!");
    ColumnEntries last = entries({false, true, false, true});
    EXPECT_EQ(MoveSelectedColumnsDown(last), "Cannot move items anymore!");
    // With the pattern off, on, off, on, moving up swaps each selected entry with the one above
    // it, giving 1, 0, 3, 2.
    ASSERT_EQ(MoveSelectedColumnsUp(last), std::nullopt);
    EXPECT_EQ(columns(last), (std::vector<int>{1, 0, 3, 2}));
    ColumnEntries pair = entries({true, true, false});
    // The selected pair moves down as a block below column 2, giving 2, 0, 1.
    ASSERT_EQ(MoveSelectedColumnsDown(pair), std::nullopt);
    EXPECT_EQ(columns(pair), (std::vector<int>{2, 0, 1}));

    // The hidden list starts empty and the visible list holds one unselected entry, as the later
    // checks show.
    ColumnLists lists{{}, entries({false})};
    EXPECT_EQ(ShowSelectedColumns(lists, false), "All items are visible!");
    EXPECT_EQ(HideSelectedColumns(lists, false), "No item is selected!");
    // Passing true hides even the unselected entry and empties the visible list, so a second call
    // finds nothing to move.
    ASSERT_EQ(HideSelectedColumns(lists, true), std::nullopt);
    EXPECT_TRUE(lists.visible.empty());
    EXPECT_EQ(HideSelectedColumns(lists, true), "Unable to move, no item is checked!");

    EXPECT_EQ((ColumnEntry{2, "Caption"}.text()), "003) Caption");
}

TEST_F(GridDialogTest, CaptionMovesFirstWithF5AndThenNoFurther)
{
    frmGridCols dialog;
    dialog.Init(grid);
    dialog.show();
    QListWidget &visible = dialog.visibleList();
    EXPECT_EQ(entries(dialog.availableList()), QStringList{"001) ID"});
    // The hidden "ID" is alone in the available list, and Caption is second among the visible
    // entries.
    ASSERT_EQ(entries(visible).value(1), "003) Caption");

    visible.setFocus();
    visible.setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    // F5 moves the selected entry to the top and keeps it selected.
    QTest::keyClick(&visible, Qt::Key_F5);
    EXPECT_EQ(entries(visible).value(0), "003) Caption");
    EXPECT_EQ(selectedEntries(visible), QStringList{"003) Caption"});
    EXPECT_TRUE(dialog.changesPending());
    EXPECT_TRUE(messages().isEmpty());

    // A second F5 on the top entry is refused with a critical message.
    QTest::keyClick(&visible, Qt::Key_F5);
    EXPECT_EQ(messages(), QStringList{"Cannot move items anymore!"});
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);

    QTest::mouseClick(dialog.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    // OK applies the new order, with column 2 ahead of column 1.
    EXPECT_EQ(grid.visibleColumnsInDisplayOrder(), (std::vector<int>{2, 1, 3, 4, 5}));
}

TEST_F(GridDialogTest, CtrlF4AndOkLeaveNoVisibleColumn)
{
    frmGridCols dialog;
    dialog.Init(grid);
    dialog.show();
    // Ctrl+F4 hides every visible column, so all six are then in the available list.
    QTest::keyClick(&dialog.visibleList(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(dialog.visibleList().count(), 0);
    EXPECT_EQ(dialog.availableList().count(), Captions.size());
    QTest::mouseClick(dialog.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(grid.visibleColumnsInDisplayOrder().empty());
}

TEST_F(GridDialogTest, TypingALetterJumpsToTheNextCaptionWithIt)
{
    frmGridCols dialog;
    dialog.Init(grid);
    dialog.show();
    QListWidget &visible = dialog.visibleList();
    visible.setFocus();
    visible.setCurrentRow(0, QItemSelectionModel::ClearAndSelect); // Resource
    // A letter selects the next entry after the current one whose caption starts with it. R wraps
    // round to Resource, and two T presses go to Time start and then Text.
    QTest::keyClick(&visible, Qt::Key_C);
    EXPECT_EQ(selectedEntries(visible), QStringList{"003) Caption"});
    QTest::keyClick(&visible, Qt::Key_R);
    EXPECT_EQ(selectedEntries(visible), QStringList{"002) Resource"});
    QTest::keyClick(&visible, Qt::Key_T);
    QTest::keyClick(&visible, Qt::Key_T);
    EXPECT_EQ(selectedEntries(visible), QStringList{"006) Text"});
}

TEST_F(GridDialogTest, CancelChangesNothing)
{
    frmGridCols dialog;
    dialog.Init(grid);
    dialog.show();
    QTest::keyClick(&dialog.visibleList(), Qt::Key_F4, Qt::ControlModifier);
    QTest::mouseClick(dialog.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
    // After Cancel, the grid keeps its columns 1 to 5 in index order despite the Ctrl+F4.
    EXPECT_EQ(grid.visibleColumnsInDisplayOrder(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(GridDialogTest, ThreeSelectedColumnsTakeOneChosenFont)
{
    frmGridLayoutN dialog;
    dialog.Init(grid);
    dialog.show();
    auto *columns = dialog.findChild<QListWidget *>("lstCols");
    ASSERT_NE(columns, nullptr);
    // The rows of lstCols are expected to line up with the column indices, since the check uses
    // the same numbers.
    for (int row : {1, 3, 4})
        columns->item(row)->setSelected(true);
    const QFont chosen(QStringLiteral("Serif"), 17);
    dialogRecorder().fontAnswers.push_back(chosen);
    QTest::mouseClick(dialog.findChild<QPushButton *>("cmdColFont"), Qt::LeftButton);
    EXPECT_TRUE(dialogRecorder().fontAnswers.empty()); // asked once
    const GridLayout layout = grid.Layout();
    for (int column : {1, 3, 4})
        EXPECT_EQ(layout.columns[column].font, chosen) << column;
    // Column 2 was not selected, so it keeps no font.
    EXPECT_FALSE(layout.columns[2].font.has_value());
    EXPECT_TRUE(dialog.changesPending());
}

TEST_F(GridDialogTest, CaptionFollowsEveryKeystroke)
{
    frmGridLayoutN dialog;
    dialog.Init(grid);
    dialog.show();
    auto *columns = dialog.findChild<QListWidget *>("lstCols");
    columns->setCurrentRow(2);
    auto *caption = dialog.findChild<QLineEdit *>("txCaption");
    // Selecting row 2 loads its caption into txCaption without marking any change as pending.
    EXPECT_EQ(caption->text(), "Caption");
    EXPECT_FALSE(dialog.changesPending());
    caption->setFocus();
    // One keystroke updates both the layout and the list entry straight away.
    QTest::keyClick(caption, Qt::Key_X);
    EXPECT_EQ(grid.Layout().columns[2].caption, "Captionx");
    EXPECT_EQ(columns->item(2)->text(), "Captionx");
}

// Cancel and the close box both return the grid to the layout of the last Apply.
TEST_F(GridDialogTest, CancelAndCloseBoxReturnToTheLastApply)
{
    // The test runs once with Cancel and once with the close box, on a fresh dialog each time.
    for (bool closeBox : {false, true}) {
        frmGridLayoutN dialog;
        dialog.Init(grid);
        dialog.show();
        auto *marquee = dialog.findChild<QComboBox *>("cboMarquee");
        marquee->setCurrentIndex(GridLayout::SolidCellBorder);
        // Apply makes SolidCellBorder the restore point and clears the pending changes.
        QTest::mouseClick(dialog.findChild<QPushButton *>("cmdApply"), Qt::LeftButton);
        EXPECT_FALSE(dialog.changesPending());
        marquee->setCurrentIndex(GridLayout::NoMarquee);
        EXPECT_EQ(grid.Layout().marqueeStyle, GridLayout::NoMarquee); // at once
        if (closeBox)
            dialog.close();
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>("cmdCancel"), Qt::LeftButton);
        EXPECT_EQ(grid.Layout().marqueeStyle, GridLayout::SolidCellBorder) << closeBox;
        // The marquee is set to HighlightRow before the next round, so a value left over from this
        // round cannot pass for the restore in the next one.
        GridLayout reset = grid.Layout();
        reset.marqueeStyle = GridLayout::HighlightRow;
        grid.applyLayout(reset);
    }
}

TEST_F(GridDialogTest, OkKeepsTheChangesAndWritesTheCheckBoxes)
{
    frmGridLayoutN dialog;
    dialog.Init(grid);
    dialog.show();
    auto *moving = dialog.findChild<QCheckBox *>("chkColumnMoving");
    ASSERT_TRUE(moving->isChecked());
    moving->setChecked(false);
    EXPECT_TRUE(grid.Layout().allowColumnMoving); // only with Apply or OK
    QTest::mouseClick(dialog.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    // OK applies the cleared box both to the layout and to the grid's header.
    EXPECT_FALSE(grid.Layout().allowColumnMoving);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
}
