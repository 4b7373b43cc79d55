#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"

#include <QColor>

// The high bit of an OLE_COLOR that names a system colour.
constexpr OLE_COLOR SystemColorFlag = 0x80000000u;

// The text colour that reads best on a background: black on light colours, white on dark ones.
// Chooses whichever of the two has the higher contrast to the background's relative luminance, so
// a mid grey or a saturated blue gets white text and yellow or light green keeps black text.
[[nodiscard]] KORVANE_GANTT_INTERNAL QColor ReadableTextColor(const QColor &background);

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black and white).
[[nodiscard]] KORVANE_GANTT_INTERNAL double ContrastRatio(const QColor &a, const QColor &b);

// The colour of text set in `fore` on a background set in `back`, each with the colour it
// resolves to. Where either follows the desktop and the text would read poorly (a contrast
// below 3:1), it is black or white, whichever reads on the background: a dark desktop's white
// text would vanish on a light bar, and black text on its dark buttons. Text that reads keeps
// its colour, and a pair of RGB colours of the user's own stays as chosen.
[[nodiscard]] KORVANE_GANTT_INTERNAL QColor TextColorOn(OLE_COLOR fore, const QColor &foreResolved, OLE_COLOR back,
                                 const QColor &backResolved);
