#include "control/tavora_chart_ctl.h"
#include "layout/geometry.h"
#include "model/row_headings.h"

#include <QScrollBar>
#include <QStyle>

// The control's areas, from its current properties, the drawing surface's size and the scroll
// bars that the last layout showed.

GeometryInputs TavoraChartCtl::mp_oGeometryInputs() const
{
    GeometryInputs in;
    in.width = mp_lSurfaceWidth();
    in.height = mp_lSurfaceHeight();
    in.borderStyle = BorderStyle();
    in.buttonStyle = ButtonStyle();
    in.timeLineAppearance = TimeLineAppearance();
    in.bands = {UpperStripeHeight(), ShowUpperStripe(), LowerStripeHeight(), ShowLowerStripe(),
                NotchesAreaHeight(), ShowTimeLineNotches()};
    in.fixedColumnWidth = FixedColumnWidth();
    in.hasRowHeadings = RowHeadings()->mp_oEngine().m_lCount() > 0;
    in.designMode = mp_bDesignMode();
    if (!m_vsbVertical->isHidden())
        in.verticalBarWidth = mp_lScrollBarExtent();
    if (!m_vsbHorizontal2->isHidden())
        in.timeLineBarHeight = mp_lScrollBarExtent();
    return in;
}

// While the chart is printed the surface is the print target, of the size the printout asked for.
long TavoraChartCtl::mp_lSurfaceWidth() const
{
    return m_graphics->Width();
}

long TavoraChartCtl::mp_lSurfaceHeight() const
{
    return m_graphics->Height();
}

bool TavoraChartCtl::mp_bPrinting() const
{
    return m_graphics->CustomPrinting();
}

ControlAreas TavoraChartCtl::mp_oAreas() const
{
    return computeControlAreas(mp_oGeometryInputs());
}

long TavoraChartCtl::mp_lScrollBarExtent() const
{
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_vsbVertical);
}

void TavoraChartCtl::setFixedColumnWidth(long value)
{
    if (value <= 0)
        return;
    const long total = RowHeadings()->mp_lTotalWidth();
    if (value > total) {
        value = total;
        mp_ResetFixedColumnScroll();
    }
    mp_SetFixedColumnWidthRaw(value);
    mp_NotifyChanged(propertyEntry(PropertyId::FixedColumnWidth).name);
    mp_RedrawIfAutomatic();
}
