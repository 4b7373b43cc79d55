/*
 * Turns the time axis and a stripe type into the coloured calendar periods of the heading bands,
 * and checks the arguments that address stripe formats and colours. One table of the five stripe
 * types holds each type's zoom range, colour-table size, error numbers and the clsMath member
 * pointers that count and step periods. The functions taking a stripe type look it up there and
 * treat an unknown type as empty or invalid. computeStripePeriods walks whole calendar periods
 * from the axis start, while computeCustomStripes walks a rounded interval grid and can add the
 * period before the first boundary.
 */
#include "timescale/heading_stripes.h"

#include "model/chart_error.h"
#include "timescale/date_format.h"
#include "timescale/interval.h"
#include "timescale/zoom_table.h"

#include <algorithm>
#include <array>

namespace {

// Error number and message thrown when a stripe format is addressed at a zoom level outside the
// type's range.
struct ZoomError {
    long number;
    const char *description;
};

// Everything that differs between the five stripe types.
struct StripeTypeInfo {
    long type;
    long firstZoom;           // zoom levels that have a format of this type
    long lastZoom;
    ZoomError zoomError;      // GetStripeFormat / SetStripeFormat outside those levels
    long entries;             // size of the colour table
    const char *indexName;    // as the index messages name the type
    long getIndexError;
    long setIndexError;
    // Member pointers called on the axis's clsMath: counter gives the period's number, which picks
    // the colour entry, and nextPeriod gives the start of the following period.
    int (clsMath::*counter)(DateTime) const;
    DateTime (clsMath::*nextPeriod)(DateTime) const;
    bool counterIsYearDigit; // year and week stripes colour by the last digit of their number
};

// Built once on first use; lookups search it by type value, so the row order carries no meaning.
const std::array<StripeTypeInfo, 5> &stripeTypes()
{
    static const std::array<StripeTypeInfo, 5> table{{
        {ST_WEEKDAY, 0, 9,
         {50389, "Invalid ZoomFactor: weekday stripes are only available in zoom modes 0 through 9"},
         7, "WeekDay", 50174, 50179, &clsMath::GetWeekDay,
         &clsMath::GetNextDay, false},
        {ST_MONTH, 0, 14,
         {50390, "Invalid ZoomFactor: month stripes are only available in zoom modes 0 through 14"},
         12, "Month", 50175, 50180, &clsMath::GetMonth,
         &clsMath::GetNextMonth, false},
        {ST_QUARTER, 10, 15,
         {50391, "Invalid ZoomFactor: quarter stripes are only available in zoom modes 10 through 15"},
         4, "Quarter", 50253, 50251, &clsMath::GetQuarter,
         &clsMath::GetNextQuarter, false},
        {ST_YEAR, 15, 15,
         {50392, "Invalid ZoomFactor: year stripes are only available in zoom mode 15"},
         10, "Year", 50254, 50252, &clsMath::GetYear, &clsMath::GetNextYear,
         true},
        {ST_WEEK, 0, 0,
         {50392, "Invalid ZoomFactor: week stripes are only available in zoom mode 0"},
         10, "Week", 50254, 50252, &clsMath::GetWeek, &clsMath::GetNextWeek,
         true},
    }};
    return table;
}

// Linear search over the five rows. Any other value gives nullptr, which callers turn into false,
// 0, an unchanged zoom, an empty result or error 50177/50172.
const StripeTypeInfo *stripeTypeInfo(long stripeType)
{
    for (const StripeTypeInfo &info : stripeTypes()) {
        if (info.type == stripeType)
            return &info;
    }
    return nullptr;
}

// Upper and lower band of the zoom table, by the last zoom level of each group.
struct BandTypes {
    long lastZoom;
    long upper;
    long lower;
};

// Searched in order for the first group whose lastZoom is not below the zoom: zoom 12 passes the
// first row (9) and gets quarter over month.
constexpr std::array<BandTypes, 3> builtInBands{{
    {9, ST_MONTH, ST_WEEKDAY},
    {14, ST_QUARTER, ST_MONTH},
    {15, ST_YEAR, ST_QUARTER},
}};

// Captions of weekday stripes count weeks from Monday, the first week having four days.
const WeekRule weekDayCaptionRule{2, FWY_FIRSTFOURDAYS};

} // namespace

// Bands stack downward from 3 pixels below the border. With border 1 and heights 16, 16 and 8, the
// tops are 4, 20 and 36 and the bottom is 44. When all three heights are 0, the bottom falls back
// to the border itself rather than border + 3.
HeadingBands headingBands(long border, long upperHeight, long lowerHeight, long notchHeight)
{
    const long upperTop = border + 3;
    const long lowerTop = upperTop + upperHeight;
    const long notchTop = lowerTop + lowerHeight;
    const long shown = upperHeight + lowerHeight + notchHeight;
    return {upperTop, lowerTop, notchTop, shown > 0 ? notchTop + notchHeight : border};
}

// Any position other than SP_UPPER gets the lower band's type.
long builtInStripeType(long zoom, long position)
{
    const long z = clampZoomFactor(zoom);
    const auto band = std::find_if(builtInBands.begin(), builtInBands.end(),
                                   [z](const BandTypes &b) { return z <= b.lastZoom; });
    return position == SP_UPPER ? band->upper : band->lower;
}

// Without views the format follows the current zoom. With views each type has one format, stored
// at its first zoom (quarter at 10, year at 15). An unknown type leaves the zoom as it is.
long stripeFormatZoom(long stripeType, long zoom, bool useViews)
{
    if (!useViews)
        return zoom;
    const StripeTypeInfo *info = stripeTypeInfo(stripeType);
    return info ? info->firstZoom : zoom;
}

// An unknown type returns false without throwing. A known type at a zoom outside
// firstZoom..lastZoom throws: quarter at zoom 5 throws 50391.
bool checkStripeFormatAccess(long zoom, long stripeType)
{
    const StripeTypeInfo *info = stripeTypeInfo(stripeType);
    if (!info)
        return false;
    if (zoom < info->firstZoom || zoom > info->lastZoom)
        throw ChartError(info->zoomError.number, QString::fromLatin1(info->zoomError.description));
    return true;
}

long stripeAppearanceCount(long stripeType)
{
    const StripeTypeInfo *info = stripeTypeInfo(stripeType);
    return info ? info->entries : 0;
}

// The setter and getter report each check under their own error number; the message is the member
// prefix followed by the name of the bad argument.
void checkStripeAppearanceAccess(bool forSet, long stripeType, long category, long index)
{
    const QString member = forSet ? QStringLiteral("Invalid SetStripeAppearance ")
                                  : QStringLiteral("Invalid GetStripeAppearance ");
    const StripeTypeInfo *info = stripeTypeInfo(stripeType);
    if (!info)
        throw ChartError(forSet ? 50177 : 50172, member + QStringLiteral("StripeType"));
    if (category != SC_BACKGROUNDCOLOR && category != SC_FORECOLOR)
        throw ChartError(forSet ? 50178 : 50173, member + QStringLiteral("StripeCategory"));
    // Valid indexes run from 0 to entries - 1, so month index 12 or weekday index 7 throws.
    if (index < 0 || index >= info->entries) {
        // The setter's weekday message spells "Weekday", the getter's "WeekDay".
        const QString typeName = forSet && stripeType == ST_WEEKDAY ? QStringLiteral("Weekday")
                                                                    : QString::fromLatin1(info->indexName);
        throw ChartError(forSet ? info->setIndexError : info->getIndexError,
                         member + typeName + QStringLiteral(" StripeIndex"));
    }
}

std::vector<StripePeriod> computeStripePeriods(const clsTimeAxis &axis, long stripeType,
                                               const QString &format, DateTime end,
                                               long timeLineRight, const TextWidthFunction &textWidth,
                                               const QLocale &locale)
{
    std::vector<StripePeriod> periods;
    const StripeTypeInfo *info = stripeTypeInfo(stripeType);
    if (!info)
        return periods;
    const clsMath &math = axis.math();
    // Only weekday captions use the Monday, four-day week rule; the other types format with a
    // default WeekRule.
    const WeekRule rule = stripeType == ST_WEEKDAY ? weekDayCaptionRule : WeekRule{};
    // cur is not rounded, so the first period starts at axis.start() even in the middle of a
    // period. Each later period starts where the previous one's nextPeriod ends. The loop stops
    // once a period start lies past end.
    for (DateTime cur = axis.start(); cur <= end;) {
        StripePeriod p;
        p.start = cur;
        p.next = (math.*info->nextPeriod)(cur);
        const long counter = (math.*info->counter)(cur);
        // Weekday, month and quarter counters start at 1 and become indexes 0..entries-1. Year and
        // week take the counter's last digit into their ten entries, so year 2024 gives entry 4.
        p.colorIndex = info->counterIsYearDigit ? math.lGetLastDigit(counter) : counter - 1;
        p.caption = FormatDate(cur, format, locale, rule);
        p.left = axis.x(cur);
        p.right = axis.x(p.next);
        // The caption box is cut at the time line's right edge. The caption is shown only when it
        // is strictly narrower than what remains.
        p.captionRight = std::min(p.right, timeLineRight);
        p.captionShown = p.captionRight - p.left > textWidth(p.caption);
        periods.push_back(std::move(p));
        cur = periods.back().next;
    }
    return periods;
}

std::vector<CustomStripe> computeCustomStripes(const clsTimeAxis &axis, const QString &interval,
                                               long factor, DateTime end, long timeLineLeft,
                                               long timeLineRight)
{
    std::vector<CustomStripe> stripes;
    // An unset custom interval or factor leaves the band empty.
    if (!parseInterval(interval) || factor < 1)
        return stripes;
    const clsMath &math = axis.math();
    const DateTime start = axis.start();
    // When one period at the axis start spans fewer than 6 pixels, no stripes are made.
    if (axis.x(math.dtDateAdd(interval, factor, start)) - axis.x(start) < 6)
        return stripes;

    // Each stripe keeps its full x extent and a trimmed extent clamped to the time line's edges.
    const auto add = [&](DateTime from, DateTime to) {
        const long left = axis.x(from);
        const long right = axis.x(to);
        stripes.push_back({from, to, left, right, std::max(left, timeLineLeft),
                           std::min(right, timeLineRight)});
    };
    // b is the grid boundary that dtRoundDate gives for the start. When b lies on or right of the
    // time-line left edge, the period ending at b is added first, so the space left of b is
    // covered too.
    DateTime b = math.dtRoundDate(interval, factor, start);
    if (axis.x(b) >= timeLineLeft)
        add(math.dtRoundDate(interval, factor, math.dtDateAdd(interval, -factor, b)), b);
    // Steps from boundary to boundary until one reaches end. A boundary that does not move forward
    // ends the loop instead of adding it again.
    while (b < end) {
        const DateTime e = math.dtRoundDate(interval, factor, math.dtDateAdd(interval, factor, b));
        if (e <= b)
            break;
        add(b, e);
        b = e;
    }
    return stripes;
}
