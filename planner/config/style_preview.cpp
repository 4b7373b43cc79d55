/*
 * Prepares a small chart that holds one fixed sample appointment and repaints it in whatever style
 * is being edited. SetUp must run first: it adds the sample style, one row and the item on that
 * row. Show only copies the editable style properties into that sample style and redraws, doing
 * nothing when the style is missing.
 */
#include "config/style_preview.h"

#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"

namespace StylePreview {

namespace {

// One pixel a minute: the two hours of the sample and the hour before it fit a small window.
constexpr long PreviewZoomFactor = 5;
// Four hours of time line and a row with its frame: the whole bar and some room after it.
constexpr int MinimumWidth = 4 * 60 + 20;
constexpr int FrameAllowance = 8;
constexpr double OneHour = 1.0 / 24;
const QString SampleCaption = QStringLiteral("Sample");

} // namespace

void SetUp(TavoraChartCtl &preview, DateTime today)
{
    preview.InitProperties();
    preview.setErrorReports(RE_HIDE);
    preview.setShowTimeLineNotches(false);
    preview.setShowUpperStripe(false);
    preview.setShowLowerStripe(false);
    preview.setScrollBarsVisible(false);
    preview.setZoomFactor(PreviewZoomFactor);
    preview.setMinimumWidth(MinimumWidth);
    // Exactly one row high plus the frame, so only the sample row is visible.
    preview.setFixedHeight(int(preview.RowHeight()) + FrameAllowance);
    preview.Styles()->Add(SampleKey);
    const QString rowKey = NewGuidKey();
    preview.Rows()->Add(rowKey);
    // Dates count in days, so OneHour is 1/24 and the bar spans today 01:00 to 03:00.
    preview.PositionTimeLine(today);
    preview.GanttItems()->Add(SampleCaption, rowKey, today + OneHour, today + 3 * OneHour, SampleKey,
                              QStringLiteral("1"));
    // The item is looked up under SampleKey; when found, it is locked so the user can neither drag
    // nor stretch it.
    if (const auto item = preview.GanttItems()->Item(SampleKey)) {
        item->setAllowedMovement(MT_MOVEMENTDISABLED);
        item->setAllowStretchLeft(false);
        item->setAllowStretchRight(false);
    }
}

void Show(const clsStyle &style, TavoraChartCtl &preview)
{
    // Before SetUp there is no sample style, and nothing is painted.
    const auto sample = preview.Styles()->Item(SampleKey);
    if (!sample)
        return;
    sample->setAppearance(style.Appearance());
    sample->setBorderStyle(style.BorderStyle());
    sample->setBackColor(style.BackColor());
    sample->setForeColor(style.ForeColor());
    sample->setFont(style.Font());
    sample->setCaptionAlignmentHorizontal(style.CaptionAlignmentHorizontal());
    sample->setCaptionAlignmentVertical(style.CaptionAlignmentVertical());
    sample->setSelectionRectangleVisible(style.SelectionRectangleVisible());
    sample->setCaptionYMargin(style.CaptionYMargin());
    sample->setCaptionXMargin(style.CaptionXMargin());
    preview.Redraw();
}

} // namespace StylePreview
