#pragma once

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/rows.h"
#include "store/items.h"

#include <QTemporaryDir>

// What the planner's benchmarks work on: a chart with `resources` rows "R1", "R2", ... captioned
// "Resource 1", ..., that raises its errors and does not redraw, the program options in a settings
// file of a temporary folder, and the appointment store beside the chart.
struct PlannerStore {
    explicit PlannerStore(long resources)
        : ini(folder().filePath(QStringLiteral("VIREVI.INI"))), options(ini)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_RAISE);
        chart.setAutomaticRedraw(false);
        for (long r = 1; r <= resources; ++r)
            chart.Rows()->Add(QStringLiteral("R%1").arg(r), QStringLiteral("Resource %1").arg(r));
    }

    static QTemporaryDir &folder()
    {
        static QTemporaryDir dir;
        return dir;
    }

    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store{chart, options};
};
