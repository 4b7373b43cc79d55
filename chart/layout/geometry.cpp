#include "layout/geometry.h"

#include "control/tavora_chart_ctl.h"
#include "model/row_headings.h"

#include <QScrollBar>
#include <QStyle>

namespace {

// The thin line between the heading bands and the rows, and the room the heading keeps for it.
constexpr long HeadingSeparator = 3;
// The divider between the fixed column and the time line is six pixels wide.
constexpr long DividerWidth = 6;
// Without row headings a form designer still shows a sample fixed column this wide.
constexpr long DesignFixedColumnWidth = 125;

// How far the time line stays inside the time-line area for its own frame.
long timeLineInset(long timeLineAppearance)
{
    switch (timeLineAppearance) {
    case TLB_SINGLE:
        return 1;
    case TLB_3D:
        return 2;
    default:
        return 0;
    }
}

} // namespace

long borderWidth(long borderStyle, long buttonStyle)
{
    switch (borderStyle) {
    case TLB_SINGLE:
        return 1;
    case TLB_3D:
        return buttonStyle == BT_LIGHTWEIGHT ? 1 : 2;
    default:
        return 0;
    }
}

long shownBandsHeight(const HeadingBandHeights &bands)
{
    return (bands.showUpperStripe ? bands.upperStripeHeight : 0)
           + (bands.showLowerStripe ? bands.lowerStripeHeight : 0)
           + (bands.showNotches ? bands.notchesAreaHeight : 0);
}

ControlAreas computeControlAreas(const GeometryInputs &in)
{
    ControlAreas a;
    const long b = borderWidth(in.borderStyle, in.buttonStyle);
    const long bands = shownBandsHeight(in.bands);
    a.border = b;
    a.headingBottom = b + bands + (bands >= 1 ? HeadingSeparator : 0);
    a.clientTop = a.headingBottom != b ? a.headingBottom + 1 : b;

    // Without row headings the time line takes the whole width at run time.
    if (in.hasRowHeadings) {
        a.fixedColumnRight = b + in.fixedColumnWidth - 1;
        a.timeLineAreaLeft = b + in.fixedColumnWidth + DividerWidth;
    } else if (in.designMode) {
        a.fixedColumnRight = b + DesignFixedColumnWidth - 1;
        a.timeLineAreaLeft = b + DesignFixedColumnWidth + DividerWidth;
    } else {
        a.fixedColumnRight = 0;
        a.timeLineAreaLeft = b;
    }

    a.rightMargin = in.width - b - 1 - in.verticalBarWidth;
    a.bottomMargin = in.height - b - 1;
    a.fixedColumnBottom = a.bottomMargin;
    a.clientBottom = a.bottomMargin - in.timeLineBarHeight;

    const long inset = timeLineInset(in.timeLineAppearance);
    a.timeLineLeft = a.timeLineAreaLeft + inset;
    a.timeLineRight = a.rightMargin - inset;
    return a;
}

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
