#include "document_fixture.h"

#include "editing/series_change_dialogs.h"
#include "model/row_headings.h"
#include "store/items.h"
#include "undo/undo_history.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

#include <deque>

using namespace korvane::test;

namespace {

// Carries every change over to all appointments of a series, as a user choosing "All
// appointments" in "Changing Series Appointments" does.
class AllOfTheSeries final : public iSeriesDialogs
{
public:
    std::optional<SeriesChange> askSeriesChange(QWidget *, const SeriesChange &proposal) override
    {
        ++asked;
        SeriesChange change = proposal;
        change.scope = SeriesScope::All;
        return change;
    }
    bool moveDespiteConflicts(QWidget *, const std::vector<SeriesConflict> &) override { return true; }
    int asked = 0;
};

// "Oil change" 10:00-11:00 on "Bay 1" and a series of eight weekly "Tyres" 14:00-15:00, shown
// from 08:00; the mouse and the keys work on the real window.
class UndoStepsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DocumentTest::SetUp();
        installSeriesDialogs(&seriesDialogs);
        window->Activate();
        plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan,
                       {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600),
                         QStringLiteral("Appointment"), QStringLiteral("oil")}},
                       [](TavoraChartCtl &chart) {
                           for (int week = 0; week < 8; ++week) {
                               const QDateTime start = Morning.addDays(7 * week).addSecs(4 * 3600);
                               chart.GanttItems()->Add(QStringLiteral("Tyres"), QStringLiteral("K1"),
                                                       dt(start), dt(start.addSecs(3600)),
                                                       QStringLiteral("t%1").arg(week));
                               chart.GanttItems()->Item(QStringLiteral("t%1").arg(week))
                                   ->setSeriesID(QStringLiteral("{TYRES}"));
                           }
                       });
        load(plan);
        window->resize(1200, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        chart().PositionTimeLine(dt(Morning.addSecs(-2 * 3600)));
        chart().Redraw();
    }
    void TearDown() override
    {
        installSeriesDialogs(nullptr);
        DocumentTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    void startEditing()
    {
        window->EditStateCommand();
        ASSERT_TRUE(multiUser->TransactionActive());
    }

    [[nodiscard]] QPoint at(const QDateTime &time) const
    {
        const auto row = chart().Rows()->mp_oAt(1);
        return {int(chart().mp_lGetXCoordinateFromDate(dt(time))),
                int((row->Top() + row->Bottom()) / 2)};
    }

    // A click first selects an appointment; a drag then moves it.
    void select(QPoint at)
    {
        QTest::mouseMove(&chart(), at);
        QTest::mouseClick(&chart(), Qt::LeftButton, Qt::NoModifier, at);
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mouseMove(&chart(), from + QPoint(0, 1));
        QTest::mouseMove(&chart(), from);
        QTest::mousePress(&chart(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&chart(), (from + to) / 2);
        QTest::mouseMove(&chart(), to);
        QTest::mouseRelease(&chart(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // The keys go to the main window's shortcuts, so it must be the active window again (the
    // progress window of the series rules came and went).
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(&chart(), key, modifiers);
    }

    [[nodiscard]] QUndoStack &stack() const { return window->UndoHistory().Stack(); }
    [[nodiscard]] QAction *undoEntry() const { return window->editActions().stepUndo; }
    [[nodiscard]] QAction *redoEntry() const { return window->editActions().stepRedo; }
    [[nodiscard]] DateTime startOf(const QString &key) const
    {
        return window->Items().Item(key)->StartDate();
    }

    QString plan;
    AllOfTheSeries seriesDialogs;
};

} // namespace

// The Edit menu holds "&Undo" and "&Redo" beside "&Undo changes", with their keys; they are off
// while there is nothing to take back.
TEST_F(UndoStepsTest, EditMenuHasUndoAndRedoBesideUndoChanges)
{
    const auto entries = window->editMenu()->actions();
    ASSERT_TRUE(entries.contains(undoEntry()));
    ASSERT_TRUE(entries.contains(redoEntry()));
    EXPECT_EQ(entries.indexOf(redoEntry()) + 1, entries.indexOf(window->editActions().undo));
    EXPECT_EQ(window->editActions().undo->text(), QStringLiteral("&Undo changes"));
    EXPECT_EQ(undoEntry()->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(redoEntry()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                   QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    startEditing();
    EXPECT_FALSE(undoEntry()->isEnabled());
    EXPECT_FALSE(redoEntry()->isEnabled());
}

// Drawing an appointment with the pointer is one step; Ctrl+Z takes it away (record and all),
// Ctrl+Y brings it back with the same key.
TEST_F(UndoStepsTest, ADrawnAppointmentIsOneStep)
{
    startEditing();
    drag(at(Morning.addSecs(5400)), at(Morning.addSecs(9000)));
    ASSERT_EQ(chart().GanttItems()->Count(), 10);
    const QString key = chart().GanttItems()->mp_oAt(10)->Key();
    const ItemImage drawn = ItemImageOf(*chart().GanttItems()->mp_oAt(10));
    EXPECT_EQ(stack().count(), 1);
    EXPECT_TRUE(undoEntry()->isEnabled());
    EXPECT_EQ(undoEntry()->text(), QStringLiteral("&Undo drawing of an appointment"));

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(chart().GanttItems()->Count(), 9);
    EXPECT_EQ(window->Items().Count(), 9);
    EXPECT_FALSE(undoEntry()->isEnabled());
    EXPECT_EQ(redoEntry()->text(), QStringLiteral("&Redo drawing of an appointment"));

    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Items().Count(), 10);
    ASSERT_TRUE(window->Items().Item(key));
    EXPECT_EQ(ItemImageOf(*window->Items().Item(key)), drawn);
}

// Moving an appointment with the pointer is one step named after it; undo puts it back where it
// was, redo where the move took it.
TEST_F(UndoStepsTest, AMoveWithThePointerIsOneStep)
{
    startEditing();
    const DateTime before = startOf(QStringLiteral("oil"));
    select(at(Morning.addSecs(1800)));
    drag(at(Morning.addSecs(1800)), at(Morning.addSecs(1800 + 2 * 3600)));
    const DateTime moved = startOf(QStringLiteral("oil"));
    ASSERT_GT(moved, before);
    EXPECT_EQ(stack().count(), 1);
    EXPECT_EQ(undoEntry()->text(), QStringLiteral("&Undo move of 'Oil change'"));

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(startOf(QStringLiteral("oil")), before);
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(startOf(QStringLiteral("oil")), moved);
    EXPECT_TRUE(window->Dirty());
}

// Moving one of a series of eight, the change carried over to all of them in the series dialog,
// is one step: one undo puts all eight back.
TEST_F(UndoStepsTest, ASeriesOfEightChangedInTheSeriesDialogIsOneStep)
{
    startEditing();
    std::vector<DateTime> before;
    for (int week = 0; week < 8; ++week)
        before.push_back(startOf(QStringLiteral("t%1").arg(week)));
    const QDateTime tyres = Morning.addSecs(4 * 3600 + 1800);
    select(at(tyres));
    drag(at(tyres), at(tyres.addSecs(3600)));
    ASSERT_EQ(seriesDialogs.asked, 1);
    for (int week = 0; week < 8; ++week)
        ASSERT_GT(startOf(QStringLiteral("t%1").arg(week)), before[week]) << week;
    EXPECT_EQ(stack().count(), 1);

    keys(Qt::Key_Z, Qt::ControlModifier);
    for (int week = 0; week < 8; ++week)
        EXPECT_EQ(startOf(QStringLiteral("t%1").arg(week)), before[week]) << week;
    EXPECT_EQ(stack().count(), 1);
    EXPECT_FALSE(undoEntry()->isEnabled());
}

// The history is one edit session's: after opening a file, after leaving edit mode (the save
// releases the lock) and after a resync from another user's save it is empty, and Ctrl+Z does
// nothing.
TEST_F(UndoStepsTest, TheHistoryIsEmptyAfterOpeningLeavingEditModeAndAResync)
{
    const auto moveOil = [&] {
        const QDateTime inside = toQDateTime(startOf(QStringLiteral("oil"))).addSecs(1800);
        select(at(inside));
        drag(at(inside), at(inside.addSecs(3600)));
        ASSERT_EQ(stack().count(), 1);
    };
    const auto ctrlZChangesNothing = [&] {
        EXPECT_EQ(stack().count(), 0);
        EXPECT_FALSE(undoEntry()->isEnabled());
        const DateTime now = startOf(QStringLiteral("oil"));
        keys(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(startOf(QStringLiteral("oil")), now);
    };
    EXPECT_EQ(stack().count(), 0); // opening the file, with its automatic clean-up, is no step

    startEditing();
    moveOil();
    bool import = false;
    window->Loadfile(plan, import);
    ctrlZChangesNothing();

    startEditing();
    moveOil();
    window->EditStateCommand(); // saves and leaves edit mode
    ASSERT_FALSE(multiUser->TransactionActive());
    ctrlZChangesNothing();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Undo history cleared: edit mode ended"));

    startEditing();
    moveOil();
    multiUser->TransactionCancel();
    // Another user saves meanwhile: a stamp not written by this program.
    QFile stamp(plan + QStringLiteral(".GUID"));
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stamp.write("{OTHER-USER-SAVE}\r\n");
    stamp.close();
    window->Resync(true);
    ctrlZChangesNothing();
    EXPECT_EQ(window->statusBar()->currentMessage(),
              QStringLiteral("Undo history cleared: timetable reloaded after another user's save"));

    // A planner with no steps to drop reloads without a word about its history.
    window->statusBar()->clearMessage();
    ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stamp.write("{ANOTHER-USER-SAVE}\r\n");
    stamp.close();
    window->Resync(true);
    EXPECT_EQ(window->statusBar()->currentMessage(), QString());
}

// A resource sized or moved and a heading sized with the pointer are one step each; undo gives
// back the height, the place and the widths, redo what the pointer did.
TEST_F(UndoStepsTest, AResourceSizedOrMovedOrAHeadingSizedWithThePointerIsOneStepEach)
{
    startEditing();
    chart().Rows()->Add(QStringLiteral("K2"), QStringLiteral("Bay 2"));
    chart().Redraw();
    const auto rows = chart().Rows();
    const long left = chart().RowHeadings()->mp_oAt(1)->Left() + 10;
    const auto middleOf = [&](long position) {
        const auto row = rows->mp_oAt(position);
        return QPoint(int(left), int((row->Top() + row->Bottom()) / 2));
    };
    const long height = rows->mp_oAt(1)->Height();
    const QPoint edge(int(left), int(rows->mp_oAt(1)->Bottom() + 2));
    drag(edge, edge + QPoint(0, 30));
    ASSERT_EQ(rows->mp_oAt(1)->Height(), height + 30);
    EXPECT_EQ(undoEntry()->text(), QStringLiteral("&Undo height of resource 'Bay 1'"));
    select(middleOf(1));
    drag(middleOf(1), middleOf(2));
    ASSERT_EQ(rows->mp_oAt(2)->Key(), QStringLiteral("K1"));
    EXPECT_EQ(stack().count(), 2);
    EXPECT_EQ(undoEntry()->text(), QStringLiteral("&Undo move of resource 'Bay 1'"));

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows->mp_oAt(1)->Key(), QStringLiteral("K1"));
    EXPECT_EQ(rows->mp_oAt(1)->Height(), height + 30);
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(rows->mp_oAt(1)->Height(), height);
    keys(Qt::Key_Y, Qt::ControlModifier);
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(rows->mp_oAt(2)->Key(), QStringLiteral("K1"));
    EXPECT_EQ(rows->mp_oAt(2)->Height(), height + 30);

    const auto heading = chart().RowHeadings()->mp_oAt(1);
    const long width = heading->Width();
    const long fixedColumn = chart().FixedColumnWidth();
    const QPoint headingEdge(int(heading->Right() - 2), int(rows->mp_oAt(1)->Top() / 2));
    drag(headingEdge, headingEdge + QPoint(40, 0));
    ASSERT_NE(heading->Width(), width);
    EXPECT_EQ(undoEntry()->text(), QStringLiteral("&Undo width of a resource heading"));
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(heading->Width(), width);
    EXPECT_EQ(chart().FixedColumnWidth(), fixedColumn);
}
