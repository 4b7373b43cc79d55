#include "control/tavora_chart_ctl.h"
#include "layout/frame_layout.h"
#include "layout/geometry.h"
#include "layout/row_layout.h"
#include "model/row_headings.h"
#include "model/rows.h"

#include <algorithm>

namespace {

// Whether the row still stands among the rows laid out now (it may have moved or gone).
bool laidOutAt(const clsRows &rows, const clsRow &row, long first, long last)
{
    const long p = row.Index();
    return p >= first && p <= last && rows.mp_oAt(p).get() == &row;
}

// A row spans the fixed column from the left margin.
void placeRow(clsRow &row, const ControlAreas &areas, long top, long bottom, bool visible)
{
    row.mp_SetGeometry({areas.border, top, areas.fixedColumnRight, bottom, areas.border,
                        areas.fixedColumnRight, visible});
}

void parkRow(clsRow &row, bool beforeView, const ControlAreas &areas)
{
    const ParkedRow parked = parkedRow(beforeView, row.Height(), areas.clientBottom);
    placeRow(row, areas, parked.top, parked.bottom, false);
}

} // namespace

// The placing of a frame's layout into the model. Rows the previous frame placed and this one
// does not are parked; the others already lie outside the view, so the cost follows what the
// frame shows.

void TavoraChartCtl::mp_PlaceRowsAndHeadings(const FrameLayout &layout)
{
    const ControlAreas &areas = layout.areas;
    const clsRowHeadings &headings = *RowHeadings();
    const long count = std::min(headings.mp_oEngine().m_lCount(), long(layout.headings.size()));
    for (long p = 1; p <= count; ++p) {
        const HeadingPlacement &placement = layout.headings[std::size_t(p - 1)];
        headings.mp_oAt(p)->mp_SetGeometry({placement.left, areas.border, placement.right,
                                            areas.headingBottom, placement.leftTrim,
                                            placement.rightTrim, placement.visible});
    }

    const clsRows &rows = *Rows();
    mp_SetFirstVisibleRowRaw(layout.firstVisibleRow);
    m_lastVisibleRow = layout.lastVisibleRow;
    m_rowsBottom = layout.rowsBottom;

    std::vector<std::weak_ptr<clsRow>> laidOut;
    laidOut.reserve(layout.rows.size());
    for (const PlacedRow &placed : layout.rows) {
        const auto row = rows.mp_oAt(placed.index);
        placeRow(*row, areas, placed.top, placed.bottom, true);
        laidOut.push_back(row);
    }
    const long first = layout.rows.empty() ? 0 : layout.rows.front().index;
    const long last = layout.rows.empty() ? -1 : layout.rows.back().index;
    for (const auto &previous : m_laidOutRows) {
        const auto row = previous.lock();
        if (row && !laidOutAt(rows, *row, first, last))
            parkRow(*row, row->Index() < first, areas);
    }
    m_laidOutRows = std::move(laidOut);
}

long TavoraChartCtl::mp_lReturnRowIndexByPosition(double y) const
{
    const PlacedRow *row = mp_oFrameLayout()->rowAt(y);
    return row ? row->index : 0;
}

long TavoraChartCtl::ReturnRowIndexByKey(const QString &key) const
{
    const long p = Rows()->mp_oEngine().m_lFindIndexByKey(key);
    return (p >= 1 && p >= FirstVisibleRow() && p <= m_lastVisibleRow) ? p : 0;
}

long TavoraChartCtl::mp_lReturnRowHeadingIndexByPosition(double x) const
{
    return mp_oFrameLayout()->headingAt(x);
}
