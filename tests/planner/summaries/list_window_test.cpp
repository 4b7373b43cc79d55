/*
 * Tests the list window: first SortItemTable on a bare item table, then, through the ListTest
 * fixture, the window itself. It covers the standard layout on opening and the user file written
 * on closing, heading clicks and the sort commands that reorder the store, and copying to the
 * clipboard with selections and a cancellable progress. It also covers deleting, which needs edit
 * mode, refreshing after changes made elsewhere, notifications from the store, keyboard commands
 * and merging equal cells. tableKeys gives the store's order and shownKeys the grid's, so each
 * test can tell the store apart from what the window still shows.
 */
#include "planner/summaries/list_fixture.h"

#include "common/desktop_opener.h"
#include "config/window_places.h"
#include "summaries/list_grid_support.h"
#include "summaries/list_sort.h"
#include "timescale/date_format.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTest>

#include <cmath>

using namespace korvane::test;

namespace {

// Fractions added to this day are times: 0.375 is 09:00 and 0.25 is 06:00.
constexpr DateTime Day = 45000;

// Clicks a column heading as the user does.
void clickHeading(clsLayoutGrid &grid, int column)
{
    // The click lands at the middle of the section in viewport coordinates, so it hits the
    // intended column even when sections are moved or scrolled.
    QHeaderView *header = grid.horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Files the help keys hand to the desktop.
class RecordingOpener final : public iDesktopOpener
{
public:
    // Records the local path of each URL and reports success, so F1 can be checked by the file it
    // asks for.
    QStringList opened;
    bool open(const QUrl &target) override
    {
        opened << target.toLocalFile();
        return true;
    }
};

} // namespace

// The sort table: each column's keys, every key in the chosen direction; "ID" has none.
TEST(ListSortTest, ColumnsSortByTheirKeys)
{
    // The table keeps date and time in separate columns: floor gives the day, the remainder the
    // time. Text equals the key, so text order follows key order.
    const auto record = [](const char *key, const char *resource, const char *caption,
                           DateTime start, DateTime end) {
        clsItemTable::Record r;
        r[clsItemTable::ColKey] = QString::fromLatin1(key);
        r[clsItemTable::ColResource] = QString::fromLatin1(resource);
        r[clsItemTable::ColCaption] = QString::fromLatin1(caption);
        r[clsItemTable::ColStartDate] = std::floor(start);
        r[clsItemTable::ColStartTime] = start - std::floor(start);
        r[clsItemTable::ColEndDate] = std::floor(end);
        r[clsItemTable::ColEndTime] = end - std::floor(end);
        r[clsItemTable::ColText] = QString::fromLatin1(key);
        return r;
    };
    // Worked case for Resource: "Bay 1" and "bay 1" compare equal, and ties fall back to the
    // start. Ascending gives b (0.25) before a (1.5), then d (0.5) before c (2.75), then e;
    // descending reverses every key, giving e,c,d,a,b.
    const struct {
        int column;
        bool ascending;
        const char *order;
    } cases[] = {
        {clsItemTable::ColResource, false, "e,c,d,a,b"},
        {clsItemTable::ColResource, true, "b,a,d,c,e"},
        {clsItemTable::ColCaption, true, "e,b,a,d,c"},
        {clsItemTable::ColStartDate, true, "b,d,a,c,e"},
        {clsItemTable::ColStartTime, true, "b,a,d,e,c"},
        {clsItemTable::ColEndDate, false, "e,c,a,d,b"},
        {clsItemTable::ColText, false, "e,d,c,b,a"},
        {clsItemTable::ColKey, true, "a,b,c,d,e"},
    };
    for (const auto &c : cases) {
        clsItemTable table;
        table.AppendRow(record("a", "Bay 1", "x", Day + 1.5, Day + 1.6));
        table.AppendRow(record("b", "bay 1", "m", Day + 0.25, Day + 0.3));
        table.AppendRow(record("c", "Bay 2", "x", Day + 2.75, Day + 3.0));
        table.AppendRow(record("d", "Bay 2", "X", Day + 0.5, Day + 1.25));
        table.AppendRow(record("e", "Bay 3", "a", Day + 5.5, Day + 9.0));
        // SortItemTable reports true for each sortable column and false for ColKey, which leaves
        // the rows in appended order.
        EXPECT_EQ(SortItemTable(table, c.column, c.ascending), c.column != clsItemTable::ColKey);
        QStringList keys;
        for (long row = 0; row < table.RowCount(); ++row)
            keys << table.Value(row, clsItemTable::ColKey).toString();
        EXPECT_EQ(keys.join(','), QLatin1String(c.order)) << c.column << c.ascending;
    }
}

TEST_F(ListTest, OpensWithTheStandardLayoutAndClosingWritesTheUserFile)
{
    addAppointments({{"A", "R1", Day + 0.375, Day + 0.5}, {"B", "R2", Day + 1, Day + 1.25}});
    openList();
    EXPECT_EQ(list->windowTitle(), "All Appointments");
    EXPECT_EQ(list->statusText(), "2 appointments");
    // The standard layout shows logical columns 1 to 6 and 8; dates show as "Short Date".
    EXPECT_EQ(grid().visibleColumnsInDisplayOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(grid().cellText(0, clsItemTable::ColStartDate),
              FormatDate(Day, QStringLiteral("Short Date")));
    // The user layout file appears only once the window closes; closing also tells the host and
    // stores the window place under "Listview".
    EXPECT_FALSE(QFile::exists(files.user));

    list->close();
    EXPECT_EQ(host.closed, 1);
    EXPECT_TRUE(ReadGridLayout(files.user, QStringLiteral("Listview")).has_value());
    EXPECT_TRUE(WindowPlace::fromText(ini.ReadProfileString("ScreenLayout", "Listview", {})));
}

TEST_F(ListTest, SortingByAClickedHeadingReordersTheStore)
{
    addAppointments({{"A", "R1", Day + 1.5, Day + 1.6},
                     {"B", "R2", Day + 0.25, Day + 0.3},
                     {"C", "R1", Day + 1.25, Day + 1.3},
                     {"D", "R1", Day + 3.0, Day + 3.1}});
    openList();
    // A heading click sets the sort column and moves the current cell there, but leaves the order
    // alone.
    clickHeading(grid(), clsItemTable::ColResource);
    EXPECT_EQ(list->sortColumn(), clsItemTable::ColResource);
    EXPECT_EQ(grid().currentIndex().column(), clsItemTable::ColResource);
    EXPECT_EQ(tableKeys(), "A,B,C,D"); // a heading click does not sort

    // Resource descending puts R2's B first, then R1's appointments by latest start: D (3.0), A
    // (1.5), C (1.25). The grid shows the same order, and the busy cursor is gone afterwards.
    trigger("mnuSortDescending");
    EXPECT_EQ(tableKeys(), "B,D,A,C");
    EXPECT_EQ(shownKeys(), "B,D,A,C");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // the fresh lines keep the layout's columns
    EXPECT_EQ(grid().visibleColumnsInDisplayOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
}

TEST_F(ListTest, WithoutAHeadingClickTheCurrentColumnSortsAndIdChangesNothing)
{
    addAppointments({{"A", "R1", Day + 1.5, Day + 1.6}, {"B", "R2", Day + 0.25, Day + 0.3}});
    openList();
    // With no heading clicked, the current cell's column decides: start times 0.25 (B) and 0.5 (A)
    // give B,A.
    grid().setCurrentIndex(grid().model()->index(0, clsItemTable::ColStartTime));
    trigger("mnuSortAscending");
    EXPECT_EQ(tableKeys(), "B,A");

    // Sorting by ID changes nothing, so B,A stays.
    clickHeading(grid(), clsItemTable::ColKey);
    trigger("mnuSortDescending");
    EXPECT_EQ(tableKeys(), "B,A");
}

TEST_F(ListTest, CopyingWithoutSelectionGivesTheHeadingAndEveryLine)
{
    addAppointments({{"A", "R1", Day + 0.375, Day + 0.5}, {"B", "R2", Day + 1, Day + 1.25}});
    chart.GanttItems()->Item("B")->setText("two\tfields");
    store.UpdateItem(chart.GanttItems()->Item("B"), QString());
    openList();
    const QString date = FormatDate(Day, QStringLiteral("Short Date"));
    const QString nextDate = FormatDate(Day + 1, QStringLiteral("Short Date"));
    // Each line is tab-separated and ends in a tab before CRLF. Dates are formatted but times
    // appear as raw fractions (0.375, 0), and the text containing a tab is quoted.
    const QString expected =
        "Resource\tCaption\tDate start\tTime start\tEnd Date\tEnd Time\tText\t\r\n"
        "Bay 1\tCaption A\t" + date + "\t0.375\t" + date + "\t0.5\t\t\r\n"
        "Bay 2\tCaption B\t" + nextDate + "\t0\t" + nextDate + "\t0.25\t\"two\tfields\"\t\r\n";
    EXPECT_EQ(ClipboardText(grid()), expected);

    trigger("mnuCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // With a line selected, only that line is copied, without the heading row.
    selectLines({1});
    EXPECT_EQ(ClipboardText(grid()),
              "Bay 2\tCaption B\t" + nextDate + "\t0\t" + nextDate + "\t0.25\t\"two\tfields\"\t\r\n");
}

TEST_F(ListTest, AColumnSelectionCopiesItsVisibleColumnsInScreenOrder)
{
    addAppointments({{"A", "R1", Day + 0.375, Day + 0.5}});
    openList();
    GridLayout layout = grid().Layout();
    // Whole columns can only be selected with this marquee style.
    layout.marqueeStyle = GridLayout::HighlightCell; // columns can be selected
    grid().applyLayout(layout);
    // "End Time" shown before "Date start"
    QHeaderView *header = grid().horizontalHeader();
    // Moves End Time's section to where Date start sits, so the screen order differs from the
    // logical order.
    header->moveSection(header->visualIndex(clsItemTable::ColEndTime),
                        header->visualIndex(clsItemTable::ColStartDate));
    grid().selectColumn(clsItemTable::ColStartDate);
    grid().selectionModel()->select(
        QItemSelection(grid().model()->index(0, clsItemTable::ColStartDate),
                       grid().model()->index(0, clsItemTable::ColEndTime)),
        QItemSelectionModel::Select | QItemSelectionModel::Columns);

    // ClipboardColumns gives the selected columns in screen order, not logical order, and copying
    // uses that order for the headings too.
    EXPECT_EQ(ClipboardColumns(grid()),
              (std::vector<int>{clsItemTable::ColEndTime, clsItemTable::ColStartDate,
                                clsItemTable::ColStartTime, clsItemTable::ColEndDate}));
    EXPECT_TRUE(ClipboardText(grid()).startsWith("End Time\tDate start\tTime start\tEnd Date\t\r\n"));
}

TEST_F(ListTest, CopyingStopsWhenTheProgressIsCancelled)
{
    for (int i = 0; i < 25; ++i)
        addAppointments({{QStringLiteral("K%1").arg(i), "R1", Day + i, Day + i + 0.5}});
    openList();
    std::vector<long> reported;
    // The callback gets the count done so far and returns whether to go on; it is asked at 0 and
    // then at 10, where it returns false.
    const QString text = ClipboardText(grid(), [&](long done, long) {
        reported.push_back(done);
        return done < 10;
    });
    EXPECT_EQ(reported, (std::vector<long>{0, 10}));
    // The heading plus the 10 lines copied before the stop give 11 line ends.
    EXPECT_EQ(text.count("\r\n"), 1 + 10);
}

TEST_F(ListTest, DeletingNeedsEditModeAndSendsTheSelectedLinesInOneCall)
{
    addAppointments({{"A", "R1", Day, Day + 0.1},
                     {"B", "R1", Day + 1, Day + 1.1},
                     {"C", "R2", Day + 2, Day + 2.1},
                     {"D", "R2", Day + 3, Day + 3.1}});
    openList();
    selectLines({0, 2, 3});
    // Outside edit mode SetDirty returns false: it is asked once, nothing is deleted and no
    // question is shown.
    host.editMode = false;
    trigger("mnuDelete");
    EXPECT_EQ(host.dirtyRequests, 1);
    EXPECT_EQ(tableKeys(), "A,B,C,D");
    EXPECT_TRUE(dialogRecorder().messages.empty());

    host.editMode = true;
    // In edit mode one question covers all three selected lines, and only B remains in both the
    // store and the grid.
    answer({QMessageBox::Yes});
    trigger("mnuDelete");
    EXPECT_EQ(messageTexts(), QStringList{"Delete all 3 appointments?"});
    EXPECT_EQ(tableKeys(), "B");
    EXPECT_EQ(shownKeys(), "B");
    EXPECT_EQ(list->statusText(), "1 appointments");
}

// After another window deleted an appointment the lines still show the old table until the next
// refresh; deleting a line removes the appointment it shows, not the one now at its position.
TEST_F(ListTest, DeletingAfterAnotherWindowDeletedRemovesTheShownAppointment)
{
    addAppointments({{"A", "R1", Day, Day + 0.1},
                     {"B", "R1", Day + 1, Day + 1.1},
                     {"C", "R2", Day + 2, Day + 2.1}});
    openList();
    // The delete from another window only marks the list stale; the grid still shows A,B,C until
    // the next refresh.
    ASSERT_TRUE(store.Delete(chart.GanttItems()->Item("A"), QStringLiteral("other window")));
    EXPECT_TRUE(list->isStale());
    EXPECT_EQ(shownKeys(), "A,B,C");

    selectLines({0, 1}); // A is gone; line 1 shows B, the store's row 1 now holds C
    answer({QMessageBox::Yes});
    list->DeleteItems();
    EXPECT_EQ(messageTexts(), QStringList{"Delete the current appointment?"});
    EXPECT_EQ(tableKeys(), "C");
}

TEST_F(ListTest, AChangeElsewhereShowsAfterTheTick)
{
    addAppointments({{"A", "R1", Day, Day + 0.1}, {"B", "R2", Day + 1, Day + 1.1}});
    openList();
    auto item = chart.GanttItems()->Item("B");
    item->setCaption(QStringLiteral("moved"));
    // The change marks the list stale and remembers key B, but the cell keeps the old caption
    // until the next tick.
    store.UpdateItem(item, QStringLiteral("main window"));
    EXPECT_TRUE(list->isStale());
    EXPECT_EQ(list->lastKey(), "B");
    EXPECT_EQ(grid().cellText(1, clsItemTable::ColCaption), "Caption B");

    EXPECT_TRUE(list->refreshTimer().isActive());
    // The refresh timer runs every 5000 ms; a tick reloads the lines and sets the current row on
    // the remembered appointment, here row 1.
    EXPECT_EQ(list->refreshTimer().interval(), 5000);
    list->RefreshTick();
    EXPECT_FALSE(list->isStale());
    EXPECT_EQ(grid().cellText(1, clsItemTable::ColCaption), "moved");
    EXPECT_EQ(grid().currentIndex().row(), 1); // positioned on the changed appointment
}

TEST_F(ListTest, NotificationsFollowTheirTable)
{
    addAppointments({{"A", "R1", Day, Day + 0.1}});
    openList();
    // A selection sent with the list's own ID is not taken as a change, so no key is remembered.
    store.ItemSeledctedById(QStringLiteral("A"), list->ID());
    EXPECT_TRUE(list->lastKey().isEmpty()); // its own selection is ignored

    clickHeading(grid(), clsItemTable::ColCaption);
    EXPECT_EQ(list->sortColumn(), clsItemTable::ColCaption);
    addAppointments({{"B", "R2", Day + 1, Day + 1.1}});
    EXPECT_TRUE(list->isStale());
    // A selection from another window makes a stale list refresh at once, and the new B appears.
    store.ItemSeledctedById(QStringLiteral("A"), QStringLiteral("main window"));
    EXPECT_FALSE(list->isStale());
    EXPECT_EQ(shownKeys(), "A,B");

    ASSERT_TRUE(store.ReadItems());
    EXPECT_EQ(list->sortColumn(), -1);
    EXPECT_EQ(grid().currentIndex().row(), 0);
}

TEST_F(ListTest, KeysOfTheWindow)
{
    addAppointments({{"A", "R1", Day, Day + 0.1}, {"B", "R2", Day + 1, Day + 1.1}});
    openList();
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    grid().setFocus();
    grid().setCurrentIndex(grid().model()->index(1, 1));
    // Return selects the current line's appointment in the store; mnuDetail does the same and asks
    // the host for the dialog.
    QTest::keyClick(&grid(), Qt::Key_Return);
    EXPECT_EQ(store.SelectedItem(), "B");
    grid().setCurrentIndex(grid().model()->index(0, 1));
    trigger("mnuDetail");
    EXPECT_EQ(host.dialogsShown, 1);
    EXPECT_EQ(store.SelectedItem(), "A");

    // F3 asks the host to add an appointment, with its start on a whole day.
    QTest::keyClick(&grid(), Qt::Key_F3);
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].first, std::floor(host.added[0].first));

    // Ctrl+A selects both lines; Ctrl+C then copies the heading and two lines, three line ends in
    // all.
    QTest::keyClick(&grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid().selectedLines().size(), 2u);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Resource\t")); // both lines
    EXPECT_EQ(QGuiApplication::clipboard()->text().count("\r\n"), 3);

    RecordingOpener opener;
    // The scope routes desktop opening to the recorder, so F1's manual path can be checked.
    const OpenerScope scope(opener);
    QTest::keyClick(&grid(), Qt::Key_F1);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(opener.opened[0].endsWith("manual.pdf"));

    // Escape closes the window, and the host hears of it once.
    QTest::keyClick(&grid(), Qt::Key_Escape);
    EXPECT_EQ(host.closed, 1);
}

TEST_F(ListTest, MergingTogglesSpansOfEqualCells)
{
    addAppointments({{"A", "R1", Day, Day + 0.1},
                     {"B", "R1", Day + 1, Day + 1.1},
                     {"C", "R2", Day + 2, Day + 2.1}});
    openList();
    // Merging works on the current column, set here by the heading click; rows 0 and 1 both show
    // Bay 1 and merge into a span of 2, and a second trigger undoes it.
    clickHeading(grid(), clsItemTable::ColResource);
    trigger("mnuMerge");
    EXPECT_EQ(grid().rowSpan(0, clsItemTable::ColResource), 2);
    EXPECT_EQ(grid().rowSpan(2, clsItemTable::ColResource), 1);
    trigger("mnuMerge");
    EXPECT_EQ(grid().rowSpan(0, clsItemTable::ColResource), 1);
}
