#include "control/tavora_chart_ctl.h"

#include "control/chart_accessible.h"
#include "model/rows.h"
#include "model/numeric_text.h"
#include "render/frame_painter.h"
#include "render/item_painter.h"

#include <QImageWriter>
#include <QSaveFile>

// The control's painting members: one styled box, the events after a frame, printing onto a
// host's device and the bitmap copy of the window.

namespace {

// The platform's number for a file that cannot be written.
constexpr long PathFileAccessErrorNumber = 75;
// A printed chart is this many pixels wider than its range.
constexpr double PrintWidthAllowance = 5;

} // namespace

void TavoraChartCtl::mp_DrawItem(long Left, long Right, long Top, long Bottom,
                                 const QString &StyleKey, const QString &Caption, bool Selected,
                                 long PictureIndex, const QString &Picture, long LeftTrim,
                                 long RightTrim)
{
    clsItemPainter(*this, mt_AfterFixedColumnPosition(), mt_RightMargin())
        .mp_DrawItem({Left, Right, Top, Bottom, StyleKey, Caption, Selected, PictureIndex, Picture,
                      LeftTrim, RightTrim});
}

DateTime TavoraChartCtl::mp_dtNow() const
{
    return m_now();
}

void TavoraChartCtl::mp_SetDesignMode(bool value)
{
    m_designMode = value;
    mp_RedrawIfAutomatic();
}

void TavoraChartCtl::mp_DrawFrame()
{
    clsFramePainter painter(*this);
    if (m_designMode)
        painter.mp_DrawDesignMode();
    else
        painter.mp_Draw();
}

// After every frame: the host hears when the visible range moved, assistive tools when the
// rows or the time line scrolled, and the host that a frame was painted. A printed frame shows
// nothing on screen.
void TavoraChartCtl::mp_FinishFrame()
{
    if (m_timeLineStart != m_previousTimeLineStart || m_timeLineEnd != m_previousTimeLineEnd) {
        m_previousTimeLineStart = m_timeLineStart;
        m_previousTimeLineEnd = m_timeLineEnd;
        emit TimeLineChanged();
    }
    const bool timeLineMoved = m_timeLineStart != m_announcedTimeLineStart;
    if (!mp_bPrinting() && (timeLineMoved || FirstVisibleRow() != m_announcedFirstRow)) {
        m_announcedTimeLineStart = m_timeLineStart;
        m_announcedFirstRow = FirstVisibleRow();
        announceScrolled(*this, timeLineMoved);
    }
    emit ControlRedrawn();
}

bool TavoraChartCtl::mp_bShowsFocusMark() const
{
    return hasFocus() && !m_selectionDrawn && !mp_bPrinting() && !m_designMode;
}

void TavoraChartCtl::InitializePrinter(DateTime StartDate, DateTime EndDate, long ControlHeight)
{
    m_printControlStart = StartDate;
    m_printControlEnd = EndDate;
    const TimeScale scale = mp_oActiveTimeScale();
    const double units = m_math.dtDateDiff(scale.zoomInterval, StartDate, EndDate);
    const long rangeWidth = roundToLong(units / double(scale.pixelFactor) + PrintWidthAllowance);
    m_timeLineStart = StartDate;
    m_graphics->setCustomWidth(rangeWidth + mt_AfterFixedColumnPosition());
    if (ControlHeight != -1) {
        m_graphics->setCustomHeight(ControlHeight);
        return;
    }
    // Each row takes its height and one pixel.
    const clsRows &rows = *Rows();
    const long allRows = mt_TopClientArea() + mp_lBorderWidth() + rows.mp_oEngine().m_lCount()
                         + rows.mp_lTotalHeight();
    m_graphics->setCustomHeight(std::max(allRows, long(height())));
}

void TavoraChartCtl::PrintControl(QPainter *DestHdc, long XOrigin, long YOrigin,
                                  long XOriginExtents, long YOriginExtents, long MarginX,
                                  long MarginY, long DestScale)
{
    m_graphics->setCustomPrinting(true);
    m_graphics->StartPrintControl(DestHdc, XOrigin, YOrigin, XOriginExtents, YOriginExtents,
                                  MarginX, MarginY, DestScale);
    m_redrawScope = RedrawScopeWhole;
    if (m_initialised && mp_iPaintSuppression() < 1)
        mp_PaintFrame();
    m_graphics->setCustomPrinting(false);
    mp_LayoutScrollBars();
    m_graphics->EndPrintControl();
    mp_InvalidateFrameLayout();
    // The window shows the printed range, laid out again for the window.
    mp_RedrawIfAutomatic();
}

// Writes the last painted frame; an existing file is replaced only once the new one is complete.
void TavoraChartCtl::SaveToBMP(const QString &Path)
{
    mp_Trap(QStringLiteral("SaveToBMP"), [&] {
        QSaveFile file(Path);
        const bool written = file.open(QIODevice::WriteOnly)
                             && QImageWriter(&file, "BMP").write(mp_oWindowImage()) && file.commit();
        if (!written)
            throw ChartError(PathFileAccessErrorNumber, QStringLiteral("Path/File access error"));
    });
}
