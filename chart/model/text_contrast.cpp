#include "model/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this ratio text is hard to read for many people.
constexpr double MinimumTextContrast = 3.0;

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

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(OLE_COLOR fore, const QColor &foreResolved, OLE_COLOR back,
                   const QColor &backResolved)
{
    const bool followsDesktop = (fore & SystemColorFlag) || (back & SystemColorFlag);
    if (!followsDesktop || ContrastRatio(foreResolved, backResolved) >= MinimumTextContrast)
        return foreResolved;
    return ReadableTextColor(backResolved);
}
