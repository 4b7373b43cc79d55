/*
 * Takes and restores a snapshot of the row heading widths, followed by the width of the fixed
 * column, as heading sizing changes them.
 */
#include "undo/heading_widths.h"

#include "control/tavora_chart_ctl.h"
#include "model/row_headings.h"

HeadingWidths HeadingWidthsOf(TavoraChartCtl &chart)
{
    clsRowHeadings &headings = *chart.RowHeadings();
    HeadingWidths widths;
    for (long p = 1; p <= headings.Count(); ++p)
        widths.push_back(headings.mp_oAt(p)->Width());
    widths.push_back(chart.FixedColumnWidth());
    return widths;
}

void RestoreHeadingWidths(TavoraChartCtl &chart, const HeadingWidths &widths)
{
    clsRowHeadings &headings = *chart.RowHeadings();
    // The count must match exactly. If any heading was added or removed since the snapshot, no
    // width is changed, the fixed column's included.
    if (widths.empty() || long(widths.size()) != headings.Count() + 1)
        return;
    for (long p = 1; p <= headings.Count(); ++p)
        headings.mp_oAt(p)->setWidth(widths[std::size_t(p - 1)]);
    chart.setFixedColumnWidth(widths.back());
}
