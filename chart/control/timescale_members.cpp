/*
 * Implements the control's time-scale members. Date helpers forward to m_math. The zoom and grid
 * setters copy a zoom-table level or a parsed spacing into raw properties, then notify and redraw,
 * and the time-line moves shift m_timeLineStart and repaint. The active time scale comes from the
 * current view when views are active, else from the zoom settings, and both the time axis and the
 * time-line range are built on it. mp_CalculateTimeLineRange writes the computed start and end
 * back into the control, so later drawing uses the adjusted start.
 */
#include "control/tavora_chart_ctl.h"

#include "control/stripe_entries.h"
#include "model/numeric_text.h"
#include "timescale/grid_interval.h"
#include "timescale/heading_stripes.h"
#include "timescale/interval.h"
#include "timescale/zoom_table.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

// The time scale of the control: date arithmetic for the host, zoom, the time-line range and
// scroll bar, the grid interval, views, and the stripe and notch settings of the heading.

namespace {

// Error number raised when the time-line scroll bar interval is refused.
constexpr long InvalidScrollBarIntervalNumber = 50171;
// Error number raised when MoveTimeLine gets an interval that does not parse.
constexpr long InvalidMoveIntervalNumber = 50176;
// Argument of the Scroll signal for a change of the time-line scroll bar.
constexpr int TimeLineScrollBar = 3;

// MoveTimeLine and the time-line scroll bar take every interval code in lower case.
bool isLowerCaseInterval(const QString &interval)
{
    // Both tests must pass, so a code that parses but holds any upper-case letter is refused.
    return parseInterval(interval) && interval == interval.toLower();
}

// An unknown notch type gives nullopt. GetNotchHeight turns that into 0, and SetNotchHeight then
// does nothing.
std::optional<PropertyId> notchHeightId(long notchType)
{
    switch (notchType) {
    case TLT_BIG: return PropertyId::NotchHeightBig;
    case TLT_MEDIUM: return PropertyId::NotchHeightMedium;
    case TLT_SMALL: return PropertyId::NotchHeightSmall;
    default: return std::nullopt;
    }
}

} // namespace

DateTime TavoraChartCtl::DateAdd(const QString &Interval, long Number, DateTime dtDate) const
{
    return m_math.dtDateAdd(Interval, Number, dtDate);
}

long TavoraChartCtl::DateDiff(const QString &Interval, DateTime dtDate1, DateTime dtDate2) const
{
    return m_math.dtDateDiff(Interval, dtDate1, dtDate2);
}

DateTime TavoraChartCtl::RoundDate(const QString &Interval, long Number, DateTime dtDate) const
{
    return m_math.dtRoundDate(Interval, Number, dtDate);
}

long TavoraChartCtl::GetWeekDay(DateTime dtDate) const
{
    return m_math.GetWeekDay(dtDate);
}

long TavoraChartCtl::GetWeek(DateTime dtDate) const
{
    return m_math.GetWeek(dtDate);
}

long TavoraChartCtl::Round(long NumberToRound, long RoundTo) const
{
    return m_math.Round(NumberToRound, RoundTo);
}

void TavoraChartCtl::setZoomFactor(long value)
{
    mp_Trap(QStringLiteral("Let ZoomFactor"), [&] {
        // Clamping first keeps the zoom-table lookup within the table's levels.
        const long zoom = clampZoomFactor(value);
        const ZoomLevel &level = zoomLevel(zoom);
        // Every raw value of the level is stored before the change is reported, so a listener
        // never sees a mix of two levels.
        mp_SetZoomRaw(zoom);
        mp_SetZoomIntervalRaw(QString::fromLatin1(level.zoomInterval));
        mp_SetZoomFactorRaw(level.pixelFactor);
        mp_SetZoomHigherIntervalRaw(QString::fromLatin1(level.higherInterval));
        mp_SetNotchIntervalRaw(QString::fromLatin1(level.notchInterval));
        mp_SetNotchFactorRaw(level.notchFactor);
        mp_NotifyChanged(QStringLiteral("ZoomFactor"));
        mp_RedrawIfAutomatic();
    });
}

void TavoraChartCtl::PositionTimeLine(DateTime TimeLineStartDate)
{
    mp_Trap(QStringLiteral("PositionTimeLine"), [&] {
        m_timeLineStart = TimeLineStartDate;
        mp_Paint();
    });
}

void TavoraChartCtl::MoveTimeLine(const QString &Interval, double Number)
{
    mp_Trap(QStringLiteral("MoveTimeLine"), [&] {
        // Unlike the scroll bar interval setter, which refuses upper case, this lowers the
        // caller's text before checking it.
        const QString interval = Interval.toLower();
        if (!parseInterval(interval))
            throw ChartError(InvalidMoveIntervalNumber, QStringLiteral("Invalid MoveTimeLine interval"));
        // A fractional count is rounded to a whole count before the date arithmetic, and the move
        // is relative to the current start.
        m_timeLineStart = m_math.dtDateAdd(interval, roundToLong(Number), m_timeLineStart);
        mp_Paint();
    });
}

QString TavoraChartCtl::GridInterval() const
{
    return gridIntervalText({mp_lGridFactor(), mp_sGridInterval()});
}

void TavoraChartCtl::setGridInterval(const QString &value)
{
    mp_Trap(QStringLiteral("Let GridInterval"), [&] {
        const auto spacing = parseGridInterval(value);
        // Text that does not parse is ignored silently: no error, no notification and no redraw.
        if (!spacing)
            return;
        mp_SetGridFactorRaw(spacing->factor);
        mp_SetGridIntervalRaw(spacing->interval);
        mp_NotifyChanged(QStringLiteral("GridInterval"));
        mp_RedrawIfAutomatic();
    });
}

void TavoraChartCtl::setHorizontalScrollBarInterval(const QString &value)
{
    mp_Trap(QStringLiteral("Let HorizontalScrollBarInterval"), [&] {
        if (!isLowerCaseInterval(value))
            throw ChartError(InvalidScrollBarIntervalNumber,
                             QStringLiteral("Invalid HorizontalScrollBarInterval property value"));
        mp_SetHorizontalScrollBarIntervalRaw(value);
        mp_NotifyChanged(propertyEntry(PropertyId::HorizontalScrollBarInterval).name);
        mp_RedrawIfAutomatic();
    });
}

int TavoraChartCtl::HorizontalScrollBarValue() const
{
    return m_vsbHorizontal2->value();
}

void TavoraChartCtl::setHorizontalScrollBarValue(int value)
{
    // The max(0, ...) keeps std::clamp's bounds ordered when the bar's maximum is negative. For
    // example, a maximum of -1 gives the range [0, 0], so a requested 5 becomes 0.
    const int clamped = std::clamp(value, 0, std::max(0, HorizontalScrollBarMax()));
    {
        // The setter repaints and reports the scroll itself, so the bar's change handling
        // stays out of it.
        const QSignalBlocker block(m_vsbHorizontal2);
        m_vsbHorizontal2->setValue(clamped);
    }
    // The property change and the Scroll signal are reported even when the clamped value equals
    // the old one.
    mp_NotifyChanged(QStringLiteral("HorizontalScrollBarValue"));
    mp_RedrawIfAutomatic();
    emit Scroll(TimeLineScrollBar);
}

void TavoraChartCtl::setUseViews(bool value)
{
    // Views stay off while the collection is empty; asking for true then stores false.
    mp_SetUseViewsRaw(value && m_views->Count() > 0);
    mp_NotifyChanged(propertyEntry(PropertyId::UseViews).name);
}

void TavoraChartCtl::setCurrentView(const QString &value)
{
    // With no views or empty text the selection is cleared without a notification or a redraw.
    if (m_views->Count() == 0 || value.isEmpty()) {
        m_currentView.reset();
        m_currentViewText.clear();
        return;
    }
    // Item takes a numeric text as a position and reports an unknown view; the current view
    // then stays as it was.
    auto view = m_views->Item(value);
    if (!view)
        return;
    m_currentView = std::move(view);
    m_currentViewText = value;
    mp_NotifyChanged(QStringLiteral("CurrentView"));
    mp_RedrawIfAutomatic();
}

QString TavoraChartCtl::GetStripeFormat(long ZoomFactor, long StripeType)
{
    return mp_Trap(QStringLiteral("GetStripeFormat"), [&] {
        // On a failed check an empty string is returned, and the entry is dereferenced only after
        // the check passes.
        if (!checkStripeFormatAccess(ZoomFactor, StripeType))
            return QString();
        return mp_sProperty(*stripeFormatEntry(StripeType, ZoomFactor));
    });
}

void TavoraChartCtl::SetStripeFormat(long ZoomFactor, long StripeType, const QString &Format)
{
    mp_Trap(QStringLiteral("SetStripeFormat"), [&] {
        // A failed check leaves the stored format unchanged.
        if (!checkStripeFormatAccess(ZoomFactor, StripeType))
            return;
        mp_SetPropertyRaw(*stripeFormatEntry(StripeType, ZoomFactor), Format);
        mp_RedrawIfAutomatic();
    });
}

OLE_COLOR TavoraChartCtl::GetStripeAppearance(long StripeType, long StripeCategory, long StripeIndex)
{
    return mp_Trap(QStringLiteral("GetStripeAppearance"), [&] {
        // The check's result is not inspected here, unlike the format accessors.
        checkStripeAppearanceAccess(false, StripeType, StripeCategory, StripeIndex);
        return mp_clrProperty(*stripeColorEntry(StripeType, StripeCategory, StripeIndex));
    });
}

void TavoraChartCtl::SetStripeAppearance(long StripeType, long StripeCategory, long StripeIndex,
                                         OLE_COLOR lColor)
{
    mp_Trap(QStringLiteral("SetStripeAppearance"), [&] {
        // Same check as the getter, with true passed for the write.
        checkStripeAppearanceAccess(true, StripeType, StripeCategory, StripeIndex);
        mp_SetPropertyRaw(*stripeColorEntry(StripeType, StripeCategory, StripeIndex), lColor);
        mp_RedrawIfAutomatic();
    });
}

long TavoraChartCtl::GetNotchHeight(long NotchType) const
{
    const auto id = notchHeightId(NotchType);
    // An unknown notch type reads as 0 rather than raising an error.
    return id ? mp_lProperty(*id) : 0;
}

void TavoraChartCtl::SetNotchHeight(long NotchType, long NotchHeight)
{
    // The height is narrowed to int. The change is neither notified nor redrawn.
    if (const auto id = notchHeightId(NotchType))
        mp_SetPropertyRaw(*id, int(NotchHeight));
}

TimeScale TavoraChartCtl::mp_oActiveTimeScale() const
{
    // With views on but none selected the zoom table still gives the scale.
    if (mp_bViewsActive())
        return m_currentView->mp_oTimeScale();
    // Built from the zoom-level values that setZoomFactor stored.
    return {mp_sZoomInterval(), mp_yZoomFactor(), mp_sNotchInterval(), mp_yNotchFactor()};
}

clsTimeAxis TavoraChartCtl::mp_oTimeAxis(long timeLineLeft) const
{
    return clsTimeAxis(m_math, mp_oActiveTimeScale(), m_timeLineStart, timeLineLeft);
}

TimeLineRange TavoraChartCtl::mp_oTimeLineRange(long timeLineLeft, long timeLineRight) const
{
    // The scroll bar's current settings are captured as one snapshot for the range computation.
    const TimeLineScrollState scrollBar{HorizontalScrollBarEnabled(), HorizontalScrollBarStart(),
                                        HorizontalScrollBarInterval(), HorizontalScrollBarFactor(),
                                        HorizontalScrollBarValue()};
    return computeTimeLineRange(m_math, mp_oActiveTimeScale(), m_timeLineStart, scrollBar,
                                timeLineLeft, timeLineRight);
}

void TavoraChartCtl::mp_CalculateTimeLineRange(long timeLineLeft, long timeLineRight)
{
    const TimeLineRange range = mp_oTimeLineRange(timeLineLeft, timeLineRight);
    // Overwriting the start lets later axes and moves work from the adjusted range.
    m_timeLineStart = range.start;
    m_timeLineEnd = range.end;
}

long TavoraChartCtl::mp_lBandStripeType(long position) const
{
    if (mp_bViewsActive())
        return position == SP_UPPER ? m_currentView->UpperStripeType() : m_currentView->LowerStripeType();
    // Without views the stripe type comes from the built-in table for the zoom level and band
    // position.
    return builtInStripeType(mp_lZoom(), position);
}

QString TavoraChartCtl::mp_sBandStripeFormat(long stripeType) const
{
    // The zoom used to pick the format entry depends on whether views are active.
    const long zoom = stripeFormatZoom(stripeType, mp_lZoom(), mp_bViewsActive());
    const auto id = stripeFormatEntry(stripeType, zoom);
    // A stripe type with no format entry gives an empty format.
    return id ? mp_sProperty(*id) : QString();
}

QColor TavoraChartCtl::mp_clrStripeColor(long stripeType, long stripeCategory, long stripeIndex) const
{
    const auto id = stripeColorEntry(stripeType, stripeCategory, stripeIndex);
    // A missing colour entry falls back to black.
    return id ? mp_ResolvedColor(*id) : QColor(Qt::black);
}
