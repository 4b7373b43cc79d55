/*
 * Paints the row headings and the time-line heading for the frame painter. The heading is drawn in
 * a fixed order: background, then lower stripe band, then upper stripe band, then notches. The
 * background leaves a stored clip inset inside its own frame, so the later bands are cut to it.
 * Several steps hand control to the host through events: a heading's custom draw, stripe captions,
 * and custom stripe styles.
 */
#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "model/row_headings.h"
#include "render/colors.h"
#include "timescale/heading_notches.h"
#include "timescale/heading_stripes.h"

#include <algorithm>

// The row headings and the time-line heading: its background, its two stripe bands and its
// notches.

namespace {

OLE_COLOR resolved(const TavoraChartCtl &control, PropertyId id)
{
    return toOleColor(control.mp_ResolvedColor(id));
}

// The clip inside the heading's own frame.
long headingInset(long appearance)
{
    // The inset matches the frame's thickness, for example 2 pixels inside a 3D edge. Any other
    // appearance clips at the heading's edge.
    switch (appearance) {
    case TLB_SINGLE:
        return 1;
    case TLB_3D:
        return 2;
    default:
        return 0;
    }
}

} // namespace

HeadingBands clsFramePainter::mp_oHeadingBands() const
{
    // A hidden band is passed with height 0, so it takes no room in the computed band positions.
    return headingBands(m_areas.border,
                        m_control.ShowUpperStripe() ? m_control.UpperStripeHeight() : 0,
                        m_control.ShowLowerStripe() ? m_control.LowerStripeHeight() : 0,
                        m_control.ShowTimeLineNotches() ? m_control.NotchesAreaHeight() : 0);
}

void clsFramePainter::mp_DrawAllRowHeadingObjects()
{
    clsRowHeadings &headings = *m_control.RowHeadings();
    const long count = headings.mp_oEngine().m_lCount();
    // Nothing is drawn when there are no headings or when the heading area has no height.
    if (count == 0 || m_areas.headingBottom <= m_areas.border)
        return;
    // Heading positions run from 1 to count, which is the numbering compared with
    // SelectedRowHeadingIndex.
    for (long p = 1; p <= count; ++p) {
        const auto heading = headings.mp_oAt(p);
        if (!heading->Visible())
            continue;
        // The box's right edge sits one pixel left of the heading's Right().
        ItemBox box{heading->Left(),       heading->Right() - 1,
                    m_areas.border,        m_areas.headingBottom,
                    heading->StyleIndex(), heading->Caption(),
                    p == m_control.SelectedRowHeadingIndex(),
                    heading->PictureIndex(), heading->Picture(),
                    heading->LeftTrim(),   heading->RightTrim()};
        mp_DrawBox(box, heading->LeftTrim(), m_areas.border, heading->RightTrim(),
                   m_areas.headingBottom, [&](bool &customDraw, QPainter *hdc) {
                       // customDraw is passed by reference, so the host's handler can change it
                       // for heading position p.
                       emit m_control.RowHeadingDraw(customDraw, p, hdc);
                   });
    }
}

void clsFramePainter::mp_DrawTheTimeLine()
{
    // A heading area with no height skips the background, the bands and the notches.
    if (m_areas.headingBottom <= m_areas.border)
        return;
    mp_DrawHeadingBackground();
    if (m_control.ShowLowerStripe())
        mp_DrawStripeBand(SP_LOWER);
    if (m_control.ShowUpperStripe())
        mp_DrawStripeBand(SP_UPPER);
    if (m_control.ShowTimeLineNotches())
        mp_DrawNotches();
}

// A heading style draws the background as a box; without one TimeLineAppearance decides. The
// bands are then clipped inside the background's frame.
void clsFramePainter::mp_DrawHeadingBackground()
{
    const long left = m_areas.timeLineAreaLeft;
    const long top = m_areas.border;
    const long right = m_areas.rightMargin;
    const long bottom = m_areas.headingBottom;
    const long appearance = m_control.TimeLineAppearance();
    const OLE_COLOR back = resolved(m_control, PropertyId::TimeLineBackColor);
    // The first clip, over the whole heading, lets the style box or edge draw its frame. The
    // stored inset clip set at the end replaces it, so RestorePreviousClipRegion later returns to
    // the inset.
    m_graphics.ClipRegion(left, top, right, bottom, true);
    const QString styleKey = m_control.TimeLineStyleIndex();
    if (!styleKey.isEmpty()) {
        ItemBox box;
        box.left = left;
        box.right = right;
        box.top = top;
        box.bottom = bottom;
        box.styleKey = styleKey;
        m_items.mp_DrawItem(box);
    } else if (appearance == TLB_3D) {
        m_graphics.DrawEdge(left, top, right, bottom, back, ET_RAISED, true);
    } else {
        mp_FillRect(left, top, right, bottom, back);
        if (appearance == TLB_SINGLE)
            m_graphics.DrawLine(left, top, right, bottom, LT_BORDER, 0x000000, LDS_SOLID, 1, true);
    }
    const long inset = headingInset(appearance);
    m_graphics.ClipRegion(left + inset, top + inset, right - inset, bottom - inset, true);
}

void clsFramePainter::mp_DrawStripeBand(long position)
{
    const HeadingBands bands = mp_oHeadingBands();
    const bool upper = position == SP_UPPER;
    const long top = upper ? bands.upperTop : bands.lowerTop;
    // The band's bottom is its top plus its height less 2. An upper band 20 high starting at 30
    // ends at 48.
    const long bottom = top + (upper ? m_control.UpperStripeHeight() : m_control.LowerStripeHeight()) - 2;
    const long type = m_control.mp_lBandStripeType(position);
    // Custom stripes get no computed periods; the host styles each stripe instead.
    if (type == ST_CUSTOM) {
        mp_TLCalculateCustomStripes(position, top, bottom);
        return;
    }
    const QFont font = upper ? m_control.UpperStripeFont() : m_control.LowerStripeFont();
    // Captions are measured in the band's own font, which the period computation receives as a
    // width callback.
    const auto periods = computeStripePeriods(
        m_axis->axis(), type, m_control.mp_sBandStripeFormat(type), m_control.TimeLineEnd(),
        m_areas.timeLineRight,
        [&](const QString &text) { return m_control.mp_lTextWidth(text, font); });
    for (const StripePeriod &period : periods) {
        mp_FillRect(period.left, top, period.right, bottom,
                    toOleColor(m_control.mp_clrStripeColor(type, SC_BACKGROUNDCOLOR, period.colorIndex)));
        if (!period.captionShown)
            continue;
        QString caption = period.caption;
        // The host may rewrite the caption before it is drawn. It receives the period's next value
        // and the band position.
        emit m_control.StripeCaptionDraw(caption, period.next, position);
        m_graphics.TextOutEx(period.left, top, period.captionRight, bottom, caption, HAL_CENTER,
                             VAL_CENTER,
                             toOleColor(m_control.mp_clrStripeColor(type, SC_FORECOLOR, period.colorIndex)),
                             font, true);
    }
}

// The host decides how a custom stripe looks: it names a style (and a caption) in its event, or
// the stripe stays empty.
void clsFramePainter::mp_TLCalculateCustomStripes(long position, long top, long bottom)
{
    const bool upper = position == SP_UPPER;
    const QString interval = upper ? m_control.UpperStripeInterval() : m_control.LowerStripeInterval();
    const long factor = upper ? m_control.UpperStripeFactor() : m_control.LowerStripeFactor();
    const auto stripes =
        computeCustomStripes(m_axis->axis(), interval, factor, m_control.TimeLineEnd(),
                             m_areas.timeLineLeft, m_areas.timeLineRight);
    for (const CustomStripe &stripe : stripes) {
        QString caption;
        QString styleIndex;
        emit m_control.CustomStripeDraw(position, stripe.start, stripe.end, stripe.left, top,
                                        stripe.right, bottom, stripe.leftTrim, stripe.rightTrim,
                                        m_graphics.mp_lHdc(), caption, styleIndex);
        // A stripe left without a style is skipped, and any caption the host set for it is
        // dropped.
        if (styleIndex.isEmpty())
            continue;
        ItemBox box{stripe.left, stripe.right, top, bottom, styleIndex, caption, false, 0, {},
                    stripe.leftTrim, stripe.rightTrim};
        m_items.mp_DrawItem(box);
    }
}

void clsFramePainter::mp_DrawNotches()
{
    const long width = m_graphics.Width();
    std::vector<NotchMark> marks;
    // While views are active, the current view's notch settings decide the marks; otherwise
    // ZoomFactor and the three caption formats do.
    if (m_control.mp_bViewsActive()) {
        marks = computeViewNotches(m_axis->axis(), *m_control.mp_oCurrentView()->Notches(), width);
    } else {
        const NotchCaptionFormats formats{m_control.TimeFormat(), m_control.TrimTimeFormat(),
                                          m_control.DayFormat()};
        marks = computeZoomNotches(m_axis->axis(), m_control.ZoomFactor(), width, formats);
    }
    const long bottom = m_areas.headingBottom;
    // The notch colour comes from TextColorOn, which weighs the fore and back properties together
    // with their resolved colours.
    const OLE_COLOR fore = toOleColor(
        TextColorOn(m_control.TimeLineForeColor(),
                    m_control.mp_ResolvedColor(PropertyId::TimeLineForeColor),
                    m_control.TimeLineBackColor(),
                    m_control.mp_ResolvedColor(PropertyId::TimeLineBackColor)));
    const QFont font = m_control.NotchFont();
    for (const NotchMark &mark : marks) {
        // Each notch is a vertical line rising from the heading's bottom by its type's notch
        // height.
        mp_VerticalLine(mark.x, bottom - m_control.GetNotchHeight(mark.notchType), bottom, fore);
        if (!mark.hasCaption)
            continue;
        // The caption box is placed from the measured text size, the heading's bottom and
        // NotchTextOffset.
        const CaptionBox box = notchCaptionBox(mark.x, m_control.mp_lTextWidth(mark.caption, font),
                                               m_control.mp_lTextHeight(mark.caption, font), bottom,
                                               m_control.NotchTextOffset());
        m_graphics.TextOutEx(box.left, box.top, box.right, box.bottom, mark.caption, HAL_CENTER,
                             VAL_CENTER, fore, font, true);
    }
}
