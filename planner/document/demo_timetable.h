#pragma once

#include <QDate>
#include <QString>

class TavoraChartCtl;

// The demo timetable that `scripts/run` opens: the planner's default styles, a few resources and
// the working week of `monday` with appointments in each appointment style and a daily "Break".
// Its file name should contain "korvane-demo", so that it opens where it was saved and keeps its
// old appointments.
void FillDemoTimetable(TavoraChartCtl &chart, const QDate &monday);

// Writes the demo as a complete new file; throws ChartError when it cannot be written.
void WriteDemoTimetable(const QString &path, const QDate &monday);
