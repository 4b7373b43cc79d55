#pragma once

#include "model/chart_types.h"
#include "timescale/notches.h"
#include "timescale/time_axis.h"

#include <QLocale>
#include <QString>

#include <vector>

// The notches of the time-line heading: which ticks fall in a range, how tall, with which
// caption.

struct NotchMark {
    DateTime date = 0;
    long x = 0;
    long notchType = TLT_SMALL; // E_NOTCHTYPES
    bool hasCaption = false;
    QString caption;
};

// The caption formats of the zoom table's notches (the control's TimeFormat, TrimTimeFormat and
// DayFormat).
struct NotchCaptionFormats {
    QString timeFormat = QStringLiteral("hh:nn am/pm");
    bool trimTimeFormat = true;
    QString dayFormat = QStringLiteral("d");
};

// Notches at the zoom level `zoom`, spaced by the axis's notch interval and factor, from 100
// pixels left of the time line until one lies 100 pixels beyond `controlWidth`.
[[nodiscard]] std::vector<NotchMark> computeZoomNotches(const clsTimeAxis &axis, long zoom,
                                                        long controlWidth,
                                                        const NotchCaptionFormats &formats,
                                                        const QLocale &locale = QLocale());

// Notches of a view: at each position every matching definition of `notches` draws, in index
// order, so several may share a position. The unit counter follows the axis's notch interval.
[[nodiscard]] std::vector<NotchMark> computeViewNotches(const clsTimeAxis &axis,
                                                        const clsNotches &notches,
                                                        long controlWidth,
                                                        const QLocale &locale = QLocale());

// The box a notch caption is centred in: w and t are the caption's width and height in the notch
// font; the box's bottom lies `textOffset` above the heading bottom.
struct CaptionBox {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};
[[nodiscard]] CaptionBox notchCaptionBox(long x, long textWidth, long textHeight,
                                         long headingBottom, long textOffset);
