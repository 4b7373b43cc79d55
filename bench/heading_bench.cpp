/*
 * Each zoom level becomes a scale. computeTimeLineRange turns that scale and a fixed start into
 * the frame range. A clsTimeAxis anchored at that range's start and the time line's left edge then
 * feeds both stripe bands, each with its built-in type and default format, and the notches.
 */
#include "control/stripe_entries.h"
#include "timescale/heading_notches.h"
#include "timescale/heading_stripes.h"
#include "timescale/zoom_table.h"

#include <benchmark/benchmark.h>

// The stripes and notches of a 1920-pixel time-line heading at each zoom level, as one frame
// computes them: the frame range, both stripe bands with their captions, and the notches.

namespace {

// The time line spans pixels 131 to 1899 of the 1920-pixel width.
constexpr long ControlWidth = 1920;
constexpr long TimeLineLeft = 131;
constexpr long TimeLineRight = ControlWidth - 21;

void headingAtZoom(benchmark::State &state)
{
    const long zoom = state.range(0);
    const clsMath math;
    const ZoomLevel &level = zoomLevel(zoom);
    const TimeScale scale{level.zoomInterval, level.pixelFactor, level.notchInterval, level.notchFactor};
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    // Widths are a flat 7 pixels per character, so a 5-character caption measures 35, keeping
    // fonts out of the timing.
    const TextWidthFunction width = [](const QString &text) { return long(text.size()) * 7; };
    const DateTime start = math.dtNewDate(2024, 3, 14, 10, 7, 31);

    std::size_t items = 0;
    for (auto _ : state) {
        const TimeLineRange range = computeTimeLineRange(math, scale, start, {}, TimeLineLeft, TimeLineRight);
        const clsTimeAxis axis(math, scale, range.start, TimeLineLeft);
        // Reset each iteration, so the counter holds one frame's count.
        items = 0;
        for (const long position : {SP_UPPER, SP_LOWER}) {
            const long type = builtInStripeType(zoom, position);
            const QString format = propertyEntry(*stripeFormatEntry(type, zoom)).defaultValue.toString();
            const auto periods = computeStripePeriods(axis, type, format,
                                                      range.end, TimeLineRight, width, locale);
            items += periods.size();
            benchmark::DoNotOptimize(periods.data());
        }
        const auto marks = computeZoomNotches(axis, zoom, ControlWidth, {}, locale);
        items += marks.size();
        benchmark::DoNotOptimize(marks.data());
    }
    state.counters["items"] = double(items);
    // Seconds per produced item: 50 items a frame over 1000 iterations in 0.1 s gives 2 µs.
    state.counters["per_item"] = benchmark::Counter(double(items) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(headingAtZoom)->DenseRange(MinZoomFactor, MaxZoomFactor)->Unit(benchmark::kMicrosecond);
