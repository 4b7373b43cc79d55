#include "layout/geometry.h"

#include "model/chart_types.h"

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
