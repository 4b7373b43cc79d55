#include "render/scroll_bars.h"

#include "control/tavora_chart_ctl.h"
#include "model/rows.h"
#include "layout/geometry.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The time-line bar needs at least this much room beside the fixed column.
constexpr long MinTimeLineBarRoom = 18;

// The rows' height, summed only until it passes `room`: beyond that the rows need the bar
// whatever the rest adds, so the cost follows the surface, not the list.
long rowsHeightUpTo(const clsRows &rows, long room)
{
    long height = 0;
    for (long p = 1; p <= rows.mp_oEngine().m_lCount() && height <= room; ++p)
        height += rows.mp_oAt(p)->Height();
    return height;
}

void placeBar(QScrollBar &bar, const BarRect &r, bool enabled)
{
    bar.setGeometry(int(r.x), int(r.y), int(r.width), int(r.height));
    bar.setEnabled(enabled);
}

} // namespace

ScrollBarDecision decideScrollBars(const ScrollBarDecisionInputs &in)
{
    ScrollBarDecision d;
    if (!in.barsAllowed || in.height <= in.clientTop)
        return d;

    if (in.timeLineAreaLeft >= in.width - (in.border + MinTimeLineBarRoom))
        d.timeLine = ScrollBarState::NoRoom;
    else
        d.timeLine = in.timeLineBarEnabled ? ScrollBarState::Needed : ScrollBarState::NotNeeded;

    const long roomNeeded = in.totalRowsHeight + in.clientTop + in.horizontalBarHeight + in.border;
    if (in.height < roomNeeded) {
        d.vertical = d.timeLine != ScrollBarState::NoRoom ? ScrollBarState::Needed
                                                          : ScrollBarState::NoRoom;
    } else {
        d.vertical = ScrollBarState::NotNeeded;
        d.showFromFirstRow = in.rowCount > 0;
    }
    return d;
}

ScrollBarAppearance resolveScrollBar(ScrollBarState decided, long behaviour)
{
    switch (decided) {
    case ScrollBarState::Needed:
    case ScrollBarState::Shown:
        return {true, true};
    case ScrollBarState::NotNeeded:
        if (behaviour == SB_HIDE)
            return {false, false};
        return {true, false};
    default:
        return {false, false};
    }
}

BarRect verticalBarRect(long width, long height, long border, long barWidth,
                        long timeLineBarHeight)
{
    return {width - barWidth - border, border, barWidth, height - 2 * border - timeLineBarHeight};
}

BarRect timeLineBarRect(long height, long border, long timeLineAreaLeft, long rightMargin,
                        long barHeight)
{
    return {timeLineAreaLeft, height - barHeight - border, rightMargin - timeLineAreaLeft + 1,
            barHeight};
}

// The control's three scroll bars: laid out before every frame, and their change handling.

void TavoraChartCtl::mp_ConnectScrollBars()
{
    connect(m_vsbVertical, &QScrollBar::valueChanged, this, [this] { vsbVertical_Change(); });
    connect(m_vsbHorizontal1, &QScrollBar::valueChanged, this, [this] { vsbHorizontal1_Change(); });
    connect(m_vsbHorizontal2, &QScrollBar::valueChanged, this, [this] { vsbHorizontal2_Change(); });
}

ScrollBarDecision TavoraChartCtl::mp_oDecideScrollBars() const
{
    const ControlAreas areas = mp_oAreas();
    ScrollBarDecisionInputs in;
    in.barsAllowed = ScrollBarsVisible() && !mp_bPrinting() && !mp_bDesignMode();
    in.width = mp_lSurfaceWidth();
    in.height = mp_lSurfaceHeight();
    in.border = areas.border;
    in.clientTop = areas.clientTop;
    in.timeLineAreaLeft = areas.timeLineAreaLeft;
    in.timeLineBarEnabled = HorizontalScrollBarEnabled();
    in.rowCount = Rows()->mp_oEngine().m_lCount();
    in.horizontalBarHeight = mp_lScrollBarExtent();
    // A print shows no bars: the rows it spans need not be summed for every page.
    if (in.barsAllowed) {
        const long room = in.height - in.clientTop - in.horizontalBarHeight - in.border;
        in.totalRowsHeight = rowsHeightUpTo(*Rows(), room);
    }
    return decideScrollBars(in);
}

void TavoraChartCtl::mp_LayoutScrollBars()
{
    const ScrollBarDecision decision = mp_oDecideScrollBars();
    if (decision.showFromFirstRow)
        mp_SetFirstVisibleRowRaw(1);
    const long behaviour = ScrollBarBehaviour();
    const ScrollBarAppearance vertical = resolveScrollBar(decision.vertical, behaviour);
    const ScrollBarAppearance timeLine = resolveScrollBar(decision.timeLine, behaviour);
    const ScrollBarAppearance fixedColumn = resolveScrollBar(decision.fixedColumn, behaviour);

    // Placing a bar must not run its change handling: the frame that follows shows the result.
    const QSignalBlocker blockVertical(m_vsbVertical);
    const QSignalBlocker blockTimeLine(m_vsbHorizontal2);
    m_vsbVertical->setVisible(vertical.shown);
    m_vsbHorizontal2->setVisible(timeLine.shown);
    m_vsbHorizontal1->setVisible(fixedColumn.shown);

    // The areas again, now that the bars that narrow them are known.
    const ControlAreas areas = mp_oAreas();
    const long extent = mp_lScrollBarExtent();
    if (vertical.shown) {
        const long timeLineBarHeight = timeLine.shown ? extent : 0;
        placeBar(*m_vsbVertical,
                 verticalBarRect(mp_lSurfaceWidth(), mp_lSurfaceHeight(), areas.border, extent,
                                 timeLineBarHeight),
                 vertical.enabled);
        mp_SetVerticalScrollBarRange(areas);
    }
    if (timeLine.shown) {
        placeBar(*m_vsbHorizontal2,
                 timeLineBarRect(mp_lSurfaceHeight(), areas.border, areas.timeLineAreaLeft,
                                 areas.rightMargin, extent),
                 timeLine.enabled);
    }
}

// One step per row, one page per client area of rows from the first visible one.
void TavoraChartCtl::mp_SetVerticalScrollBarRange(const ControlAreas &areas)
{
    const clsRows &rows = *Rows();
    const long clientHeight = areas.clientBottom - areas.clientTop + 1;
    m_vsbVertical->setRange(1, int(std::max(rows.mp_oEngine().m_lCount(), 1L)));
    m_vsbVertical->setSingleStep(1);
    m_vsbVertical->setPageStep(
        int(std::max(1L, rows.mp_lRowsWithinHeight(FirstVisibleRow(), clientHeight))));
    m_vsbVertical->setValue(int(FirstVisibleRow()));
}

void TavoraChartCtl::setFirstVisibleRow(long value)
{
    const long count = Rows()->mp_oEngine().m_lCount();
    if (count <= 0)
        return;
    mp_PutVerticalScrollBar(std::clamp(value, 1L, count), count);
}

void TavoraChartCtl::ResetRows()
{
    const long count = Rows()->mp_oEngine().m_lCount();
    if (count > 0)
        mp_PutVerticalScrollBar(1, count);
}

// Moves the vertical bar and runs its change handling once, also when the value stays.
void TavoraChartCtl::mp_PutVerticalScrollBar(long position, long rowCount)
{
    {
        const QSignalBlocker block(m_vsbVertical);
        m_vsbVertical->setRange(1, int(rowCount));
        m_vsbVertical->setValue(int(position));
    }
    vsbVertical_Change();
}

// Each change repaints the part that scrolled; the paint entry paints the frame and brings it
// to the screen.
void TavoraChartCtl::vsbVertical_Change()
{
    mp_Trap(QStringLiteral("vsbVertical_Change"), [this] {
        // Scrolling ends a pointer operation, unless the operation scrolls by itself.
        if (!m_autoScrolling)
            CancelUIOperations();
        mp_SetFirstVisibleRowRaw(m_vsbVertical->value());
        mp_ScrollRepaint(RedrawScopeRows);
    });
}

void TavoraChartCtl::vsbHorizontal1_Change()
{
    mp_Trap(QStringLiteral("vsbHorizontal1_Change"),
            [this] { mp_ScrollRepaint(RedrawScopeFixedColumn); });
}

void TavoraChartCtl::vsbHorizontal2_Change()
{
    mp_Trap(QStringLiteral("vsbHorizontal2_Change"), [this] {
        // Scrolling ends a pointer operation, unless the operation scrolls by itself.
        if (!m_autoScrolling)
            CancelUIOperations();
        mp_ScrollRepaint(RedrawScopeTimeLine);
    });
}

// The redraw scope numbers are also the scroll-bar numbers of the Scroll event.
void TavoraChartCtl::mp_ScrollRepaint(int scope)
{
    m_redrawScope = scope;
    mp_Paint();
    emit Scroll(scope);
}

void TavoraChartCtl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mp_Trap(QStringLiteral("UserControl_Resize"), [this] {
        m_redrawScope = RedrawScopeWhole;
        mp_Paint();
    });
}
