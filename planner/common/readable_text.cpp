#include "common/readable_text.h"

#include <cmath>

namespace {

// A colour channel (0..1) as linear light, undoing the sRGB curve.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

QColor ReadableTextColor(const QColor &background)
{
    const double luminance = relativeLuminance(background);
    // Contrast ratios (lighter + 0.05) / (darker + 0.05) against black and against white.
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}
