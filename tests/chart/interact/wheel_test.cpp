#include "pointer_fixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using namespace korvane::test;

constexpr DateTime OneHour = 1.0 / 24.0;
constexpr int Notch = 120;

// Thirty rows, more than the control shows, so the vertical scroll bar is in use.
class Wheel : public PointerTest
{
protected:
    Wheel()
    {
        for (int i = 6; i <= 30; ++i)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
        layout();
        recorder->clear();
    }

    // One wheel event at `at`: `angle` in eighths of a degree, as the platform sends it.
    void turn(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = {})
    {
        QWheelEvent event(at, ctl.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&ctl, &event);
    }

    [[nodiscard]] QPoint overHeadings() const { return {20, point(0, 2).y()}; }
};

// Turning towards the user scrolls the rows down by the bar's small change per notch, over the
// time area and over the row headings alike; turning away scrolls back. A turn smaller than a
// notch waits for the rest.
TEST_F(Wheel, ANotchMovesTheRowsByTheBarsSmallChange)
{
    const int step = ctl.vsbVertical()->singleStep();
    ASSERT_FALSE(ctl.vsbVertical()->isHidden());
    const struct {
        QPoint at;
        int angle;
        long expected;
        int scrolls;
    } turns[] = {
        {point(100, 2), -Notch, 1 + step, 1},
        {overHeadings(), -2 * Notch, 1 + 3 * step, 1},
        {point(100, 2), Notch, 1 + 2 * step, 1},
        {point(100, 2), -Notch / 2, 1 + 2 * step, 0},
        {point(100, 2), -Notch / 2, 1 + 3 * step, 1},
    };
    for (const auto &t : turns) {
        recorder->clear();
        turn(t.at, {0, t.angle});
        EXPECT_EQ(ctl.vsbVertical()->value(), t.expected) << t.angle;
        EXPECT_EQ(ctl.FirstVisibleRow(), t.expected);
        EXPECT_EQ(recorder->count("Scroll"), t.scrolls);
    }
}

// Shift+wheel and a sideways wheel move the time line by one step (the next coarser unit, an
// hour at one minute per pixel), raising Scroll once for the time line; rows stay.
TEST_F(Wheel, ShiftOrSidewaysMovesTheTimeLineOneStep)
{
    const struct {
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
        DateTime expected;
    } turns[] = {
        {{0, -Notch}, Qt::ShiftModifier, TenOClock + OneHour},
        {{-Notch, 0}, {}, TenOClock + 2 * OneHour},
        {{Notch, 0}, {}, TenOClock + OneHour},
    };
    for (const auto &t : turns) {
        recorder->clear();
        turn(point(100, 2), t.angle, t.modifiers);
        EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), t.expected);
        ASSERT_EQ(recorder->count("Scroll"), 1);
        EXPECT_EQ(recorder->of("Scroll").front().args.at(0).value<int>(), SCB_TIMELINE);
        EXPECT_EQ(ctl.FirstVisibleRow(), 1);
    }
}

// With the time-line scroll bar in use the bar takes the turn, by its small change.
TEST_F(Wheel, WithTheTimeLineBarTheBarMoves)
{
    ctl.setHorizontalScrollBarMax(10);
    ctl.setHorizontalScrollBarSmallChange(2);
    ctl.setHorizontalScrollBarEnabled(true);
    layout();
    ASSERT_FALSE(ctl.vsbHorizontal2()->isHidden());
    recorder->clear();
    turn(point(100, 2), {0, -Notch}, Qt::ShiftModifier);
    EXPECT_EQ(ctl.HorizontalScrollBarValue(), 2);
    EXPECT_EQ(recorder->count("Scroll"), 1);
}

// A wheel turned while an item is dragged ends the move as the scroll bars do: the release
// commits nothing.
TEST_F(Wheel, ATurnDuringAMoveCancelsIt)
{
    const long moved = addItem(2, 30, 90);
    ctl.setSelectedGanttItemIndex(moved);
    hover(point(60, 2));
    press(point(60, 2));
    moveTo(point(80, 2));
    ASSERT_EQ(operation(), MouseOperation::MovingItem);

    turn(point(80, 2), {0, -Notch});
    EXPECT_EQ(operation(), MouseOperation::Idle);
    moveTo(point(120, 2));
    release(point(120, 2));
    EXPECT_DOUBLE_EQ(item(moved)->StartDate(), at(30));
    EXPECT_EQ(recorder->count("EndGanttItemMove"), 0);
}

} // namespace
