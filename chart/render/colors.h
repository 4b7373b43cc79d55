#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_types.h"
#include "model/text_contrast.h"

#include <QColor>

// Resolves an OLE_COLOR to the colour drawn: 0x00BBGGRR as it stands, a system colour
// (0x80000000 + n) through the application palette. Unknown system colours resolve to black.
[[nodiscard]] KORVANE_GANTT_INTERNAL QColor ConvertColor(OLE_COLOR color);

// The OLE_COLOR of an RGB colour (0x00BBGGRR).
[[nodiscard]] KORVANE_GANTT_INTERNAL OLE_COLOR toOleColor(const QColor &color);
