#pragma once

#include "event_recorder.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace korvane::test {

// 10:00 on 1 March 2024: on every notch boundary, so frames keep it as the time-line start.
constexpr DateTime TenOClock = 45352.0 + 10.0 / 24.0;

// The date `m` minutes after 10:00.
constexpr DateTime at(double m)
{
    return TenOClock + m / 1440.0;
}

// A shown 800 x 400 control at the default zoom (one pixel is one minute) from 10:00, with one
// row heading and five rows of 40 pixels. The pointer is driven through the control's window,
// so Qt delivers the events as it does for a real mouse (moves before presses and releases at a
// new place, double clicks replacing the second press).
class PointerTest : public ::testing::Test
{
protected:
    PointerTest()
    {
        ctl.resize(800, 400);
        ctl.InitProperties();
        ctl.setErrorReports(RE_RAISEEVENT);
        ctl.RowHeadings()->Add(QStringLiteral("Resource"), 100);
        for (int i = 1; i <= 5; ++i)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(i));
        ctl.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ctl));
        ctl.PositionTimeLine(TenOClock);
        layout();
        // Qt drops a move to where the pointer already is, so the pointer starts in a corner
        // that no test uses, with no button held down from an earlier test.
        moveTo(ParkingPoint);
        release(ParkingPoint);
        recorder = std::make_unique<EventRecorder>(ctl);
    }

    // Paints a frame: the painter places rows, headings and items where the hit tests find
    // them.
    void layout() { ctl.Redraw(); }

    // Adds an item on row `row` from `from` to `to` minutes after 10:00; answers its index.
    long addItem(long row, double from, double to)
    {
        ctl.GanttItems()->Add({}, QStringLiteral("R%1").arg(row), at(from), at(to));
        layout();
        return ctl.GanttItems()->mp_oEngine().m_lCount();
    }
    [[nodiscard]] std::shared_ptr<clsGanttItem> item(long index) const
    {
        return ctl.GanttItems()->mp_oAt(index);
    }
    [[nodiscard]] std::shared_ptr<clsRow> row(long index) const
    {
        return ctl.Rows()->mp_oAt(index);
    }

    // The point `m` minutes after 10:00 in the middle of row `row`.
    [[nodiscard]] QPoint point(double m, long rowIndex) const
    {
        const auto r = row(rowIndex);
        return {int(ctl.mt_TimeLineLeft() + m), int((r->Top() + r->Bottom()) / 2)};
    }

    void moveTo(QPoint p) { QTest::mouseMove(window(), p); }
    void press(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window(), button, {}, p);
    }
    void release(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), button, {}, p);
    }
    // Hovers at `from`, presses, moves through `to` in one step and releases there.
    void drag(QPoint from, QPoint to)
    {
        moveTo(from);
        press(from);
        moveTo(to);
        release(to);
    }
    // Two idle positions, so that the selected item under the pointer counts as selected.
    void hover(QPoint p)
    {
        moveTo(p + QPoint(0, 1));
        moveTo(p);
    }

    [[nodiscard]] HoverTarget hoverTarget() const { return ctl.mp_oMouseState().hoverTarget; }
    [[nodiscard]] MouseOperation operation() const { return ctl.mp_oMouseState().operation; }
    [[nodiscard]] Qt::CursorShape cursorShape() const { return ctl.cursor().shape(); }
    [[nodiscard]] QWindow *window() const { return ctl.windowHandle(); }

    // The names of the recorded events in order, without those every pointer step or frame
    // raises (tool tips, position reports, mouse moves, drawing hooks, redraw notices); a run of
    // the same event counts once.
    [[nodiscard]] QStringList mainEvents() const
    {
        static const QStringList noise{QStringLiteral("CursorPositionChanged"),
                                       QStringLiteral("ControlRedrawn"),
                                       QStringLiteral("TimeLineChanged")};
        QStringList result;
        for (const QString &name : recorder->names()) {
            if (noise.contains(name) || name.startsWith(QLatin1String("ToolTip"))
                || name.endsWith(QLatin1String("MouseMove"))
                || name.endsWith(QLatin1String("Draw")))
                continue;
            if (result.isEmpty() || result.last() != name)
                result << name;
        }
        return result;
    }

    static constexpr QPoint ParkingPoint{799, 399};

    TavoraChartCtl ctl;
    std::unique_ptr<EventRecorder> recorder;
};

} // namespace korvane::test
