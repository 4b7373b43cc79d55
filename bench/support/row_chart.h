#pragma once

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "timescale/date_time.h"

#include <functional>

// Where the benchmark charts' time line stands: Monday 2 March 2026.
inline const DateTime RowChartStart = joinDateTime(dayNumberFromCivil(2026, 3, 2), 0, 0, 0);

// A 1920 × 1080 chart of `rows` resources under one heading and `items` four-hour items, item i
// on resource i % rows + 1 from startOf(row, round), round being i / rows; zoomed to hours, the
// time line at RowChartStart.
struct RowChart {
    RowChart(long rows, long items, const std::function<DateTime(long row, long round)> &startOf)
    {
        ctl.resize(1920, 1080);
        ctl.InitProperties();
        ctl.setErrorReports(RE_HIDE);
        PaintSuppressor suppress(&ctl);
        ctl.RowHeadings()->Add(QStringLiteral("Resource"));
        for (long r = 1; r <= rows; ++r)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
        ctl.GanttItems()->BatchModeOn();
        for (long i = 0; i < items; ++i) {
            const long row = i % rows + 1;
            const DateTime from = startOf(row, i / rows);
            ctl.GanttItems()->Add(QStringLiteral("Customer %1 service").arg(i), QStringLiteral("R%1").arg(row),
                                  from, from + 4.0 / 24, QStringLiteral("K%1").arg(i));
        }
        ctl.GanttItems()->BatchModeOff();
        ctl.setZoomFactor(7);
        ctl.PositionTimeLine(RowChartStart);
    }

    TavoraChartCtl ctl;
};
