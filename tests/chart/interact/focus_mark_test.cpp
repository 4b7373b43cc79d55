#include "pointer_fixture.h"

#include "layout/geometry.h"

#include <QImage>

namespace {

using namespace korvane::test;

// "Oil change" 10:30-11:00 on row 1; the chart's window is the active one.
class FocusMark : public PointerTest
{
protected:
    FocusMark()
    {
        oil = addItem(1, 30, 60);
        ctl.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&ctl));
        ctl.clearFocus();
        layout();
    }

    [[nodiscard]] QImage frame() { return ctl.mp_oWindowImage().copy(); }

    // The pixels where two frames differ.
    static QList<QPoint> changed(const QImage &a, const QImage &b)
    {
        QList<QPoint> pixels;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    pixels << QPoint(x, y);
        return pixels;
    }

    long oil = 0;
};

// With the keyboard focus and no selected appointment in view, a dotted frame just inside the
// rows' time area shows where the keys act; it goes with the focus, and a selected appointment
// in view shows the focus itself.
TEST_F(FocusMark, FocusWithoutSelectionShowsAFrameAroundTheRows)
{
    const QImage unfocused = frame();
    ctl.setFocus();
    ASSERT_TRUE(ctl.hasFocus());
    const QList<QPoint> mark = changed(unfocused, frame());

    // Every other pixel of the outline, on all four sides of the rows' time area.
    const ControlAreas areas = ctl.mp_oAreas();
    const QRect outline(QPoint(int(areas.timeLineAreaLeft) + 1, int(areas.clientTop) + 1),
                        QPoint(int(areas.rightMargin) - 1, int(areas.clientBottom) - 1));
    EXPECT_GE(mark.size(), outline.width() + outline.height() - 4);
    for (const QPoint &p : mark) {
        const bool onOutline = p.x() == outline.left() || p.x() == outline.right()
                               || p.y() == outline.top() || p.y() == outline.bottom();
        ASSERT_TRUE(onOutline && outline.contains(p)) << p.x() << "," << p.y();
    }

    ctl.clearFocus();
    EXPECT_EQ(frame(), unfocused);

    // A selected appointment in view is the focus; scrolled out of view, the mark is back.
    ctl.setSelectedGanttItemIndex(oil);
    layout();
    const QImage selected = frame();
    ctl.setFocus();
    EXPECT_EQ(frame(), selected);
    ctl.PositionTimeLine(at(600));
    const QImage away = frame();
    ctl.clearFocus();
    EXPECT_EQ(changed(frame(), away).size(), mark.size());
}

} // namespace
