/*
 * Paints the fixed column and the client area from the frame's layout and the model's geometry.
 * Row values, merged rows, time blocks and Gantt items all go through mp_DrawBox, which clips to
 * the box's trimmed extent and raises the host's draw event. It falls back to the style painter
 * unless the host set customDraw. Rows come from m_layout and items from m_visibleItems, both
 * filled by the time-line step earlier in the frame, while time blocks are read from their own
 * geometry.
 */
#include "render/frame_painter.h"

#include "control/tavora_chart_ctl.h"
#include "layout/frame_layout.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/time_blocks.h"
#include "render/colors.h"

#include <algorithm>

// The fixed column with its row values, and the client area: time blocks, row backgrounds with
// the horizontal grid, the vertical grid and the Gantt items.

namespace {

// Lines closer than this would turn the time line into a grey wash.
constexpr long MinimumGridSpacing = 5;

} // namespace

void clsFramePainter::mp_DrawAllRowObjects()
{
    m_graphics.ClipRegion(m_areas.border, m_areas.clientTop, m_areas.fixedColumnRight,
                          m_areas.fixedColumnBottom, true);
    emit m_control.FixedColumnDraw(m_graphics.mp_lHdc());
    // The host event still fires without a layout, which is the case when the layout step failed
    // after the mapping was set.
    if (!m_layout)
        return;
    clsRows &rows = *m_control.Rows();
    for (const PlacedRow &placed : m_layout->rows) {
        const auto row = rows.mp_oAt(placed.index);
        if (!row->Visible())
            continue;
        // A merged row draws one box across the whole fixed column; otherwise each visible heading
        // gets its own value box.
        if (row->MergeRowValues())
            mp_DrawMergedRow(placed.index);
        else
            mp_DrawRowValues(placed.index);
    }
}

void clsFramePainter::mp_DrawRowValues(long rowIndex)
{
    const auto row = m_control.Rows()->mp_oAt(rowIndex);
    clsRowHeadings &headings = *m_control.RowHeadings();
    // With 4 headings and 3 values only columns 1 to 3 are drawn, and with 3 headings and 4 values
    // the fourth value is never reached.
    const long count = std::min(headings.mp_oEngine().m_lCount(), row->mp_lRowValueCount());
    for (long j = 1; j <= count; ++j) {
        if (!headings.mp_oAt(j)->Visible())
            continue;
        const auto value = row->mp_oRowValueAt(j);
        const bool selected = j == m_control.SelectedRowValueIndex()
                              && rowIndex == m_control.SelectedRowIndex();
        ItemBox box{value->Left(),       value->Right() - 1,    value->Top(),
                    value->Bottom(),     value->StyleIndex(),   value->Caption(),
                    selected,            value->PictureIndex(), value->Picture(),
                    value->LeftTrim(),   value->RightTrim()};
        mp_DrawBox(box, value->LeftTrim(), value->Top(), value->RightTrim(), value->Bottom(),
                   [&](bool &customDraw, QPainter *hdc) {
                       emit m_control.RowValueDraw(customDraw, rowIndex, j, hdc);
                   });
    }
}

void clsFramePainter::mp_DrawMergedRow(long rowIndex)
{
    const auto row = m_control.Rows()->mp_oAt(rowIndex);
    ItemBox box{m_areas.border,    m_areas.fixedColumnRight, row->Top(),  row->Bottom(),
                row->StyleIndex(), row->Caption(),
                rowIndex == m_control.SelectedRowIndex(),
                row->PictureIndex(), row->Picture(), 0, 0};
    mp_DrawBox(box, m_areas.border, row->Top(), m_areas.fixedColumnRight, row->Bottom(),
               [&](bool &customDraw, QPainter *hdc) {
                   emit m_control.RowDraw(customDraw, rowIndex, hdc);
               });
}

void clsFramePainter::mp_DrawAllTimeBlocks()
{
    clsTimeBlocks &blocks = *m_control.TimeBlocks();
    // Every block in the collection is visited, not only those of the placed rows; Visible comes
    // from mp_LayoutTimeBlocks earlier in this frame and is false for a block outside the range or
    // ending before it starts.
    for (long p = 1; p <= blocks.mp_oEngine().m_lCount(); ++p) {
        const auto block = blocks.mp_oAt(p);
        if (!block->Visible())
            continue;
        ItemBox box{block->Left(), block->Right(), block->Top(), block->Bottom(),
                    block->StyleIndex(), {}, false, 0, {}, block->LeftTrim(), block->RightTrim()};
        mp_DrawBox(box, block->LeftTrim(), block->Top(), block->RightTrim(), block->Bottom(),
                   [&](bool &customDraw, QPainter *hdc) {
                       emit m_control.TimeBlockDraw(customDraw, p, hdc);
                   });
    }
}

void clsFramePainter::mp_DrawRowBackgrounds()
{
    clsRows &rows = *m_control.Rows();
    if (rows.mp_oEngine().m_lCount() == 0 || !m_layout)
        return;
    m_graphics.ClipRegion(m_areas.timeLineAreaLeft, m_areas.clientTop, m_areas.rightMargin,
                          m_areas.clientBottom, true);
    const OLE_COLOR back = toOleColor(m_control.mp_ResolvedColor(PropertyId::NonContainerRowBackColor));
    const OLE_COLOR grid = toOleColor(m_control.mp_ResolvedColor(PropertyId::GridLinesColor));
    const bool gridLines = m_control.HorizontalGridLinesVisible();
    for (const PlacedRow &placed : m_layout->rows) {
        const auto row = rows.mp_oAt(placed.index);
        // This step runs after the time blocks, so the fill of a non-container row covers any
        // block inside it, while container rows stay unfilled and keep their blocks showing.
        if (!row->GanttItemContainer())
            mp_FillRect(m_areas.timeLineAreaLeft, row->Top(), m_areas.rightMargin, row->Bottom(), back);
        if (gridLines)
            m_graphics.DrawLine(m_areas.timeLineAreaLeft, row->Bottom(), m_areas.rightMargin,
                                row->Bottom(), LT_NORMAL, grid, LDS_SOLID, 1, true);
    }
}

void clsFramePainter::mp_DrawOptionalVerticalGrid()
{
    m_graphics.ClipRegion(m_areas.timeLineLeft, m_areas.clientTop, m_areas.timeLineRight,
                          m_areas.clientBottom, true);
    if (!m_control.VerticalGridLinesVisible())
        return;
    const clsMath &math = m_control.mp_oMath();
    const QString interval = m_control.mp_sGridInterval();
    const long factor = m_control.mp_lGridFactor();
    const DateTime start = m_control.TimeLineStart();
    // When one interval spans fewer than 5 pixels no line is drawn at all; with an hour interval
    // at 4 pixels per hour the grid is left out.
    if (mp_lX(math.dtDateAdd(interval, factor, start)) - mp_lX(start) < MinimumGridSpacing)
        return;
    DateTime g = math.dtRoundDate(interval, factor, start);
    // Rounding may move the first line before the range start; it is drawn only if it still falls
    // on or right of the time line's left edge.
    if (mp_lX(g) >= m_areas.timeLineLeft)
        mp_PaintVerticalGridLine(g);
    // The last line drawn is the first one on or past TimeLineEnd, and anything beyond the time
    // line's right edge falls outside the clip.
    while (g < m_control.TimeLineEnd()) {
        g = math.dtDateAdd(interval, factor, g);
        mp_PaintVerticalGridLine(g);
    }
}

void clsFramePainter::mp_PaintVerticalGridLine(DateTime date)
{
    // A failing line is reported under its own source and the remaining lines are still drawn; the
    // colour is resolved again for each line.
    mp_Step("mp_PaintVerticalGridLine", [&] {
        mp_VerticalLine(mp_lX(date), m_areas.clientTop, m_control.mt_RowsBottom(),
                        toOleColor(m_control.mp_ResolvedColor(PropertyId::GridLinesColor)));
    });
}

void clsFramePainter::mp_DrawAllGanttItemObjects()
{
    const long selected = m_control.SelectedGanttItemIndex();
    // The flag records whether the selected item is among this frame's visible items; a custom
    // print leaves the window's value as it was.
    if (!m_graphics.CustomPrinting())
        m_control.mp_SetSelectionDrawn(std::any_of(
            m_visibleItems.begin(), m_visibleItems.end(),
            [selected](const auto &item) { return item->Index() == selected; }));
    // m_visibleItems is in collection order, so a later item paints over an earlier one it
    // overlaps.
    for (const auto &item : m_visibleItems) {
        const long index = item->Index();
        ItemBox box{item->Left(),       item->Right(),         item->Top(),
                    item->Bottom(),     item->StyleIndex(),    item->Caption(),
                    index == selected,  item->PictureIndex(),  item->Picture(),
                    item->LeftTrim(),   item->RightTrim()};
        mp_DrawBox(box, item->LeftTrim(), item->Top(), item->RightTrim(), item->Bottom(),
                   [&](bool &customDraw, QPainter *hdc) {
                       emit m_control.GanttItemDraw(customDraw, index, hdc);
                   });
    }
}
