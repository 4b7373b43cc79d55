#pragma once

#include "timescale/date_time.h"

#include <QString>

class TavoraChartCtl;
class clsStyle;

// The small chart in which the style editor shows one sample appointment in the style being
// edited: the style "SAMPLE", one row and the item "SAMPLE" from `today` 01:00 to 03:00 that the
// user can neither move nor stretch. The heading shows no notches and no stripes.
namespace StylePreview {

inline const QString SampleKey = QStringLiteral("SAMPLE");

void SetUp(TavoraChartCtl &preview, DateTime today);

// Copies the properties the editor changes from `style` into the sample style and repaints.
void Show(const clsStyle &style, TavoraChartCtl &preview);

} // namespace StylePreview
