#pragma once

#include <QJsonObject>

class TavoraChartCtl;

// What decides a timetable's look, as the file keeps it: the chart's stored property block
// ("properties", MarkCoretimes included), the weekly core times ("coreTimes", Monday first, each
// day's seven intervals as "hh:mm:ss-hh:mm:ss") and the time-line stripes' colours
// ("stripeColors") and caption formats ("stripeFormats"). Colours read as OLE_COLOR in hex, so
// system colours stay recognisable; fonts as name, size and styles; dates as readable text.
[[nodiscard]] QJsonObject chartLook(const TavoraChartCtl &control);
