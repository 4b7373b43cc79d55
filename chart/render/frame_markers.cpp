#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/row_headings.h"
#include "render/colors.h"
#include "render/frame_types.h"

#include <array>
#include <cmath>

// The marker lines over the time line, the divider beside the fixed column, the border and the
// focus mark.

namespace {

constexpr OLE_COLOR ButtonFace = 0x8000000F;
constexpr OLE_COLOR Black = 0x000000;
constexpr OLE_COLOR White = 0xFFFFFF;
// Core times are marked only while one day is wide enough to show them.
constexpr long CoreTimesLastZoom = 7;
constexpr long DividerWidth = 6;
// The focus mark keeps clear of the divider, the border and the scroll bars by this much.
constexpr long FocusMarkInset = 1;

using DividerColumns = std::array<OLE_COLOR, DividerWidth>;

// The colours of the divider's six columns, FR + 1 to FR + 6.
DividerColumns dividerColumns(long appearance, long buttonStyle)
{
    switch (appearance) {
    case TLB_3D:
        if (buttonStyle == BT_LIGHTWEIGHT)
            return {ButtonFace, White, ButtonFace, ButtonFace, 0x808080, White};
        return {ButtonFace, White, ButtonFace, ButtonFace, 0x404040, 0x424142};
    case TLB_SINGLE:
        return {Black, ButtonFace, ButtonFace, ButtonFace, ButtonFace, Black};
    default:
        return {ButtonFace, ButtonFace, ButtonFace, ButtonFace, ButtonFace, ButtonFace};
    }
}

// The weekday of a date counting Monday as 0; day 0 of the calendar was a Saturday.
long mondayBasedWeekday(DateTime date)
{
    const long day = long(std::floor(date));
    return ((day + 5) % 7 + 7) % 7;
}

// Where the marker reaches when the notch area is hidden.
long effectiveMarkerLength(long length, bool notchesShown)
{
    if (notchesShown)
        return length;
    if (length == TLMA_BOTH)
        return TLMA_CLIENTAREA;
    if (length == TLMA_NOTCHAREA)
        return TLMA_NONE;
    return length;
}

} // namespace

void clsFramePainter::mp_TLPaintMarker()
{
    m_graphics.ClearClipRegion();
    const DateTime date = m_control.TimeLineMarkerType() == TLMT_USER ? m_control.TimeLineMarkerDate()
                                                                      : m_control.mp_dtNow();
    const long x = mp_lX(date);
    if (x <= m_areas.timeLineLeft || x >= m_areas.timeLineRight)
        return;
    const long notchTop = mp_oHeadingBands().notchTop;
    const OLE_COLOR colour = toOleColor(m_control.mp_ResolvedColor(PropertyId::TimeLineMarkerColor));
    switch (effectiveMarkerLength(m_control.TimeLineMarkerLength(), m_control.ShowTimeLineNotches())) {
    case TLMA_NOTCHAREA:
        mp_VerticalLine(x, notchTop, m_areas.headingBottom, colour);
        return;
    case TLMA_CLIENTAREA:
        mp_VerticalLine(x, m_areas.clientTop, m_areas.clientBottom, colour);
        return;
    case TLMA_BOTH:
        mp_VerticalLine(x, notchTop, m_areas.clientBottom, colour);
        return;
    default:
        return;
    }
}

void clsFramePainter::mp_TLPaintCoreTimesMarker()
{
    if (!m_control.MarkCoretimes() || m_control.ZoomFactor() > CoreTimesLastZoom)
        return;
    const DateTime start = m_control.TimeLineStart();
    const long days = m_control.mp_oMath().dtDateDiff(QStringLiteral("d"), start, m_control.TimeLineEnd());
    for (long i = 0; i <= days; ++i) {
        mp_DrawCoreTimeLines(std::floor(start) + i, false);
        mp_DrawCoreTimeLines(std::floor(start) + i, true);
    }
}

// The starts (or stops) of one day's core times. A list ends at its first 00:00 entry after the
// first (for stops at the very first), or at the first mark outside the visible range.
void clsFramePainter::mp_DrawCoreTimeLines(DateTime day, bool stops)
{
    const clsCoretimes &coretimes = *m_control.Coretimes();
    const long weekday = mondayBasedWeekday(day);
    const OLE_COLOR colour = toOleColor(m_control.mp_ResolvedColor(
        stops ? PropertyId::TimeLineCoreEndColor : PropertyId::TimeLineCoreStartColor));
    for (long j = 0; j < clsCoretimes::Max(); ++j) {
        const DateTime t = stops ? coretimes.StopTime(weekday, j) : coretimes.StartTime(weekday, j);
        if (t == 0 && (j > 0 || stops))
            return;
        const DateTime mark = day + t;
        if (mark < m_control.TimeLineStart() || mark >= m_control.TimeLineEnd())
            return;
        mp_VerticalLine(mp_lX(mark), m_areas.clientTop, m_areas.clientBottom, colour);
    }
}

void clsFramePainter::mp_DrawTheDivider()
{
    if (m_control.RowHeadings()->mp_oEngine().m_lCount() == 0 && !m_control.mp_bDesignMode())
        return;
    const long right = m_areas.fixedColumnRight;
    const long height = m_graphics.Height();
    m_graphics.ClipRegion(right + 1, 0, right + DividerWidth, height, true);
    const DividerColumns columns =
        dividerColumns(m_control.DividerAppearance(), m_control.ButtonStyle());
    for (long i = 0; i < DividerWidth; ++i)
        mp_VerticalLine(right + 1 + i, 0, height, columns[std::size_t(i)]);
}

void clsFramePainter::mp_DrawControlBorder()
{
    m_graphics.ClearClipRegion();
    const long right = m_graphics.Width() - 1;
    const long bottom = m_graphics.Height() - 1;
    if (m_areas.border == 1)
        m_graphics.DrawLine(0, 0, right, bottom, LT_BORDER, Black, LDS_SOLID, 1, true);
    else if (m_areas.border == 2)
        m_graphics.DrawEdge(0, 0, right, bottom, 0, ET_SUNKEN, false);
}

// While the chart has the keyboard focus and no selected appointment in view shows where the
// keys act, a dotted frame just inside the rows' time area does, drawn as the selection's frame.
void clsFramePainter::mp_DrawFocusMark()
{
    if (!m_control.mp_bShowsFocusMark())
        return;
    const long left = m_areas.timeLineAreaLeft + FocusMarkInset;
    const long top = m_areas.clientTop + FocusMarkInset;
    const long right = m_areas.rightMargin - FocusMarkInset;
    const long bottom = m_areas.clientBottom - FocusMarkInset;
    if (right <= left || bottom <= top)
        return;
    m_graphics.ClearClipRegion();
    m_graphics.DrawFocusRectangle(left, top, right, bottom);
}
