#include "pointer_fixture.h"

#include "interact/tool_tip.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace korvane::test;

// Row 1: "Oil change" 10:30-11:00 (item 1) and "Tyres" 11:30-12:00 (item 2); row 2 empty; row 3:
// "Brakes" 11:20-11:40 (item 3) and "Wash" 12:30-13:00 (item 4). Nothing selected.
class KeyboardItems : public PointerTest
{
protected:
    KeyboardItems()
    {
        ctl.setToolTipFormatZoom0To9(QStringLiteral("hh:nn"));
        oil = addItem(1, 30, 60);
        tyres = addItem(1, 90, 120);
        brakes = addItem(3, 80, 100);
        wash = addItem(3, 150, 180);
        item(oil)->setCaption(QStringLiteral("Oil change"));
        item(tyres)->setCaption(QStringLiteral("Tyres"));
        item(brakes)->setCaption(QStringLiteral("Brakes"));
        item(wash)->setCaption(QStringLiteral("Wash"));
        layout();
        recorder->clear();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&ctl, k, modifiers);
    }
    // 0 selects nothing.
    void select(long index)
    {
        ctl.mp_SetSelectedGanttItemIndexRaw(index);
        layout();
        recorder->clear();
    }

    // The events of the move protocol as text, dates in whole minutes after 10:00.
    [[nodiscard]] QStringList moveProtocol() const
    {
        QStringList result;
        for (const auto &e : recorder->events) {
            if (!e.name.contains(QLatin1String("GanttItemMove")) && e.name != "GanttItemChanged")
                continue;
            QStringList args;
            for (const QVariant &a : e.args) {
                const bool date = a.metaType() == QMetaType::fromType<double>();
                args << (date ? QString::number(std::lround((a.toDouble() - TenOClock) * 1440))
                              : a.toString());
            }
            result << e.name + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        return result;
    }

    void expectAt(long index, double from, double to, long rowIndex)
    {
        EXPECT_NEAR(item(index)->StartDate(), at(from), 1e-9);
        EXPECT_NEAR(item(index)->EndDate(), at(to), 1e-9);
        EXPECT_EQ(item(index)->RowKey(), QStringLiteral("R%1").arg(rowIndex));
    }

    long oil = 0;
    long tyres = 0;
    long brakes = 0;
    long wash = 0;
};

// The arrows walk the row by start and jump over empty rows to the nearest start; Home and End
// take the first and last appointment in view; without a selection any of them starts at the
// first. Each new selection is told to the host as a click on it would be.
TEST_F(KeyboardItems, ArrowsHomeAndEndMoveTheSelection)
{
    const struct {
        long from;
        Qt::Key key;
        long expected;
    } cases[] = {
        {0, Qt::Key_Right, 1}, {0, Qt::Key_Down, 1},   {1, Qt::Key_Right, 2},
        {2, Qt::Key_Right, 2}, {2, Qt::Key_Left, 1},   {1, Qt::Key_Left, 1},
        {1, Qt::Key_Down, 3},  {2, Qt::Key_Down, 3},   {4, Qt::Key_Up, 2},
        {3, Qt::Key_Down, 3},  {1, Qt::Key_Up, 1},     {3, Qt::Key_Home, 1},
        {1, Qt::Key_End, 4},
    };
    for (const auto &c : cases) {
        select(c.from);
        key(c.key);
        EXPECT_EQ(ctl.SelectedGanttItemIndex(), c.expected) << c.from << " " << c.key;
        const bool moved = c.expected != c.from;
        EXPECT_EQ(recorder->count("GanttItemSelected"), moved ? 1 : 0) << c.from << " " << c.key;
        EXPECT_EQ(recorder->count("KeyDown"), 1);
    }
}

// Enter opens the selected appointment as its double click does, with no button; without a
// selection it does nothing of its own.
TEST_F(KeyboardItems, EnterIsTheDoubleClickOfTheSelection)
{
    key(Qt::Key_Return);
    EXPECT_EQ(recorder->count("GanttItemDblClick"), 0);

    select(tyres);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    const auto opened = recorder->of("GanttItemDblClick");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.front().args.at(0).value<long>(), tyres);
    EXPECT_EQ(opened.front().args.at(3).value<short>(), 0);
}

// Alt moves by a quarter of an hour without a grid and by the grid interval with one, Alt+Up
// and Alt+Down to the neighbouring row, Alt+Shift moves the end; each is one Begin, one step,
// End, Complete and Changed with its change type.
TEST_F(KeyboardItems, AltKeysMoveAndStretchTheSelection)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool snap;
        double from, to;
        long row;
        long changeType;
    } cases[] = {
        {Qt::Key_Right, Qt::AltModifier, false, 45, 75, 1, CT_MOVED},
        {Qt::Key_Left, Qt::AltModifier, false, 15, 45, 1, CT_MOVED},
        {Qt::Key_Left, Qt::AltModifier, true, 0, 30, 1, CT_MOVED},
        {Qt::Key_Down, Qt::AltModifier, false, 30, 60, 2, CT_MOVED},
        {Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier, false, 30, 75, 1, CT_ENDSTRETCHED},
        {Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier, false, 30, 45, 1, CT_ENDSTRETCHED},
    };
    for (const auto &c : cases) {
        item(oil)->setStartDate(at(30));
        item(oil)->setEndDate(at(60));
        item(oil)->setRowKey(QStringLiteral("R1"));
        ctl.setSnapToGrid(c.snap);
        ctl.setGridInterval(QStringLiteral("30n"));
        select(oil);
        key(c.key, c.modifiers);
        expectAt(oil, c.from, c.to, c.row);
        EXPECT_EQ(mainEvents(), QStringList({"KeyDown", "BeginGanttItemMove", "GanttItemMove",
                                             "EndGanttItemMove", "CompleteGanttItemMove",
                                             "GanttItemChanged", "KeyUp"}))
            << c.key;
        const auto changed = recorder->of("GanttItemChanged");
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed.front().args.at(1).value<long>(), c.changeType);
    }
}

// A keyboard move raises the same events with the same arguments as the same move by the
// pointer, less the button events around it.
TEST_F(KeyboardItems, AKeyboardMoveIsTheMouseMoveWithoutTheButton)
{
    select(oil);
    hover(point(45, 1));
    recorder->clear();
    drag(point(45, 1), point(60, 1));
    expectAt(oil, 45, 75, 1);
    const QStringList byMouse = moveProtocol();
    QStringList mouseOrder = mainEvents();
    mouseOrder.removeIf([](const QString &name) {
        return name.contains(QLatin1String("Mouse")) || name.endsWith(QLatin1String("Click"));
    });

    item(oil)->setStartDate(at(30));
    item(oil)->setEndDate(at(60));
    select(oil);
    key(Qt::Key_Right, Qt::AltModifier);
    expectAt(oil, 45, 75, 1);
    EXPECT_EQ(moveProtocol(), byMouse);
    QStringList keyOrder = mainEvents();
    keyOrder.removeIf([](const QString &name) { return name.startsWith(QLatin1String("Key")); });
    EXPECT_EQ(keyOrder, mouseOrder);
}

// A place taken by another appointment refuses the key as it refuses the pointer: nothing
// changes, no End is raised, and the tool tip names the collision until the next key.
TEST_F(KeyboardItems, AKeyboardMoveIntoAnotherAppointmentIsRefused)
{
    item(oil)->setEndDate(at(80));
    select(oil);
    key(Qt::Key_Right, Qt::AltModifier);
    expectAt(oil, 30, 80, 1);
    EXPECT_EQ(recorder->count("GanttItemMove"), 1);
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 0);
    EXPECT_TRUE(ctl.mp_oToolTip().isVisible());
    EXPECT_TRUE(ctl.mp_oToolTip().text().endsWith(
        QStringLiteral("\nConflict with Tyres (11:30 - 12:00)")))
        << ctl.mp_oToolTip().text().toStdString();

    key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    expectAt(oil, 30, 80, 1);
    EXPECT_TRUE(ctl.mp_oToolTip().text().endsWith(
        QStringLiteral("\nConflict with Tyres (11:30 - 12:00)")));

    key(Qt::Key_Left);
    EXPECT_FALSE(ctl.mp_oToolTip().isVisible());
}

// The host refuses at the Begin, at the step or at the End: the appointment stays and nothing
// is completed.
TEST_F(KeyboardItems, TheHostVetoesAKeyboardMove)
{
    const char *vetoes[] = {"BeginGanttItemMove", "GanttItemMove", "EndGanttItemMove"};
    for (const char *veto : vetoes) {
        select(oil);
        const auto cancel = [&](const char *name) {
            return [name, veto](E_GANTTMOVETYPE, long, DateTime, DateTime, long, bool &Cancel) {
                Cancel = qstrcmp(name, veto) == 0;
            };
        };
        const auto begin = QObject::connect(&ctl, &TavoraChartCtl::BeginGanttItemMove,
                                            cancel("BeginGanttItemMove"));
        const auto step = QObject::connect(&ctl, &TavoraChartCtl::GanttItemMove,
                                           cancel("GanttItemMove"));
        const auto end = QObject::connect(&ctl, &TavoraChartCtl::EndGanttItemMove,
                                          cancel("EndGanttItemMove"));
        key(Qt::Key_Right, Qt::AltModifier);
        QObject::disconnect(begin);
        QObject::disconnect(step);
        QObject::disconnect(end);

        expectAt(oil, 30, 60, 1);
        EXPECT_EQ(recorder->count("CompleteGanttItemMove"), 0) << veto;
        EXPECT_EQ(recorder->count("GanttItemMove"), qstrcmp(veto, "BeginGanttItemMove") ? 1 : 0)
            << veto;
        EXPECT_EQ(ctl.mp_oMouseState().operation, MouseOperation::Idle) << veto;
    }
}

// What the pointer may not do, the keys may not either: no editing, a fixed appointment, a row
// above the first; none of them raises a Begin.
TEST_F(KeyboardItems, KeysDoNotMoveWhatThePointerMayNot)
{
    select(oil);
    key(Qt::Key_Up, Qt::AltModifier);
    ctl.setAllowEdit(false);
    key(Qt::Key_Right, Qt::AltModifier);
    ctl.setAllowEdit(true);
    item(oil)->setAllowedMovement(MT_MOVEMENTDISABLED);
    key(Qt::Key_Down, Qt::AltModifier);
    item(oil)->setAllowStretchRight(false);
    key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);

    expectAt(oil, 30, 60, 1);
    EXPECT_EQ(recorder->count("BeginGanttItemMove"), 0);
}

// The selection is kept in view: an appointment far to the right brings the time line along,
// one on a row below the view brings the rows up.
TEST_F(KeyboardItems, TheSelectionScrollsIntoView)
{
    const long late = addItem(1, 2000, 2030);
    select(tyres);
    key(Qt::Key_Right);
    ASSERT_EQ(ctl.SelectedGanttItemIndex(), late);
    EXPECT_LE(ctl.TimeLineStart(), at(2000));
    EXPECT_GE(ctl.TimeLineEnd(), at(2030));

    for (int i = 6; i <= 30; ++i)
        ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
    const long low = addItem(25, 2000, 2030);
    select(wash);
    key(Qt::Key_Down);
    ASSERT_EQ(ctl.SelectedGanttItemIndex(), low);
    EXPECT_GT(ctl.FirstVisibleRow(), 1);
    EXPECT_LE(row(25)->Bottom(), ctl.mt_ClientAreaBottomMargin());
    EXPECT_TRUE(item(low)->Visible());
    key(Qt::Key_Up);
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), wash);
    EXPECT_LE(ctl.FirstVisibleRow(), 3);
}

// The chart is one tab stop: Tab enters and leaves it, the arrows stay inside, and its scroll
// bars never take the focus.
TEST(KeyboardFocus, TheChartIsOneTabStop)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *chart = new TavoraChartCtl(&window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(chart);
    layout->addWidget(after);
    chart->InitProperties();
    for (int i = 1; i <= 40; ++i)
        chart->Rows()->Add(QStringLiteral("R%1").arg(i));
    window.resize(600, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    chart->Redraw();
    ASSERT_FALSE(chart->vsbVertical()->isHidden());

    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left})
        QTest::keyClick(chart, k);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), chart);
}

} // namespace
