#pragma once

#include "model/chart_types.h"
#include "timescale/time_axis.h"
#include "timescale/views.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

// The coloured calendar bands of the time-line heading: which periods fall in a range, their
// colour entries and captions, and the rules for addressing the stripe formats and colours.

enum E_STRIPEPOSITION { SP_UPPER = 0, SP_LOWER = 1 };
enum E_STRIPECATEGORY { SC_BACKGROUNDCOLOR = 1, SC_FORECOLOR = 2 };

// Measures a caption in the band's font, in pixels.
using TextWidthFunction = std::function<long(const QString &)>;

// Vertical places of the heading bands; a hidden band has height 0.
struct HeadingBands {
    long upperTop = 0;
    long lowerTop = 0;
    long notchTop = 0;
    long bottom = 0; // the heading bottom H that notches hang from
};
[[nodiscard]] HeadingBands headingBands(long border, long upperHeight, long lowerHeight,
                                        long notchHeight);

// The stripe types the zoom table shows in each band.
[[nodiscard]] long builtInStripeType(long zoom, long position);

// The zoom level whose stripe format a type uses: the current zoom, or with views the first
// level that has a format of that type.
[[nodiscard]] long stripeFormatZoom(long stripeType, long zoom, bool useViews);

// Checks the arguments of GetStripeFormat and SetStripeFormat. A type outside 1..5 gives false
// (nothing happens); a zoom level without a format of the type throws its ChartError.
[[nodiscard]] bool checkStripeFormatAccess(long zoom, long stripeType);

// Stripe colours: a table of pairs per type (weekday 7, month 12, quarter 4, year 10, week 10).
[[nodiscard]] long stripeAppearanceCount(long stripeType);
// Checks the arguments of GetStripeAppearance (forSet false) or SetStripeAppearance: throws the
// ChartError of the first bad argument, in the order type, category, index.
void checkStripeAppearanceAccess(bool forSet, long stripeType, long category, long index);

// One period of a stripe band. The first begins at the time-line start, not at the period's
// start, and its caption is formatted from that date.
struct StripePeriod {
    DateTime start = 0;
    DateTime next = 0;     // start of the following period: the stripe's right edge
    long left = 0;         // x(start)
    long right = 0;        // x(next)
    long colorIndex = 0;   // entry of the type's colour table
    QString caption;
    long captionRight = 0; // right edge of the caption box: min(right, time-line right)
    bool captionShown = false; // the caption fits between left and captionRight
};

// The periods of a band of `stripeType` (1..5) from the axis start up to `end`; none for other
// types. Weekday captions count weeks from Monday with the four-day rule.
[[nodiscard]] std::vector<StripePeriod> computeStripePeriods(
    const clsTimeAxis &axis, long stripeType, const QString &format, DateTime end,
    long timeLineRight, const TextWidthFunction &textWidth, const QLocale &locale = QLocale());

// One custom stripe: the host decides in its event how it is drawn.
struct CustomStripe {
    DateTime start = 0;
    DateTime end = 0;
    long left = 0;
    long right = 0;
    long leftTrim = 0;
    long rightTrim = 0;
};

// The custom stripes of a band: periods of `factor` units of `interval` rounded to that grid.
// None when the interval is unknown, the factor below 1, or one period narrower than 6 pixels.
[[nodiscard]] std::vector<CustomStripe> computeCustomStripes(const clsTimeAxis &axis,
                                                             const QString &interval, long factor,
                                                             DateTime end, long timeLineLeft,
                                                             long timeLineRight);
