#include "render/frame_painter.h"

#include "render/colors.h"

// The design-mode frame: what a form designer shows in place of a chart.

namespace {

constexpr OLE_COLOR ButtonFace = 0x8000000F;
constexpr OLE_COLOR TextColour = 0x000000;
// The sample row is as high as a new row.
constexpr long SampleRowHeight = 40;

} // namespace

void clsFramePainter::mp_DrawDesignMode()
{
    mp_Step("mp_DrawDesignMode", [this] {
        m_graphics.ResetFocusRectangle();
        mp_ClearByScope();
        m_control.mp_CalculateTimeLineRange(m_areas.timeLineLeft, m_areas.timeLineRight);
        mp_SetAxis();
        mp_DrawTheTimeLine();
        m_graphics.ClearClipRegion();
        mp_DrawDesignSample(m_areas.border, m_areas.headingBottom, QStringLiteral("Row Heading"));
        const long rowBottom = m_areas.clientTop + SampleRowHeight;
        mp_DrawDesignSample(m_areas.clientTop, rowBottom, QStringLiteral("Row Value"));
        if (m_control.HorizontalGridLinesVisible())
            m_graphics.DrawLine(m_areas.timeLineAreaLeft, rowBottom, m_areas.rightMargin, rowBottom,
                                LT_NORMAL,
                                toOleColor(m_control.mp_ResolvedColor(PropertyId::GridLinesColor)),
                                LDS_SOLID, 1, true);
    });
    mp_Step("mp_DrawTheDivider", [this] { mp_DrawTheDivider(); });
    mp_Step("mp_DrawControlBorder", [this] { mp_DrawControlBorder(); });
}

// A raised button-face box across the fixed column with one centred line of text.
void clsFramePainter::mp_DrawDesignSample(long top, long bottom, const QString &text)
{
    m_graphics.DrawEdge(m_areas.border, top, m_areas.fixedColumnRight, bottom, ButtonFace, ET_RAISED,
                        true);
    m_graphics.TextOutEx(m_areas.border, top, m_areas.fixedColumnRight, bottom, text, HAL_CENTER,
                         VAL_CENTER, TextColour, m_control.Font(), true);
}
