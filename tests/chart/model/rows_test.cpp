/*
 * Exercises the rows collection on the fixture's control: adding rows with one value per heading,
 * key checks and their reports, removal and clearing with their cascades to Gantt items,
 * milestones and selection, heading removal, moves and widths, sorting, and row height sums.
 * Reports are read from the spy, and removed objects from each collection's RemovedObjects list,
 * which a removal fills and a Clear leaves as it was.
 */
#include "model_fixture.h"

namespace {
// The source text that every refused row key is reported with.
const QString RowKeySource = QStringLiteral("KorvaneGanttControl.clsRow.Let Key");
}

TEST_F(ModelTest, NewRowGetsOneValuePerHeadingAndTheControlsRowHeight)
{
    // The control's row height is set before the add, so the new row takes 33.
    ctl.setRowHeight(33);
    for (const char *caption : {"Name", "Plate", "Bay"})
        ctl.RowHeadings()->Add(caption);
    // Arguments after key and caption: merge values true, Gantt item container false, a blank
    // style that is stored as "0", and picture text "7" that becomes the number 7.
    ctl.Rows()->Add("R1", "First", true, false, " ", "7");

    // Lookup by key ignores letter case, so "r1" finds the row added as "R1".
    const auto row = ctl.Rows()->Item("r1");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Height(), 33);
    EXPECT_EQ(row->Caption(), "First");
    EXPECT_TRUE(row->MergeRowValues());
    EXPECT_FALSE(row->GanttItemContainer());
    EXPECT_EQ(row->StyleIndex(), "0");
    EXPECT_EQ(row->PictureIndex(), 7);
    EXPECT_TRUE(row->Picture().isEmpty());
    // One value per heading, numbered by heading position from 1, each carrying its row's key.
    ASSERT_EQ(row->mp_lRowValueCount(), 3);
    for (long k = 1; k <= 3; ++k) {
        EXPECT_EQ(row->RowValue(k)->mp_lHeadingPosition(), k);
        EXPECT_EQ(row->RowValue(k)->mp_sRowKey(), "R1");
    }
    EXPECT_EQ(ctl.FirstVisibleRow(), 1);

    // A new key reaches the values too.
    row->setKey("R9");
    // Changing the key updates every value and the key index; "r9" finds the row under its new key
    // in other case.
    EXPECT_EQ(row->RowValue(2)->mp_sRowKey(), "R9");
    EXPECT_EQ(ctl.Rows()->Item("r9"), row);
    EXPECT_TRUE(reports().isEmpty());
}

// Row keys that read as a number or that another row holds are refused with 50223; the row is
// kept. A change of letter case of the row's own key is no duplicate.
TEST_F(ModelTest, RowKeyValidation)
{
    addRows({"A", "B"});
    // A numeric address is read as a position, so "1" is row A.
    const auto row = ctl.Rows()->Item("1");
    struct Case {
        const char *key;
        bool accepted;
    };
    // Applied in order to the same row: "b" clashes with B in other case, "12" and " 1.5e3" read
    // as numbers despite the space and exponent; "a" only changes the case of A, and the later
    // keys are checked against the key left by the case before.
    const Case cases[] = {{"b", false}, {"12", false}, {" 1.5e3", false}, {"a", true},
                          {"C", true},  {"", true},    {"A", true}};
    for (const Case &c : cases) {
        spy.clear();
        // Taken each time, because the accepted cases keep changing the key.
        const QString before = row->Key();
        row->setKey(c.key);
        EXPECT_EQ(row->Key(), c.accepted ? QString(c.key) : before) << c.key;
        EXPECT_EQ(reports(), c.accepted ? QStringList()
                                        : QStringList{"50223|Numeric or duplicate Row object key|"
                                                      + RowKeySource})
            << c.key;
    }
    // No refusal removes a row.
    EXPECT_EQ(ctl.Rows()->Count(), 2);
}

TEST_F(ModelTest, AddingARowWithANumericKeyKeepsTheRowWithoutKey)
{
    addRows({"A"});
    // The row is still added, without key, and only 50223 is reported.
    ctl.Rows()->Add("12");
    EXPECT_EQ(numbers(), QList<long>{50223});
    ASSERT_EQ(ctl.Rows()->Count(), 2);
    EXPECT_TRUE(ctl.Rows()->mp_oAt(2)->Key().isEmpty());
    // The key map holds the text until the next rebuild.
    EXPECT_EQ(ctl.Rows()->mp_oEngine().m_lFindIndexByKey("12"), 2);
    // Moving a row rebuilds the map from the rows' own keys, so the stale "12" is gone.
    ctl.Rows()->MoveRow(1, 2);
    EXPECT_EQ(ctl.Rows()->mp_oEngine().m_lFindIndexByKey("12"), -1);
}

TEST_F(ModelTest, AddingARowWithATakenKeyReportsTwiceAndKeepsTheRowWithoutKey)
{
    addRows({"A"});
    // "a" is refused twice: the row's key check reports 50223, then the collection reports its
    // duplicate-key number; "A" still names row 1.
    ctl.Rows()->Add("a");
    EXPECT_EQ(numbers(), (QList<long>{50223, clsCollectionBase::DuplicateKeyNumber}));
    ASSERT_EQ(ctl.Rows()->Count(), 2);
    EXPECT_TRUE(ctl.Rows()->mp_oAt(2)->Key().isEmpty());
    EXPECT_EQ(ctl.Rows()->Item("A"), ctl.Rows()->mp_oAt(1));
}

TEST_F(ModelTest, WithRaisedErrorsARefusedRowKeyFailsTheAdd)
{
    // In raise mode the same refusal throws a ChartError carrying the number and help context 223,
    // and the add leaves no row behind.
    ctl.setErrorReports(RE_RAISE);
    try {
        ctl.Rows()->Add("12");
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 50223);
        EXPECT_EQ(e.HelpContext, 223);
    }
    EXPECT_EQ(ctl.Rows()->Count(), 0);
}

// A removed row takes exactly the items and milestones whose row key is its key, letter case
// counting; it does so whether it was addressed by position or by key in other letter case.
TEST_F(ModelTest, RemovedRowTakesExactlyItsItemsAndMilestones)
{
    // The same scenario runs once with a position and once with a key in other letter case.
    for (const char *address : {"1", "r1"}) {
        ctl.Rows()->Clear();
        // Removed-object lists survive Clear, so they are emptied here to keep each pass's counts
        // from the previous pass.
        ctl.GanttItems()->mp_ClearRemovedObjects();
        ctl.Rows()->mp_ClearRemovedObjects();
        addRows({"R1", "R2"});
        ctl.GanttItems()->Add("mine", "R1", 1, 2, "I1");
        // Filed under "r1", this item survives: the cascade compares row keys with letter case
        // counting, unlike the lookup of the row.
        ctl.GanttItems()->Add("other case", "r1", 1, 2, "I2");
        ctl.GanttItems()->Add("other row", "R2", 1, 2, "I3");
        ctl.GanttItems()->Add("mine too", "R1", 3, 4, "I4");
        ctl.Milestones()->Add("m", "R1", 1, "M1");
        ctl.Milestones()->Add("m", "R2", 1, "M2");
        ctl.setSelectedRowIndex(2);

        ctl.Rows()->Remove(address);

        EXPECT_EQ(keys(*ctl.Rows()), "R2") << address;
        EXPECT_EQ(keys(*ctl.GanttItems()), "I2,I3") << address;
        // I3 moves up to position 2 once I1 is gone.
        EXPECT_EQ(ctl.GanttItems()->Item("I3")->Index(), 2);
        EXPECT_EQ(keys(*ctl.Milestones()), "M2") << address;
        // I1 and I4 are recorded as removed, awaiting the save.
        EXPECT_EQ(ctl.GanttItems()->RemovedObjects().size(), 2u) << address;
        EXPECT_EQ(ctl.Rows()->RemovedObjects().size(), 1u) << address;
        EXPECT_EQ(ctl.SelectedRowIndex(), 0);
    }
    EXPECT_TRUE(reports().isEmpty());
}

// A bad address is reported by the lookup (50000) and by the removal itself; nothing is
// recorded and no cascade runs.
TEST_F(ModelTest, RemovingAMissingRowChangesNothing)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("i", "R1", 1, 2, "I1");
    // Two reports: the failed lookup, then the removal.
    ctl.Rows()->Remove("R7");
    EXPECT_EQ(reports(), (QStringList{
                             "50000|R7\r\nRow object not found, invalid key|"
                             "KorvaneGanttControl.clsRows.Get m_oItem",
                             "50235|Row object not found, invalid key|"
                             "KorvaneGanttControl.clsRows.Remove",
                         }));
    EXPECT_TRUE(ctl.Rows()->RemovedObjects().empty());
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
}

TEST_F(ModelTest, RemovedObjectsWaitForTheSaveClearedOnesDoNot)
{
    addRows({"R1", "R2", "R3"});
    // Removal by position "2" records R2.
    ctl.Rows()->Remove("2");
    ASSERT_EQ(ctl.Rows()->RemovedObjects().size(), 1u);
    EXPECT_EQ(ctl.Rows()->RemovedObjects()[0]->Key(), "R2");
    // Clear drops R1 and R3 without recording them, and keeps the record of R2.
    ctl.Rows()->Clear();
    EXPECT_EQ(ctl.Rows()->Count(), 0);
    EXPECT_EQ(ctl.Rows()->RemovedObjects().size(), 1u);
}

TEST_F(ModelTest, ClearingRowsClearsItemsAndMilestones)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("i", "R1", 1, 2);
    ctl.Milestones()->Add("m", "R1", 1);
    ctl.setSelectedRowIndex(1);
    // Clearing rows also empties items and milestones and resets the selection, recording none of
    // them as removed.
    ctl.Rows()->Clear();
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(ctl.Milestones()->Count(), 0);
    EXPECT_EQ(ctl.SelectedRowIndex(), 0);
    EXPECT_TRUE(ctl.GanttItems()->RemovedObjects().empty());
}

TEST_F(ModelTest, RowValueOutOfBoundsIsReported)
{
    ctl.RowHeadings()->Add("Name");
    addRows({"R1"});
    const auto row = ctl.Rows()->Item("R1");
    // With one heading, values are numbered 1 to 1, so 0 and 2 are both out of bounds.
    for (long index : {0L, 2L}) {
        // Cleared each time so that every index yields exactly one report.
        spy.clear();
        EXPECT_EQ(row->RowValue(index), nullptr);
        EXPECT_EQ(reports(), QStringList{"50224|RowValue Index out of bounds|"
                                         "KorvaneGanttControl.clsRow.RowValue"});
    }
}

// Removing heading 2 of 3 removes value 2 from every row and renumbers the rest; removal by a
// heading's key takes the value of the heading's position.
TEST_F(ModelTest, RemovingAHeadingRemovesItsValueFromEveryRow)
{
    for (const char *caption : {"H1", "H2", "H3"})
        ctl.RowHeadings()->Add(caption);
    addRows({"R1", "R2"});
    for (long p = 1; p <= 2; ++p)
        for (long k = 1; k <= 3; ++k)
            ctl.Rows()->mp_oAt(p)->RowValue(k)->setCaption(QStringLiteral("v%1").arg(k));

    // Position 2 goes; the value of H3 becomes value 2 and is renumbered to heading position 2.
    ctl.RowHeadings()->Remove("2");
    for (long p = 1; p <= 2; ++p) {
        const auto row = ctl.Rows()->mp_oAt(p);
        ASSERT_EQ(row->mp_lRowValueCount(), 2);
        EXPECT_EQ(row->RowValue(2)->Caption(), "v3");
        EXPECT_EQ(row->RowValue(2)->mp_lHeadingPosition(), 2);
    }

    // H1 is given key FIRST and removed by "first", found regardless of case; only v3 stays on
    // each row.
    ctl.RowHeadings()->Item(1)->setKey("FIRST");
    ctl.RowHeadings()->Remove("first");
    EXPECT_EQ(ctl.Rows()->mp_oAt(1)->mp_lRowValueCount(), 1);
    EXPECT_EQ(ctl.Rows()->mp_oAt(1)->RowValue(1)->Caption(), "v3");
    EXPECT_EQ(ctl.RowHeadings()->RemovedObjects().size(), 2u);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ModelTest, MovingAHeadingLeavesTheValuesInPlace)
{
    for (const char *caption : {"H1", "H2", "H3"})
        ctl.RowHeadings()->Add(caption);
    addRows({"R1"});
    const auto row = ctl.Rows()->Item("R1");
    for (long k = 1; k <= 3; ++k)
        row->RowValue(k)->setCaption(QStringLiteral("v%1").arg(k));
    // Moving a heading changes only the headings; the row values stay where they were.
    ctl.RowHeadings()->MoveRowHeading(1, 3);
    EXPECT_EQ(ctl.RowHeadings()->Item(3)->Caption(), "H1");
    EXPECT_EQ(row->RowValue(1)->Caption(), "v1");
    EXPECT_EQ(row->RowValue(3)->Caption(), "v3");

    // The heading drag moves the values of a row through the row itself.
    row->m_lCopyAndMoveItems(1, 3);
    // The row's own move puts the former first value at 3 and renumbers its heading position to 3.
    EXPECT_EQ(row->RowValue(3)->Caption(), "v1");
    EXPECT_EQ(row->RowValue(3)->mp_lHeadingPosition(), 3);
}

TEST_F(ModelTest, HeadingItemIsAddressedByPosition)
{
    // The caption is stored trimmed and the width as given.
    ctl.RowHeadings()->Add("  Name  ", 80);
    ASSERT_TRUE(ctl.RowHeadings()->Item(1));
    EXPECT_EQ(ctl.RowHeadings()->Item(1)->Caption(), "Name");
    EXPECT_EQ(ctl.RowHeadings()->Item(1)->Width(), 80);
    // Items are found by position only; position 2 is out of bounds and reported.
    EXPECT_EQ(ctl.RowHeadings()->Item(2), nullptr);
    EXPECT_EQ(reports(), QStringList{"50226|RowHeading index out of bounds|"
                                     "KorvaneGanttControl.clsRowHeadings.Get Item"});
}

// The fixed column grows with its headings while the time line keeps room, and never stays
// wider than the headings.
TEST_F(ModelTest, FixedColumnIsRefittedToTheHeadings)
{
    ctl.resize(400, 300);
    ctl.RowHeadings()->Add("A", 100);
    ctl.RowHeadings()->Add("B", 50);
    // The raw setter sets 120 without refitting to the 150 of A and B.
    ctl.mp_SetFixedColumnWidthRaw(120);
    // 100 + 50 + 40 = 190 leaves 210 of the 400, so the column grows to 190.
    ctl.RowHeadings()->Add("C", 40);
    EXPECT_EQ(ctl.FixedColumnWidth(), 190);

    // Without A the headings need 50 + 40 = 90, so the column shrinks from 190 to 90.
    ctl.RowHeadings()->Remove("1");
    EXPECT_EQ(ctl.FixedColumnWidth(), 90);
    ctl.RowHeadings()->Item(1)->setWidth(40);
    ctl.RowHeadings()->Add("D", 300); // 380 leaves less than 25 pixels: no growth
    EXPECT_EQ(ctl.FixedColumnWidth(), 90);
    // Without D the headings sum to 40 + 40 = 80, below 90, so the column shrinks to 80; without B
    // it drops to 40.
    ctl.RowHeadings()->Remove("3");
    EXPECT_EQ(ctl.FixedColumnWidth(), 80);
    ctl.RowHeadings()->Remove("1");
    EXPECT_EQ(ctl.FixedColumnWidth(), 40);
}

TEST_F(ModelTest, ClearingHeadingsEmptiesEveryRowsValues)
{
    ctl.RowHeadings()->Add("A");
    addRows({"R1"});
    ctl.setSelectedRowHeadingIndex(1);
    // Clearing headings empties every row's values and resets the selected heading, recording no
    // heading as removed.
    ctl.RowHeadings()->Clear();
    EXPECT_EQ(ctl.Rows()->mp_oAt(1)->mp_lRowValueCount(), 0);
    EXPECT_EQ(ctl.SelectedRowHeadingIndex(), 0);
    EXPECT_TRUE(ctl.RowHeadings()->RemovedObjects().empty());
}

TEST_F(ModelTest, SortingRowsAndRowValues)
{
    ctl.RowHeadings()->Add("Name");
    ctl.RowHeadings()->Add("Plate");
    // Captions c, a, b; the second value of each row is then set to plates 2, 10, 1.
    ctl.Rows()->Add("A", "c");
    ctl.Rows()->Add("B", "a");
    ctl.Rows()->Add("C", "b");
    const char *plates[] = {"2", "10", "1"};
    for (long p = 1; p <= 3; ++p)
        ctl.Rows()->mp_oAt(p)->RowValue(2)->setCaption(plates[p - 1]);

    // Sorted by caption a, b, c: B, C, A.
    ctl.Rows()->SortRows("caption", false, ES_STRING);
    EXPECT_EQ(keys(*ctl.Rows()), "B,C,A");
    // Value 2 compared as numbers with true: 10, 2, 1 gives B, A, C, where text order would put
    // "2" before "10".
    ctl.Rows()->SortRowValues(2, "Caption", true, ES_NUMERIC);
    EXPECT_EQ(keys(*ctl.Rows()), "B,A,C");
    // Index follows the row's new position.
    EXPECT_EQ(ctl.Rows()->Item("C")->Index(), 3);

    // Out-of-range value indexes and bounds are ignored silently.
    ctl.Rows()->SortRowValues(3, "Caption", false, ES_STRING);
    // A lower bound of 0 and a range of one row leave the order as it was.
    ctl.Rows()->SortRows("Caption", false, ES_STRING, 0, 3);
    ctl.Rows()->SortRows("Caption", false, ES_STRING, 2, 2);
    EXPECT_EQ(keys(*ctl.Rows()), "B,A,C");
    // Only rows 2 and 3 are sorted: A (c) and C (b) swap, giving B, C, A.
    ctl.Rows()->SortRows("Caption", false, ES_STRING, 2, 3);
    EXPECT_EQ(keys(*ctl.Rows()), "B,C,A");
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ModelTest, RowHeightsForScrolling)
{
    addRows({"A", "B", "C"});
    ctl.Rows()->Item("B")->setHeight(10);
    // A and C keep the default height: 90 - 10 = 80, so 40 each; rows 2 to 3 sum to 10 + 40 = 50.
    EXPECT_EQ(ctl.Rows()->mp_lTotalHeight(), 90);
    EXPECT_EQ(ctl.Rows()->mp_lHeightOfRows(2, 3), 50);
    // From row 1, 40 + 10 = 50 fits in 50: two rows; from row 2, 10 + 40 = 50 exceeds 49: one row.
    EXPECT_EQ(ctl.Rows()->mp_lRowsWithinHeight(1, 50), 2);
    EXPECT_EQ(ctl.Rows()->mp_lRowsWithinHeight(2, 49), 1);
}
