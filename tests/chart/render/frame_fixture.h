#pragma once

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "render/frame_types.h"
#include "support/dialog_recorder.h"
#include "surface_fixture.h"
#include "timescale/date_time.h"

#include <QObject>

#include <vector>

namespace korvane::test {

// A chart at zoom 5 (one pixel a minute) from Monday 2 March 2026 08:00, with one row heading
// of 125 pixels, so B = 2, HB = 56, CT = 57, FR = 126, TA = 133 and TL = 135. Failures arrive
// as events; "now" is pinned at 09:00.
class FrameTest : public SurfaceTest
{
protected:
    static constexpr int Width = 640;
    static constexpr int Height = 300;

    FrameTest()
    {
        dialogRecorder().reset();
        ctl.resize(Width, Height);
        ctl.mp_SetNowSource([this] { return start + 1.0 / 24; });
        ctl.InitProperties();
        ctl.setErrorReports(RE_RAISEEVENT);
        ctl.setScrollBarsVisible(false);
        ctl.setZoomFactor(5);
        ctl.PositionTimeLine(start);
        ctl.RowHeadings()->Add(QStringLiteral("Resource"));
        QObject::connect(&ctl, &TavoraChartCtl::TavoraError,
                         [this](long n, const QString &d, const QString &s) { errors.push_back({n, d, s}); });
    }

    // Rows R1..Rn of 40 pixels.
    void addRows(int count)
    {
        for (int i = 1; i <= count; ++i)
            ctl.Rows()->Add(QStringLiteral("R%1").arg(i), QStringLiteral("Row %1").arg(i));
    }

    // A flat, solid style `key` in `back` with a single border in `border`.
    void addFlatStyle(const QString &key, OLE_COLOR back, OLE_COLOR border)
    {
        ctl.Styles()->Add(key);
        const auto style = ctl.Styles()->Item(key);
        style->setAppearance(SA_FLAT);
        style->setBackColor(back);
        style->setBorderStyle(SBR_SINGLE);
        style->setBorderColor(border);
        style->setCaptionVisible(false);
    }

    // An item on `row` from `minutes` after the start, `length` minutes long.
    std::shared_ptr<clsGanttItem> addItem(const QString &row, double minutes, double length,
                                          const QString &style = QStringLiteral("0"))
    {
        const DateTime from = start + minutes / 1440.0;
        ctl.GanttItems()->Add(QStringLiteral("Item"), row, from, from + length / 1440.0, {}, style);
        return ctl.GanttItems()->mp_oAt(ctl.GanttItems()->Count());
    }

    void frame() { ctl.Redraw(); }

    struct Reported {
        long number;
        QString description;
        QString source;
    };

    const DateTime start = joinDateTime(dayNumberFromCivil(2026, 3, 2), 8, 0, 0);
    std::vector<Reported> errors;
};

} // namespace korvane::test
