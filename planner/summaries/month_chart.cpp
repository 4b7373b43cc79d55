/*
 * Builds and fills the chart of the monthly summary. SetUpMonthChart runs once on a new chart: it
 * applies the fixed settings, adds two flat row styles, copies the main chart's keyed styles and
 * creates all 31 day rows. FillMonthChart can then run for any month. It finds those rows by
 * MonthRowKey, rewrites their date captions and replaces every Gantt item, so it depends on setup
 * having run first.
 */
#include "summaries/month_chart.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "timescale/date_format.h"

#include <QFont>

namespace {

// Every month gets this many rows, so setup does not depend on a month, and FillMonthChart blanks
// the rows past the month's end.
constexpr int MaxDays = 31;
constexpr long MonthZoom = 6;
constexpr long HeadingWidth = 100;
constexpr int EntryFontSize = 6;
constexpr int ChartFontSize = 7;
constexpr int Saturday = 5;
constexpr OLE_COLOR White = 0xFFFFFF;

const QString RowHeaderStyle = QStringLiteral("~RowHeaderStyle");
const QString RowStyle = QStringLiteral("~RowStyle");

QFont smallFont()
{
    QFont small(QStringLiteral("Sans Serif"));
    small.setPointSize(ChartFontSize);
    return small;
}

void setFixedSettings(TavoraChartCtl &chart)
{
    chart.setAllowFixedColumnSize(false);
    chart.setAllowRowHeadingSize(false);
    chart.setAllowAdd(false);
    chart.setAllowEdit(false);
    chart.setAllowRowSize(false);
    chart.setAllowRowSwap(false);
    chart.setAllowRowHeadingSwap(false);
    chart.setAllowTimeLineScroll(false);
    chart.setDetectConflicts(false);
    chart.setScrollBarsVisible(false);
    chart.setShowUpperStripe(false);
    chart.setShowLowerStripe(false);
    chart.setErrorReports(RE_RAISEEVENT);
    chart.setTimeFormat(QStringLiteral("hh:nn "));
    chart.setBorderStyle(TLB_NONE);
    const QFont small = smallFont();
    chart.setFont(small);
    chart.setUpperStripeFont(small);
    chart.setLowerStripeFont(small);
    chart.setNotchFont(small);
    chart.setHorizontalScrollBarMax(1000);
    chart.setHorizontalScrollBarLargeChange(30);
    chart.setZoomFactor(MonthZoom);
    chart.mp_SetNotchIntervalRaw(QStringLiteral("h"));
    chart.mp_SetNotchFactorRaw(1);
}

// Both row styles start white, flat, borderless and without a selection rectangle; Item(key)
// fetches the style just added.
void addFlatStyle(TavoraChartCtl &chart, const QString &key)
{
    chart.Styles()->Add(key);
    const auto style = chart.Styles()->Item(key);
    // The day captions fit the heading's width in the chart's small face.
    style->setFont(smallFont());
    style->setAppearance(SA_FLAT);
    style->setBackColor(White);
    style->setBorderStyle(SBR_NONE);
    style->setSelectionRectangleVisible(false);
}

// Walks the main chart's styles by 1-based position. It skips unkeyed styles and any key the chart
// already has, so the two row styles are never overwritten and a repeated key keeps its first
// copy.
void copyKeyedStyles(TavoraChartCtl &chart, TavoraChartCtl &mainChart)
{
    clsStyles &source = *mainChart.Styles();
    for (long position = 1; position <= source.Count(); ++position) {
        const auto original = source.mp_oAt(position);
        if (original->Key().isEmpty() || FindStyle(*chart.Styles(), original->Key()))
            continue;
        chart.Styles()->Add(original->Key());
        const auto copy = chart.Styles()->Item(original->Key());
        copy->setBackColor(original->BackColor());
        copy->setForeColor(original->ForeColor());
        QFont font = original->Font();
        // The copy keeps the original's face and colours but is shrunk to fit the small day rows.
        font.setPointSize(EntryFontSize);
        copy->setFont(font);
        copy->setCaptionAlignmentVertical(VAL_CENTER);
        copy->setCaptionAlignmentHorizontal(HAL_LEFT);
        copy->setAppearance(SA_FLAT);
        copy->setSelectionRectangleVisible(false);
    }
}

void addDayRows(TavoraChartCtl &chart, long rowHeight)
{
    chart.RowHeadings()->Add(QStringLiteral("Date"), HeadingWidth, RowHeaderStyle);
    for (int day = 1; day <= MaxDays; ++day) {
        // Each row's first value sits under the single "Date" heading; its "01"–"31" caption is a
        // placeholder that FillMonthChart overwrites.
        chart.Rows()->Add(MonthRowKey(day), QString(), false, true, QStringLiteral("0"));
        const auto row = chart.Rows()->Item(MonthRowKey(day));
        row->setHeight(rowHeight);
        const auto value = row->RowValue(1);
        value->setStyleIndex(RowStyle);
        value->setCaption(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    }
}

void setSaturdayCoreTimes(TavoraChartCtl &chart)
{
    clsCoretimes &core = *chart.Coretimes();
    // Times are fractions of a day: 6/24 is 06:00, 12/24 is 12:00 and 18/24 is 18:00, set on the
    // intervals indexed 0 and 1.
    core.setStartTime(Saturday, 0, 6 / 24.0);
    core.setStopTime(Saturday, 0, 12 / 24.0);
    core.setStartTime(Saturday, 1, 18 / 24.0);
    chart.setMarkCoretimes(true);
}

} // namespace

QString MonthRowKey(int day)
{
    // Zero-padded to two digits, so day 7 gives "~r07"; setup and fill must both build keys here
    // to meet on the same rows.
    return QStringLiteral("~r%1").arg(day, 2, 10, QLatin1Char('0'));
}

void SetUpMonthChart(TavoraChartCtl &chart, TavoraChartCtl &mainChart, long rowHeight)
{
    chart.InitProperties();
    setFixedSettings(chart);
    // Lives until return, so it covers the style, row and core-time steps but not InitProperties
    // or the fixed settings.
    const PaintSuppressor quiet(&chart);
    addFlatStyle(chart, RowHeaderStyle);
    addFlatStyle(chart, RowStyle);
    chart.Styles()->Item(RowStyle)->setCaptionAlignmentHorizontal(HAL_LEFT);
    copyKeyedStyles(chart, mainChart);
    addDayRows(chart, rowHeight);
    setSaturdayCoreTimes(chart);
}

void FillMonthChart(TavoraChartCtl &chart, DateTime month, const std::vector<MonthEntry> &entries)
{
    chart.setAutomaticRedraw(false);
    const DateTime first = FirstOfMonth(month);
    const int days = DaysOfMonth(month);
    for (int day = 1; day <= MaxDays; ++day) {
        // first + day - 1 turns a day of the month into its date; for a 30-day month only row 31
        // gets an empty caption.
        const QString caption = day <= days
            ? FormatDate(first + day - 1, QStringLiteral("DDDDD DDD"))
            : QString();
        chart.Rows()->Item(MonthRowKey(day))->RowValue(1)->setCaption(caption);
    }
    clsGanttItems &items = *chart.GanttItems();
    items.Clear();
    for (const MonthEntry &entry : entries) {
        // An unknown style index yields no style, and the item then takes the key "0".
        const auto style = FindStyle(*chart.Styles(), entry.styleIndex);
        items.Add(entry.caption, MonthRowKey(entry.day), entry.start, entry.end, QString(),
                  style ? style->Key() : QStringLiteral("0"));
        // The item at the last position is treated as the one just added, which gets the link and
        // text.
        const auto item = items.mp_oAt(items.Count());
        item->setSeriesID(entry.itemKey);
        item->setText(entry.text);
    }
    chart.setAutomaticRedraw(true);
    chart.Redraw();
}
