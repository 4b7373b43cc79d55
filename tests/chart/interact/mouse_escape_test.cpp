#include "pointer_fixture.h"

#include "interact/tool_tip.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

using namespace korvane::test;

// Counts the Escape presses that reach a host watching the keys of the whole application, as a
// main window does that closes on Escape.
class HostKeys final : public QObject
{
public:
    HostKeys() { qApp->installEventFilter(this); }
    ~HostKeys() override { qApp->removeEventFilter(this); }
    HostKeys(const HostKeys &) = delete;
    HostKeys &operator=(const HostKeys &) = delete;

    int escapes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++escapes;
        return false;
    }
};

// Item 1 on row 2 from 10:30 to 11:30, selected; a host watches the keys from the start.
class MouseEscape : public PointerTest
{
protected:
    MouseEscape()
    {
        index = addItem(2, 30, 90);
        ctl.setSelectedGanttItemIndex(index);
        ctl.setFocus();
    }

    void escape() { QTest::keyClick(&ctl, Qt::Key_Escape); }

    long index = 0;
    HostKeys host;
};

// Escape in the middle of an add, a move and a stretch ends the operation: the frame and the
// tool tip go, the host neither hears the key nor sees a change, the next movement is an
// ordinary hover and the release commits nothing and raises no click.
TEST_F(MouseEscape, EscapeAbandonsTheOperationInProgress)
{
    const struct {
        const char *what;
        double from;
        long row;
        double to;
        MouseOperation operation;
    } cases[] = {
        {"add", 150, 4, 220, MouseOperation::AddingItem},
        {"move", 60, 2, 120, MouseOperation::MovingItem},
        {"stretch", 90, 2, 150, MouseOperation::StretchingRight},
    };
    for (const auto &c : cases) {
        layout();
        const QImage idle = ctl.mp_oWindowImage().copy();
        hover(point(c.from, c.row));
        press(point(c.from, c.row));
        moveTo(point(c.to, c.row));
        ASSERT_EQ(operation(), c.operation) << c.what;
        ASSERT_NE(ctl.mp_oWindowImage(), idle) << c.what;
        ASSERT_TRUE(ctl.mp_oToolTip().isVisible()) << c.what;
        recorder->clear();

        escape();
        EXPECT_EQ(operation(), MouseOperation::Idle) << c.what;
        EXPECT_EQ(ctl.mp_oWindowImage(), idle) << c.what;
        EXPECT_FALSE(ctl.mp_oToolTip().isVisible()) << c.what;
        EXPECT_EQ(host.escapes, 0) << c.what;
        EXPECT_EQ(recorder->count("KeyDown"), 0) << c.what;

        // The button is still down: the pointer hovers again all the same.
        moveTo(point(c.to + 300, 5));
        EXPECT_EQ(hoverTarget(), HoverTarget::ItemAdd) << c.what;
        EXPECT_EQ(cursorShape(), Qt::CrossCursor) << c.what;
        EXPECT_EQ(ctl.mp_oWindowImage(), idle) << c.what;
        release(point(c.to + 300, 5));

        EXPECT_EQ(ctl.GanttItems()->Count(), 1) << c.what;
        EXPECT_DOUBLE_EQ(item(index)->StartDate(), at(30)) << c.what;
        EXPECT_DOUBLE_EQ(item(index)->EndDate(), at(90)) << c.what;
        EXPECT_EQ(item(index)->RowKey(), QStringLiteral("R2")) << c.what;
        EXPECT_EQ(mainEvents(), QStringList()) << c.what;
    }
}

// Outside an operation Escape is the host's key as any other: it hears it, and the control
// raises its key events.
TEST_F(MouseEscape, EscapeOutsideAnOperationGoesToTheHost)
{
    hover(point(60, 2));
    escape();
    EXPECT_EQ(host.escapes, 1);
    EXPECT_EQ(recorder->count("KeyDown"), 1);

    // Also once an operation ended by its release.
    drag(point(60, 2), point(80, 2));
    escape();
    EXPECT_EQ(host.escapes, 2);
}

} // namespace
