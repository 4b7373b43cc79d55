/*
 * Tests how a grid layout is turned into section lines and read back, with any damaged line making
 * the whole layout unreadable. They also cover how named layouts are kept side by side in one
 * layout file, and how the load, save and reset routines drive a clsLayoutGrid. Those routines
 * read the user file first and fall back to a standard file copied into a temporary folder.
 * Messages the routines would show are captured by dialogRecorder, so tests can count them and
 * read their text and icon.
 */
#include "config/grid_layout.h"
#include "config/grid_layout_file.h"
#include "config/grid_layout_view.h"
#include "support/dialog_recorder.h"

#include <QFile>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// Width of the appointment table. The standard file's Listview layout must have exactly this many
// columns, and the routine tests build a model of this width.
constexpr int AppointmentColumns = 12;

// A layout in which every setting differs from its default.
GridLayout unusualLayout(int columns = 3)
{
    GridLayout layout;
    layout.multipleLines = GridLayout::FixedLines;
    layout.alternatingRows = true;
    layout.allowColumnSizing = false;
    layout.allowRowSizing = true;
    layout.allowColumnMoving = false;
    layout.rowDividerStyle = GridLayout::Inset;
    layout.marqueeStyle = GridLayout::DottedRowBorder;
    layout.font = QFont(QStringLiteral("Serif"), 13, QFont::Bold, true);
    layout.backColor = QColor(1, 2, 3);
    layout.foreColor = QColor(4, 5, 6);
    layout.selectionBackColor = QColor(7, 8, 9);
    layout.selectionForeColor = QColor(10, 11, 12);
    layout.evenBackColor = QColor(13, 14, 15);
    layout.evenForeColor = QColor(16, 17, 18);
    layout.oddBackColor = QColor(19, 20, 21);
    layout.oddForeColor = QColor(22, 23, 24);
    layout.tabAction = GridLayout::GridNavigation;
    layout.multiSelect = GridLayout::SelectSimple;
    // Column positions run backwards, so for 3 columns they are 2, 1, 0. Column 1 is hidden and is
    // the only one with a format, and only columns 0 and 2 get colours. Captions hold '=', ';' and
    // brackets, so the round trip must carry them intact.
    for (int c = 0; c < columns; ++c) {
        GridColumnLayout column;
        column.caption = QStringLiteral("Column = %1 ; [x]").arg(c);
        column.format = c == 1 ? QStringLiteral("Short Date") : QString();
        column.visible = c != 1;
        column.position = columns - 1 - c;
        column.width = 40 + c;
        if (c == 2)
            column.font = QFont(QStringLiteral("Mono"), 7);
        column.backColor = c == 0 ? QColor(200, 100, 50) : QColor();
        column.foreColor = c == 2 ? QColor(50, 100, 200) : QColor();
        column.merge = c == 0;
        layout.columns.push_back(column);
    }
    return layout;
}

// A file that cannot be opened reads as an empty array, so a missing file compares equal to empty
// content.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeContent(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // ASSERT_TRUE inside a void helper returns only from the helper; the calling test carries on
    // but is already marked failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

TEST(GridLayoutTest, EverySettingRoundTripsThroughTheSectionLines)
{
    const GridLayout layout = unusualLayout();
    // Writes every field to lines and parses them back; equality needs every setting and every
    // column to survive.
    const std::optional<GridLayout> read = GridLayoutFromLines(GridLayoutToLines(layout));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, layout);
}

// A layout with one damaged setting is refused as a whole, never half applied.
TEST(GridLayoutTest, DamagedSectionsAreRefused)
{
    const QStringList good = GridLayoutToLines(unusualLayout());
    const struct {
        const char *key;
        const char *value; // nullptr removes the line
    } cases[] = {
        {"MARQUEESTYLE", "8"},  {"ROWDIVIDERSTYLE", "-1"}, {"ALTERNATINGROWS", "yes"},
        {"BACKCOLOR", "#zz0000"}, {"COLUMNS", "4"},        {"COL1.POSITION", "0"},
        {"COL2.WIDTH", "wide"}, {"COL0.CAPTION", nullptr}, {"FONT", nullptr},
    };
    for (const auto &c : cases) {
        QStringList lines;
        // Each case starts from the good lines. With the '=' added, only lines of exactly that key
        // match, and each matching line is then replaced by the bad value or dropped. For example,
        // COL1.POSITION=0 gives column 1 the same position as column 2, and COLUMNS=4 claims a
        // column that no lines describe.
        const QString prefix = QLatin1String(c.key) + QLatin1Char('=');
        for (const QString &line : good) {
            if (!line.startsWith(prefix))
                lines << line;
            else if (c.value)
                lines << prefix + QLatin1String(c.value);
        }
        EXPECT_FALSE(GridLayoutFromLines(lines).has_value()) << c.key;
    }
    // An empty line list yields no layout at all, not a default one.
    EXPECT_FALSE(GridLayoutFromLines({}).has_value());
}

TEST(GridLayoutTest, VisibleColumnsFollowTheirPositions)
{
    // Visible columns are ordered by position: column 3 (position 0), column 2 (position 1), then
    // column 0 (position 3); column 1 at position 2 is hidden and skipped.
    const GridLayout layout = unusualLayout(4); // positions 3,2,1,0; column 1 hidden
    EXPECT_EQ(layout.visibleColumnsInOrder(), (std::vector<int>{3, 2, 0}));
}

class GridLayoutFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // dir is declared before path, so the temporary folder exists when path is built from it.
    QString path = dir.filePath(QStringLiteral("VIREVIGRD.LAY"));
};

TEST_F(GridLayoutFileTest, WritingReplacesOneLayoutAndKeepsTheOthers)
{
    GridLayout first = unusualLayout();
    GridLayout second = unusualLayout(2);
    ASSERT_TRUE(WriteGridLayout(path, QStringLiteral("Listview"), first));
    ASSERT_TRUE(WriteGridLayout(path, QStringLiteral("$EDIT$"), second));
    first.columns[0].caption = QStringLiteral("changed");
    // Layout names match without regard to letter case, so this replaces the Listview section
    // written earlier. The count below checks that exactly one header remains in either spelling.
    ASSERT_TRUE(WriteGridLayout(path, QStringLiteral("LISTVIEW"), first));

    EXPECT_EQ(ReadGridLayout(path, QStringLiteral("Listview")), first);
    EXPECT_EQ(ReadGridLayout(path, QStringLiteral("$EDIT$")), second);
    EXPECT_EQ(contentOf(path).count("[Listview]") + contentOf(path).count("[LISTVIEW]"), 1);

    // Removing one section leaves the other readable and unchanged.
    ASSERT_TRUE(RemoveGridLayout(path, QStringLiteral("$EDIT$")));
    EXPECT_FALSE(ReadGridLayout(path, QStringLiteral("$EDIT$")).has_value());
    EXPECT_EQ(ReadGridLayout(path, QStringLiteral("Listview")), first);
}

TEST_F(GridLayoutFileTest, AFailedWriteLeavesThePreviousFile)
{
    // a file that is no text file is never rewritten
    const QByteArray binary("\x00\x01layout\x00\xff", 10);
    // The content holds zero bytes and a 0xFF byte, so the file is not text. The write must fail,
    // and the bytes must stay exactly as they were.
    writeContent(path, binary);
    EXPECT_FALSE(WriteGridLayout(path, QStringLiteral("Listview"), unusualLayout()));
    EXPECT_EQ(contentOf(path), binary);

    // a folder that cannot hold the file
    const QString blocked = dir.filePath(QStringLiteral("plain-file/VIREVIGRD.LAY"));
    // A plain file stands where the folder should be, so the layout path beneath it cannot be
    // created.
    writeContent(dir.filePath(QStringLiteral("plain-file")), "x");
    EXPECT_FALSE(WriteGridLayout(blocked, QStringLiteral("Listview"), unusualLayout()));
}

TEST_F(GridLayoutFileTest, TheStandardFileHoldsTheListLayout)
{
    // KORVANE_STANDARD_LAYOUT is a path given as a macro at build time; the test reads the shipped
    // standard file directly.
    const std::optional<GridLayout> layout =
        ReadGridLayout(QStringLiteral(KORVANE_STANDARD_LAYOUT), QStringLiteral("Listview"));
    ASSERT_TRUE(layout.has_value());
    ASSERT_EQ(layout->columns.size(), std::size_t(AppointmentColumns));
    QStringList shown;
    for (int column : layout->visibleColumnsInOrder())
        shown << layout->columns[column].caption;
    EXPECT_EQ(shown, (QStringList{"Resource", "Caption", "Date start", "Time start", "End Date",
                                  "End Time", "Text"}));
}

// The layout routines on a grid over a table of the appointment table's width.
class GridLayoutRoutineTest : public GridLayoutFileTest
{
protected:
    // The model has three rows and twelve columns, headed "Source 0" to "Source 11", so the tests
    // can tell which captions the layout routines replace.
    GridLayoutRoutineTest() : model(3, AppointmentColumns)
    {
        for (int c = 0; c < AppointmentColumns; ++c)
            model.setHeaderData(c, Qt::Horizontal, QStringLiteral("Source %1").arg(c));
        grid.setSourceModel(&model);
        files.user = path;
        files.standard = dir.filePath(QStringLiteral("standard.LAY"));
        // The standard file is copied into the temporary folder, so a test can delete or damage it
        // without touching the shipped one.
        QFile::copy(QStringLiteral(KORVANE_STANDARD_LAYOUT), files.standard);
    }

    QStandardItemModel model;
    clsLayoutGrid grid;
    GridLayoutFiles files;
};

TEST_F(GridLayoutRoutineTest, WithoutAUserFileTheStandardLayoutLoadsAndSavingCreatesTheUserFile)
{
    // With no user file, loading takes the standard layout without any message and does not create
    // a user file. Columns 9 to 11 end up captioned "Reserved" in place of the model's own
    // headers.
    LoadGridLayout(grid, QStringLiteral("Listview"), files);
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_FALSE(QFile::exists(files.user));
    EXPECT_EQ(grid.Layout().visibleColumnsInOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    for (int c = 9; c <= 11; ++c)
        EXPECT_EQ(grid.model()->headerData(c, Qt::Horizontal).toString(), "Reserved");

    grid.setColumnWidth(2, 333);
    // Saving after a width change creates the user file, and the new width of column 2 is stored
    // in it.
    SaveGridLayout(grid, QStringLiteral("Listview"), files);
    const auto saved = ReadGridLayout(files.user, QStringLiteral("Listview"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->columns[2].width, 333);
}

TEST_F(GridLayoutRoutineTest, AUserLayoutIsPreferredAndADamagedOneFallsBackSilently)
{
    // Uses the unusual layout widened to twelve columns. Its caption for column 9 is still
    // replaced by "Reserved" after loading, while column 0 keeps the user caption.
    GridLayout own = unusualLayout(AppointmentColumns);
    ASSERT_TRUE(WriteGridLayout(files.user, QStringLiteral("Listview"), own));
    LoadGridLayout(grid, QStringLiteral("Listview"), files);
    EXPECT_EQ(grid.Layout().columns[0].caption, own.columns[0].caption);
    EXPECT_EQ(grid.Layout().columns[9].caption, "Reserved");
    EXPECT_EQ(grid.LayoutFile(), files.user);

    // The user file now has a bad value. Loading falls back to the standard file without a message
    // and leaves the user file's bytes as they were.
    writeContent(files.user, "[Listview]\r\nMARQUEESTYLE=banana\r\n");
    LoadGridLayout(grid, QStringLiteral("Listview"), files);
    EXPECT_TRUE(dialogRecorder().messages.empty());
    EXPECT_EQ(grid.Layout().columns[1].caption, "Resource");
    EXPECT_EQ(grid.LayoutFile(), files.standard);
    EXPECT_EQ(contentOf(files.user), "[Listview]\r\nMARQUEESTYLE=banana\r\n");
}

TEST_F(GridLayoutRoutineTest, ResetReportsAMissingStandardFileOrLayout)
{
    // The layout name is not in the standard file, so reset shows one critical message.
    ResetGridLayout(grid, QStringLiteral("Nowhere"), files);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              "Cannot load the standard layout. Please inform the software hotline!");
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);

    // With neither a user file nor a standard file, loading shows a second message with different
    // text.
    QFile::remove(files.standard);
    LoadGridLayout(grid, QStringLiteral("Listview"), files);
    ASSERT_EQ(dialogRecorder().messages.size(), 2u);
    EXPECT_EQ(dialogRecorder().messages[1].text,
              "Layoutfile not found. Pleas re-install this software!");
}

// What the grid shows and what it reads back agree with the layout it was given.
TEST_F(GridLayoutRoutineTest, TheGridAppliesAndReadsBackEverySetting)
{
    // Applying the twelve-column layout reverses the header, so column 0 shows at visual index 11.
    // The dotted row marquee selects whole rows, simple multi-select becomes MultiSelection,
    // disabled column moving fixes the header sections, and each column caption becomes the
    // model's header text.
    const GridLayout layout = unusualLayout(AppointmentColumns);
    grid.applyLayout(layout);
    EXPECT_EQ(grid.Layout(), layout);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.horizontalHeader()->visualIndex(0), AppointmentColumns - 1);
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::MultiSelection);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), layout.columns[0].caption);
}
