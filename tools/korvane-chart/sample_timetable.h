#pragma once

#include <QtGlobal>

class TavoraChartCtl;

// A generated timetable: resources with headings, a few styles and layers, and items spread over
// the weeks from 1 March 2024 without overlaps on any row. The same seed gives the same chart.
struct SampleSize {
    long rows = 20;
    long items = 200;
    quint32 seed = 1;
};

void fillSampleTimetable(TavoraChartCtl &control, const SampleSize &size);
