/*
 * Works out how a Resource or Caption cell of the day list is drawn. The line's resource row or
 * appointment is found by key in the chart, and its style index is looked up among the chart's
 * styles. The style's font and colours are then returned, with the font shrunk to the view's
 * limit.
 */
#include "summaries/day_cell_look.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "render/colors.h"

namespace {

// The style index of the object a styled cell follows; none when that object is gone.
std::optional<QString> styleIndexOf(TavoraChartCtl &chart, const clsDayList::Line &line, int column)
{
    // Only these two columns follow a style; any other column falls through to no style.
    if (column == clsDayList::ColResource) {
        if (const auto row = FindByKey(*chart.Rows(), line.rowKey()))
            return row->StyleIndex();
    } else if (column == clsDayList::ColCaption) {
        if (const auto item = FindByKey(*chart.GanttItems(), line.key()))
            return item->StyleIndex();
    }
    return std::nullopt;
}

} // namespace

std::optional<DayCellLook> DayCellLookOf(TavoraChartCtl &chart, const clsDayList::Line &line,
                                         int column, double maximumFontSize)
{
    const std::optional<QString> styleIndex = styleIndexOf(chart, line, column);
    if (!styleIndex)
        return std::nullopt;
    const std::shared_ptr<clsStyle> style = FindStyle(*chart.Styles(), *styleIndex);
    if (!style)
        return std::nullopt;
    DayCellLook look{style->Font(), ConvertColor(style->ForeColor()), ConvertColor(style->BackColor())};
    // A limit of 0 or less means no limit has been set, so the style's size stands. With a limit
    // of 10.8, a 14-point font is drawn at 10.8.
    if (look.font.pointSizeF() > maximumFontSize && maximumFontSize > 0)
        look.font.setPointSizeF(maximumFontSize);
    return look;
}
