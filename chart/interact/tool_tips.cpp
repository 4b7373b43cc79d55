#include "control/tavora_chart_ctl.h"

#include "interact/tool_tip.h"
#include "model/gantt_items.h"
#include "timescale/date_format.h"

#include <cmath>

// The control's tool-tip routines. Each proposes a caption, lets the host rewrite or refuse it
// (only while tool tips are shown), reports the position to the host in every case, and then
// shows the label where the routine places it, or hides it.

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

void TavoraChartCtl::mp_TPCanAddOrStretching(float X, float Y)
{
    QString caption = mp_sTPDate(mp_dtGetDateFromXCoordinate(std::lround(X)));
    mp_TPPresent(
        caption, [this](QString &c, bool &d) { emit ToolTipCanAddOrStretching(c, d); }, 0, false,
        [this, X, Y](const QSize &size) {
            return QPoint(toolTipLeft(X, size.width(), mt_TimeLineRight()), toolTipTopWhileDragging(Y));
        });
}

void TavoraChartCtl::mp_TPHoveringOverGanttItem(float X, float Y, long Index)
{
    const clsCollectionBase &items = GanttItems()->mp_oEngine();
    if (Index < 1 || Index > items.m_lCount())
        return;
    const auto &item = static_cast<const clsGanttItem &>(*items.m_oReturnArrayElement(Index));
    QString caption = mp_sTPRange(item.StartDate(), item.EndDate());
    mp_TPPresent(
        caption, [this, Index](QString &c, bool &d) { emit ToolTipHoveringOverGanttItem(c, Index, d); },
        Index, Index == SelectedGanttItemIndex(), [this, X, Y](const QSize &size) {
            return QPoint(toolTipLeft(X, size.width(), mt_TimeLineRight()),
                          toolTipTopOverItem(Y, size.height()));
        });
}

void TavoraChartCtl::mp_TPMovingGanttItem(float X, float Y, DateTime StartDate, DateTime EndDate)
{
    QString caption = mp_sTPRange(StartDate, EndDate);
    mp_TPPresent(
        caption,
        [&](QString &c, bool &d) { emit ToolTipMovingGanttItem(c, StartDate, EndDate, d); },
        SelectedGanttItemIndex(), true, [this, X, Y](const QSize &size) {
            return QPoint(toolTipLeft(X, size.width(), mt_TimeLineRight()), toolTipTopWhileDragging(Y));
        });
}

void TavoraChartCtl::mp_TPAddingGanttItem(DateTime StartDate, DateTime EndDate)
{
    QString caption = mp_sTPRange(StartDate, EndDate);
    mp_TPPresent(
        caption,
        [&](QString &c, bool &d) { emit ToolTipAddingGanttItem(c, StartDate, EndDate, d); },
        GanttItems()->mp_oEngine().m_lCount() + 1, false, {});
}

void TavoraChartCtl::mp_TPStretchingGanttItem(float X)
{
    const DateTime date = mp_dtGetDateFromXCoordinate(std::lround(X));
    QString caption = mp_sTPDate(date);
    mp_TPPresent(
        caption, [&](QString &c, bool &d) { emit ToolTipStretchingGanttItem(c, date, d); },
        SelectedGanttItemIndex(), true, {});
}

void TavoraChartCtl::mp_TPHide()
{
    mp_oToolTip().hide();
}

void TavoraChartCtl::mp_TPClearCursorPosition()
{
    emit CursorPositionChanged(QString(), TP_NONE, 0, false);
}

void TavoraChartCtl::mp_TPPresent(QString &caption, const ToolTipHook &hook, long index,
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
