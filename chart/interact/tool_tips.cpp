#include "control/tavora_chart_ctl.h"

#include "control/desktop_colors.h"
#include "interact/tool_tip.h"
#include "model/gantt_items.h"
#include "timescale/date_format.h"

#include <QApplication>
#include <QEvent>

#include <cmath>

// The control's tool-tip routines. Each proposes a caption, lets the host rewrite or refuse it
// (only while tool tips are shown), reports the position to the host in every case, and then
// shows the label where the routine places it, or hides it.

namespace {
using Placement = std::function<QPoint(const QSize &)>;

// While dragging, the label rides above the pointer.
Placement abovePointer(float x, float y, long timeLineRight)
{
    return [=](const QSize &size) {
        return QPoint(toolTipLeft(x, size.width(), timeLineRight), toolTipTopWhileDragging(y));
    };
}

// Over an item, the label sits just above the pointer, inside the control.
Placement aboveItem(float x, float y, long timeLineRight)
{
    return [=](const QSize &size) {
        return QPoint(toolTipLeft(x, size.width(), timeLineRight),
                      toolTipTopOverItem(y, size.height()));
    };
}
} // namespace

clsToolTipLabel &TavoraChartCtl::mp_oToolTip()
{
    if (!m_toolTip)
        m_toolTip = new clsToolTipLabel(this);
    return *m_toolTip;
}

QString TavoraChartCtl::mp_sTPDate(DateTime date) const
{
    return FormatDate(date, toolTipDateFormat(UseViews(), ZoomFactor(), ToolTipFormatZoom0To9(),
                                              ToolTipFormatZoom10To15()));
}

QString TavoraChartCtl::mp_sTPRange(DateTime startDate, DateTime endDate) const
{
    return mp_sTPDate(startDate) + QStringLiteral(" - ") + mp_sTPDate(endDate);
}

// A drop refused for a collision says with what: the item's caption and its range.
QString TavoraChartCtl::mp_sTPWithCollision(const QString &caption, long Colliding) const
{
    const clsCollectionBase &items = GanttItems()->mp_oEngine();
    if (Colliding < 1 || Colliding > items.m_lCount())
        return caption;
    const auto &item = static_cast<const clsGanttItem &>(*items.m_oReturnArrayElement(Colliding));
    const QString range = mp_sTPRange(item.StartDate(), item.EndDate());
    const QString named = item.Caption().isEmpty()
                              ? range
                              : item.Caption() + QStringLiteral(" (") + range + QLatin1Char(')');
    return caption + QStringLiteral("\nConflict with ") + named;
}

void TavoraChartCtl::mp_TPCanAddOrStretching(float X, float Y)
{
    mp_TPPresent(
        mp_sTPDate(mp_dtGetDateFromXCoordinate(std::lround(X))),
        [this](QString &c, bool &d) { emit ToolTipCanAddOrStretching(c, d); }, 0, false,
        abovePointer(X, Y, mt_TimeLineRight()));
}

void TavoraChartCtl::mp_TPHoveringOverGanttItem(float X, float Y, long Index)
{
    const clsCollectionBase &items = GanttItems()->mp_oEngine();
    if (Index < 1 || Index > items.m_lCount())
        return;
    const auto &item = static_cast<const clsGanttItem &>(*items.m_oReturnArrayElement(Index));
    mp_TPPresent(
        mp_sTPRange(item.StartDate(), item.EndDate()),
        [this, Index](QString &c, bool &d) { emit ToolTipHoveringOverGanttItem(c, Index, d); },
        Index, Index == SelectedGanttItemIndex(), aboveItem(X, Y, mt_TimeLineRight()));
}

void TavoraChartCtl::mp_TPMovingGanttItem(float X, float Y, DateTime StartDate, DateTime EndDate,
                                          long Colliding)
{
    mp_TPPresent(
        mp_sTPWithCollision(mp_sTPRange(StartDate, EndDate), Colliding),
        [&](QString &c, bool &d) { emit ToolTipMovingGanttItem(c, StartDate, EndDate, d); },
        SelectedGanttItemIndex(), true, abovePointer(X, Y, mt_TimeLineRight()));
}

void TavoraChartCtl::mp_TPAddingGanttItem(DateTime StartDate, DateTime EndDate, long Colliding)
{
    mp_TPPresent(
        mp_sTPWithCollision(mp_sTPRange(StartDate, EndDate), Colliding),
        [&](QString &c, bool &d) { emit ToolTipAddingGanttItem(c, StartDate, EndDate, d); },
        GanttItems()->mp_oEngine().m_lCount() + 1, false, {});
}

void TavoraChartCtl::mp_TPStretchingGanttItem(float X, long Colliding)
{
    const DateTime date = mp_dtGetDateFromXCoordinate(std::lround(X));
    mp_TPPresent(
        mp_sTPWithCollision(mp_sTPDate(date), Colliding),
        [&](QString &c, bool &d) { emit ToolTipStretchingGanttItem(c, date, d); },
        SelectedGanttItemIndex(), true, {});
}

void TavoraChartCtl::mp_TPHide()
{
    if (m_toolTip)
        m_toolTip->hide();
}

void TavoraChartCtl::mp_TPClearCursorPosition()
{
    emit CursorPositionChanged(QString(), TP_NONE, 0, false);
}

void TavoraChartCtl::mp_TPPresent(QString caption, const ToolTipHook &hook, long index,
                                  bool selected, const ToolTipPlacement &place)
{
    bool display = true;
    if (ToolTipsVisible())
        hook(caption, display);
    emit CursorPositionChanged(caption, TP_GANTTITEM, index, selected);

    clsToolTipLabel &label = mp_oToolTip();
    if (!ToolTipsVisible() || !display) {
        label.hide();
        return;
    }
    label.setText(caption);
    label.adjustSize();
    if (place)
        label.move(place(label.size()));
    label.raise();
    label.show();
}

// A tool tip belongs to the pointer over the control: it goes when the pointer leaves, and when
// the window is no longer the active one.
void TavoraChartCtl::leaveEvent(QEvent *event)
{
    mp_TPHide();
    QWidget::leaveEvent(event);
}

void TavoraChartCtl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        mp_TPHide();
    // The colours that follow the desktop follow a new application palette too. The control's
    // own palette changes with its BackColor as well, which needs nothing.
    if (event->type() == QEvent::PaletteChange) {
        static const char *const seenPalette = "korvaneDesktopPalette";
        const qint64 desktop = QApplication::palette().cacheKey();
        if (property(seenPalette).toLongLong() != desktop) {
            setProperty(seenPalette, desktop);
            followDesktopPalette(*this);
        }
    }
    QWidget::changeEvent(event);
}
