#pragma once

#include "korvane_gantt_export.h"
#include "model/chart_types.h"
#include "timescale/date_math.h"

#include <QString>

// The scale the time line is drawn at: the control's zoom-derived values, or the current view's.
struct TimeScale {
    QString zoomInterval = QStringLiteral("n");
    long pixelFactor = 1;
    QString notchInterval = QStringLiteral("n");
    long notchFactor = 5;
};

// The mapping between dates and pixels of one frame: the time line starts at pixel `left` with
// the date `start`.
class KORVANE_GANTT_EXPORT clsTimeAxis
{
public:
    clsTimeAxis(const clsMath &math, TimeScale scale, DateTime start, long left)
        : m_math(math), m_scale(std::move(scale)), m_start(start), m_left(left)
    {
    }

    // x of a date: left + the units from the start divided by the pixel factor, rounded to the
    // nearest pixel with halves to even. Dates before the start lie left of `left`.
    [[nodiscard]] long x(DateTime date) const;
    // The date at a pixel.
    [[nodiscard]] DateTime date(long x) const;

    [[nodiscard]] const TimeScale &scale() const { return m_scale; }
    [[nodiscard]] DateTime start() const { return m_start; }
    [[nodiscard]] long left() const { return m_left; }
    [[nodiscard]] const clsMath &math() const { return m_math; }

private:
    const clsMath &m_math;
    TimeScale m_scale;
    DateTime m_start;
    long m_left;
};

// The state of the time-line scroll bar that decides the start of a frame.
struct TimeLineScrollState {
    bool enabled = false;
    DateTime start = 0;
    QString interval = QStringLiteral("n");
    long factor = 1;
    long value = 0;
};

struct TimeLineRange {
    DateTime start = 0;
    DateTime end = 0;
};

// The range of one frame: the scroll bar (when enabled) places the start, which is then rounded
// to the notch grid; the end lies (right - left) pixels further on.
[[nodiscard]] KORVANE_GANTT_EXPORT TimeLineRange computeTimeLineRange(const clsMath &math, const TimeScale &scale,
                                                 DateTime timeLineStart,
                                                 const TimeLineScrollState &scrollBar, long left,
                                                 long right);
