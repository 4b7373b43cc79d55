/*
 * Fills a chart either from the built-in sample or from a timetable. It then applies the optional
 * error mode, zoom and start position, in that order. It also names the source for titles and
 * failure lines.
 */
#include "korvane-chart/view_source.h"

#include "control/tavora_chart_ctl.h"
#include "korvane-chart/sample_chart.h"
#include "korvane-chart/timetable_io.h"
#include "model/chart_error.h"
#include "model/gantt_items.h"
#include "persist/server_address.h"

#include <QFileInfo>

#include <algorithm>

std::optional<DateTime> firstAppointment(const TavoraChartCtl &chart)
{
    const clsGanttItems &items = *chart.GanttItems();
    const long count = items.mp_oEngine().m_lCount();
    if (count == 0)
        return std::nullopt;
    // Items are numbered from 1, and a linear pass keeps the earliest start.
    DateTime first = items.mp_oAt(1)->StartDate();
    for (long p = 2; p <= count; ++p)
        first = std::min(first, items.mp_oAt(p)->StartDate());
    return first;
}

void loadViewSource(TavoraChartCtl &chart, const ViewSource &source)
{
    if (source.path.isEmpty()) {
        sample::build(chart);
    } else {
        chart.InitProperties();
        loadTimetable(chart, source.path);
    }
    if (source.errorReports)
        chart.setErrorReports(*source.errorReports);
    if (source.zoom)
        chart.setZoomFactor(*source.zoom);
    // An explicit start comes first, then the sample's fixed start, then the file's first item. A
    // file with no items and no start leaves the time line where loading put it.
    const std::optional<DateTime> start =
        source.start ? source.start
                     : (source.path.isEmpty() ? sample::startDate() : firstAppointment(chart));
    if (start)
        chart.PositionTimeLine(*start);
}

QString sourceName(const ViewSource &source)
{
    if (source.path.isEmpty())
        return QStringLiteral("sample");
    if (ServerAddress::isAddress(source.path)) {
        try {
            return ServerAddress::parse(source.path).timetable;
        } catch (const ChartError &) {
            return source.path;
        }
    }
    return QFileInfo(source.path).fileName();
}
