/*
 * Works out the notch marks along the time line heading. forEachNotchPosition walks the axis from
 * a rounded start date in steps of the scale's notch interval and factor, handing each position
 * and its x coordinate to a visitor. computeZoomNotches picks for each position the first matching
 * line of a fixed rule table for the zoom level, while computeViewNotches matches the position's
 * unit counter against each notch definition of a view. notchCaptionBox gives the rectangle a
 * caption takes under the heading.
 */
#include "timescale/heading_notches.h"

#include "model/numeric_text.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"
#include "timescale/interval.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace {

// The field of a notch position that the zoom table's rules look at.
enum class NotchField { Any, Second, Minute, Hour, Day, QuarterFirstWeek };
// Time captions use the time format, Day captions the day format, and None gives no caption.
enum class Caption { None, Time, Day };
// A rule with this type still matches and ends the search, so the position gets no mark at all.
constexpr long NoNotch = -1;

// One line of the notch rules: for zoom levels first..last, where the field equals one of the
// values (or, with a modulus, is a multiple of it), draw this notch. The first line that matches
// a position applies.
struct NotchRule {
    long firstZoom;
    long lastZoom;
    NotchField field;
    std::array<int, 4> values; // unused entries are -1
    int modulus;               // 0: compare with the values
    long notchType;
    Caption caption;
};

constexpr std::array<int, 4> none{-1, -1, -1, -1};

// Order matters: within a zoom level the specific lines come before the Any line that catches the
// rest. Example at zoom 9: hour 0 gets a big captioned notch, hours 6, 12 and 18 a medium one, any
// other position none. A zoom outside 0 to 15 matches no line and draws nothing.
constexpr NotchRule notchRules[] = {
    {0, 0, NotchField::Second, {0, -1, -1, -1}, 0, TLT_BIG, Caption::Time},
    {0, 0, NotchField::Second, {30, -1, -1, -1}, 0, TLT_MEDIUM, Caption::None},
    {0, 0, NotchField::Any, none, 0, TLT_SMALL, Caption::None},

    {1, 1, NotchField::Minute, none, 5, TLT_BIG, Caption::Time},
    {1, 1, NotchField::Any, none, 0, TLT_SMALL, Caption::None},

    {2, 2, NotchField::Minute, none, 10, TLT_BIG, Caption::Time},
    {2, 2, NotchField::Minute, none, 5, TLT_MEDIUM, Caption::None},
    {2, 2, NotchField::Any, none, 0, TLT_SMALL, Caption::None},

    {3, 5, NotchField::Minute, {0, -1, -1, -1}, 0, TLT_BIG, Caption::Time},
    {3, 4, NotchField::Minute, {30, -1, -1, -1}, 0, TLT_BIG, Caption::Time},
    {5, 5, NotchField::Minute, {30, -1, -1, -1}, 0, TLT_BIG, Caption::None},
    {3, 3, NotchField::Minute, {15, 45, -1, -1}, 0, TLT_MEDIUM, Caption::Time},
    {4, 5, NotchField::Minute, {15, 45, -1, -1}, 0, TLT_MEDIUM, Caption::None},
    {3, 5, NotchField::Any, none, 0, TLT_SMALL, Caption::None},

    {6, 6, NotchField::Hour, {6, 18, -1, -1}, 0, TLT_BIG, Caption::Time},
    {7, 7, NotchField::Hour, {6, 18, -1, -1}, 0, TLT_BIG, Caption::None},
    {6, 7, NotchField::Hour, {0, 12, -1, -1}, 0, TLT_BIG, Caption::Time},
    {6, 7, NotchField::Hour, {3, 9, 15, 21}, 0, TLT_MEDIUM, Caption::None},
    {6, 7, NotchField::Any, none, 0, TLT_SMALL, Caption::None},

    {8, 9, NotchField::Hour, {0, -1, -1, -1}, 0, TLT_BIG, Caption::Time},
    {8, 9, NotchField::Hour, {6, 12, 18, -1}, 0, TLT_MEDIUM, Caption::None},
    {8, 8, NotchField::Any, none, 0, TLT_SMALL, Caption::None},
    {9, 9, NotchField::Any, none, 0, NoNotch, Caption::None},

    {10, 13, NotchField::Day, {1, 10, 20, -1}, 0, TLT_BIG, Caption::Day},
    {10, 12, NotchField::Day, {5, 15, 25, -1}, 0, TLT_BIG, Caption::Day},
    {13, 13, NotchField::Day, {5, 15, 25, -1}, 0, TLT_SMALL, Caption::None},
    {10, 12, NotchField::Any, none, 0, TLT_SMALL, Caption::None},
    {13, 13, NotchField::Any, none, 0, NoNotch, Caption::None},

    {14, 14, NotchField::Day, {1, -1, -1, -1}, 0, TLT_BIG, Caption::Day},
    {14, 14, NotchField::Any, none, 0, NoNotch, Caption::None},

    {15, 15, NotchField::QuarterFirstWeek, {1, -1, -1, -1}, 0, TLT_BIG, Caption::Day},
    {15, 15, NotchField::Any, none, 0, NoNotch, Caption::None},
};

int fieldValue(NotchField field, const DateTimeFields &f)
{
    switch (field) {
    case NotchField::Any: return 0;
    case NotchField::Second: return f.second;
    case NotchField::Minute: return f.minute;
    case NotchField::Hour: return f.hour;
    case NotchField::Day: return f.day;
    // 1 for the first seven days of January, April, July and October, else 0; the rules look for
    // the value 1.
    case NotchField::QuarterFirstWeek: return (f.month - 1) % 3 == 0 && f.day <= 7 ? 1 : 0;
    }
    return 0;
}

// Zoom range first, then Any matches outright, a modulus tests divisibility, and otherwise the
// value must be a listed entry; the -1 padding never equals a field value, which are all zero or
// more.
bool ruleMatches(const NotchRule &rule, long zoom, const DateTimeFields &f)
{
    if (zoom < rule.firstZoom || zoom > rule.lastZoom)
        return false;
    if (rule.field == NotchField::Any)
        return true;
    const int value = fieldValue(rule.field, f);
    if (rule.modulus > 0)
        return value % rule.modulus == 0;
    return std::find(rule.values.begin(), rule.values.end(), value) != rule.values.end();
}

// Visits the notch positions of the axis: from the notch grid point nearest to 100 pixels left
// of the time line, one notch step at a time, until a position lies 100 pixels beyond the
// control's right edge.
void forEachNotchPosition(const clsTimeAxis &axis, long controlWidth,
                          const std::function<void(DateTime, long)> &visit)
{
    const TimeScale &scale = axis.scale();
    // A step of no time would never reach the right edge.
    if (scale.notchFactor < 1)
        return;
    const clsMath &math = axis.math();
    // The start is rounded to a multiple of the notch step before stepping begins.
    DateTime p = math.dtRoundDate(scale.notchInterval, scale.notchFactor, axis.date(axis.left() - 100));
    for (;;) {
        const long x = axis.x(p);
        visit(p, x);
        // The position that first reaches 100 pixels past the right edge is still visited before
        // the walk stops.
        if (x >= controlWidth + 100)
            return;
        const DateTime next = math.dtDateAdd(scale.notchInterval, scale.notchFactor, p);
        // Compared as moments: before day 0 the values run backwards by day and forwards by time.
        if (toSerialSeconds(next) <= toSerialSeconds(p))
            return;
        p = next;
    }
}

// The unit counter of a view's notch position, by the view's notch interval.
std::optional<long> viewCounter(const clsMath &math, const QString &interval, DateTime p)
{
    // An interval parseInterval rejects, or a unit with no counter here such as DayOfYear or
    // WeekDay, yields nothing, so the position gets no view notches.
    const auto unit = parseInterval(interval);
    if (!unit)
        return std::nullopt;
    const DateTimeFields f = splitDateTime(p);
    switch (*unit) {
    case DateInterval::Second: return f.second;
    case DateInterval::Minute: return f.minute;
    case DateInterval::Hour: return f.hour;
    case DateInterval::Day: return f.day;
    // Weeks from Sunday, with week 1 holding 1 January.
    case DateInterval::Week: return math.GetWeek(p);
    case DateInterval::Month: return f.month;
    case DateInterval::Quarter: return (f.month - 1) / 3 + 1;
    case DateInterval::Year: return f.year;
    default: return std::nullopt;
    }
}

} // namespace

// Each position gets at most one mark, from the first rule matching its fields at this zoom level.
std::vector<NotchMark> computeZoomNotches(const clsTimeAxis &axis, long zoom, long controlWidth,
                                          const NotchCaptionFormats &formats,
                                          const QLocale &locale)
{
    std::vector<NotchMark> marks;
    forEachNotchPosition(axis, controlWidth, [&](DateTime p, long x) {
        const DateTimeFields f = splitDateTime(p);
        const auto rule = std::find_if(std::begin(notchRules), std::end(notchRules),
                                       [&](const NotchRule &r) { return ruleMatches(r, zoom, f); });
        if (rule == std::end(notchRules) || rule->notchType == NoNotch)
            return;
        NotchMark mark{p, x, rule->notchType, rule->caption != Caption::None, {}};
        if (rule->caption == Caption::Time) {
            mark.caption = FormatDate(p, formats.timeFormat, locale);
            // Removes every space from the time caption, turning 10:00 AM into 10:00AM.
            if (formats.trimTimeFormat)
                mark.caption.remove(QLatin1Char(' '));
        } else if (rule->caption == Caption::Day) {
            mark.caption = FormatDate(p, formats.dayFormat, locale);
        }
        marks.push_back(std::move(mark));
    });
    return marks;
}

// Unlike the zoom table, every matching definition adds its own mark, so one position can get
// several; definitions are read by index from 1 to m_lCount().
std::vector<NotchMark> computeViewNotches(const clsTimeAxis &axis, const clsNotches &notches,
                                          long controlWidth, const QLocale &locale)
{
    std::vector<NotchMark> marks;
    const clsCollectionBase &definitions = notches.mp_oEngine();
    forEachNotchPosition(axis, controlWidth, [&](DateTime p, long x) {
        const auto counter = viewCounter(axis.math(), axis.scale().notchInterval, p);
        if (!counter)
            return;
        for (long i = 1; i <= definitions.m_lCount(); ++i) {
            const auto notch = definitions.at<clsNotch>(i);
            if (!notch->mp_bMatches(*counter))
                continue;
            NotchMark mark{p, x, notch->NotchType(), notch->DisplayCaption(), {}};
            // Formatted only for definitions whose DisplayCaption is set.
            if (mark.hasCaption)
                mark.caption = FormatDate(p, notch->CaptionFormat(), locale);
            marks.push_back(std::move(mark));
        }
    });
    return marks;
}

// Centres the caption on x with 10 pixels spare each side, its bottom textOffset above
// headingBottom. Example: x 200, textWidth 41, textHeight 13, headingBottom 50 and textOffset 3
// give left 169.5 and right 230.5 before roundToLong, top 34 and bottom 47.
CaptionBox notchCaptionBox(long x, long textWidth, long textHeight, long headingBottom,
                           long textOffset)
{
    const double half = textWidth / 2.0;
    const long bottom = headingBottom - textOffset;
    return {roundToLong(x - half - 10), bottom - textHeight, roundToLong(x + half + 10), bottom};
}
