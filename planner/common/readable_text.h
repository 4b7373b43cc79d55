#pragma once

#include <QColor>

// The text colour that reads best on a background: black on light colours, white on dark ones.
// Chooses whichever of the two has the higher contrast to the background's relative luminance, so
// a mid grey or a saturated blue gets white text and yellow or light green keeps black text.
[[nodiscard]] QColor ReadableTextColor(const QColor &background);
