/*
 * Builds the fixed demonstration chart. sample::build resets the properties and adds a picture
 * drawn in code, nine named styles, twelve resource rows under two heading columns, twenty-two
 * bookings and one holiday block. It then sets the zoom, core-time marking, grid lines, a
 * time-line marker and a selected item. All dates are offsets from startDate. Rows and items name
 * their styles by key, and items name their rows by key, so styles are added first, then rows,
 * then items.
 */
#include "korvane-chart/sample_chart.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/image_list.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/time_blocks.h"
#include "render/frame_types.h"
#include "timescale/date_time.h"

#include <QPainter>

#include <array>
#include <functional>

namespace {

// DateTime counts in days, so one hour is 1/24 of a day and 8 hours is 0.333.
constexpr double Hour = 1.0 / 24.0;

struct Resource {
    const char *key;
    const char *name;
    const char *kind;
};

// A booking's `resource` is the position in this array, so 0 means R01 and 11 means R12.
constexpr std::array<Resource, 12> resources{{
    {"R01", "Anna Berger", "Mechanic"},  {"R02", "Jonas Keller", "Mechanic"},
    {"R03", "Mira Vogt", "Electrician"}, {"R04", "Tom Hansen", "Apprentice"},
    {"R05", "Bay 1", "Lift"},            {"R06", "Bay 2", "Lift"},
    {"R07", "Bay 3", "Alignment"},       {"R08", "Paint booth", "Booth"},
    {"R09", "Van KX-12", "Vehicle"},     {"R10", "Van KX-14", "Vehicle"},
    {"R11", "Tyre machine", "Machine"},  {"R12", "Front desk", "Office"},
}};

// An item: resource, start day and hour, length in hours, caption, style.
struct Booking {
    int resource;
    // `day` counts whole days from startDate, and `hour` is the hour within that day.
    double day;
    double hour;
    double hours;
    const char *caption;
    const char *style;
};

// For example, {0, 2, 7, 30, ...} books R01 from 07:00 on day 2 for 30 hours, ending at 13:00 on
// day 3.
constexpr std::array<Booking, 22> bookings{{
    {0, 0, 8, 4, "Service A", "Raised"},      {0, 0, 13, 5, "Brakes", "Gradient"},
    {0, 2, 7, 30, "Engine rebuild", "Shapes"}, {1, 0, 9, 3, "Inspection", "Flat"},
    {1, 1, 8, 9, "Clutch", "Hatch"},           {1, 3, 10, 6, "Oil change", "Raised"},
    {2, 0, 7, 10, "Wiring", "Gradient"},       {2, 2, 12, 20, "Diagnostics", "Picture"},
    {3, 1, 7, 12, "Training", "Hatch"},        {3, 4, 8, 8, "Tyres", "Flat"},
    {4, 0, 8, 28, "Truck service", "Shapes"},  {4, 3, 8, 6, "MOT", "Raised"},
    {5, 1, 9, 7, "Exhaust", "Gradient"},       {5, 4, 13, 6, "Alignment", "Flat"},
    {6, 0, 12, 6, "Geometry", "Picture"},      {6, 2, 8, 10, "Suspension", "Hatch"},
    {7, 1, 7, 36, "Respray", "Gradient"},      {8, 0, 6, 14, "Delivery", "Flat"},
    {9, 2, 6, 12, "Pickup", "Raised"},         {10, 3, 7, 5, "Winter tyres", "Hatch"},
    {11, 0, 8, 9, "Reception", "Picture"},     {11, 4, 8, 9, "Reception", "Picture"},
}};

// A wrench-like glyph drawn in code, so the sample needs no picture file.
QImage toolPicture()
{
    // The image has no alpha channel, so the white fill stays as the background around the glyph.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(QColor(0x30, 0x30, 0x80), 3));
    p.drawLine(3, 12, 11, 4);
    p.setBrush(QColor(0x30, 0x30, 0x80));
    p.drawEllipse(QPoint(12, 4), 3, 3);
    return image;
}

void addStyle(TavoraChartCtl &chart, const QString &key, const std::function<void(clsStyle &)> &fill)
{
    // The style is added, then found again by its key so that `fill` works on the stored style.
    chart.Styles()->Add(key);
    fill(*chart.Styles()->Item(key));
}

void addStyles(TavoraChartCtl &chart, clsImageList *pictures)
{
    addStyle(chart, QStringLiteral("Raised"), [](clsStyle &s) {
        s.setBackColor(0x9FD4F5);
        s.setForeColor(0x202020);
    });
    addStyle(chart, QStringLiteral("Flat"), [](clsStyle &s) {
        s.setAppearance(SA_FLAT);
        s.setBackColor(0x7FC97F);
        s.setBorderStyle(SBR_SINGLE);
        s.setBorderColor(0x2E6B2E);
        s.setPlacement(PLC_OFFSETPLACEMENT);
        s.setOffsetTop(6);
        s.setOffsetBottom(26);
    });
    addStyle(chart, QStringLiteral("Gradient"), [](clsStyle &s) {
        s.setAppearance(SA_FLAT);
        s.setBackgroundPattern(FP_GRADIENT);
        s.setStartGradientColor(0xF0D0A0);
        s.setEndGradientColor(0x905020);
        s.setForeColor(0xFFFFFF);
        s.setBorderStyle(SBR_SINGLE);
        s.setBorderColor(0x603010);
    });
    addStyle(chart, QStringLiteral("Hatch"), [](clsStyle &s) {
        s.setAppearance(SA_FLAT);
        s.setBackgroundPattern(FP_DIAGONALCROSS);
        s.setBackColor(0x4040C0);
        s.setHatchFactor(6);
        s.setBorderStyle(SBR_SINGLE);
        s.setBorderColor(0x4040C0);
        s.setCaptionAlignmentHorizontal(HAL_LEFT);
        s.setCaptionXMargin(4);
    });
    addStyle(chart, QStringLiteral("Shapes"), [](clsStyle &s) {
        s.setAppearance(SA_FLAT);
        s.setBackColor(0xC0C0C0);
        s.setPlacement(PLC_OFFSETPLACEMENT);
        s.setOffsetTop(10);
        s.setOffsetBottom(18);
        s.setStartShapeIndex(FT_TRIANGLERIGHT);
        s.setStartFillColor(0x008000);
        s.setStartBorderColor(0x004000);
        s.setEndShapeIndex(FT_DIAMOND);
        s.setEndFillColor(0x0000C0);
        s.setEndBorderColor(0x000060);
        s.setDrawCaptionInVisibleArea(true);
    });
    // The Picture style keeps the image-list pointer, so the list must exist before addStyles
    // runs, as build ensures.
    addStyle(chart, QStringLiteral("Picture"), [pictures](clsStyle &s) {
        s.setAppearance(SA_SUNKEN);
        s.setBackColor(0xE0F0FF);
        s.setImageList(pictures);
        // Masked copies rely on raster operations that a PDF device does not have.
        s.setUseMask(false);
        s.setPictureAlignmentHorizontal(HAL_LEFT);
        s.setCaptionAlignmentHorizontal(HAL_RIGHT);
        s.setCaptionXMargin(4);
    });
    addStyle(chart, QStringLiteral("Heading"), [](clsStyle &s) {
        s.setAppearance(SA_RAISED);
        s.setBackColor(0xD8D0C8);
        s.setCaptionAlignmentHorizontal(HAL_LEFT);
        s.setCaptionXMargin(6);
    });
    addStyle(chart, QStringLiteral("Cell"), [](clsStyle &s) {
        s.setAppearance(SA_CELL);
        s.setBackColor(0xFAF6F2);
        s.setBorderColor(0xC8C0B8);
        s.setCaptionAlignmentHorizontal(HAL_LEFT);
        s.setCaptionXMargin(6);
    });
    addStyle(chart, QStringLiteral("Holiday"), [](clsStyle &s) {
        s.setAppearance(SA_FLAT);
        s.setBackgroundPattern(FP_UPWARDDIAGONAL);
        s.setBackColor(0xB0B0E8);
        s.setHatchFactor(8);
    });
}

void addRows(TavoraChartCtl &chart)
{
    // The two heading columns, 130 and 90 pixels wide, add up to the 220 that build gives
    // setFixedColumnWidth. Both use the Heading style, which must already exist.
    chart.RowHeadings()->Add(QStringLiteral("Resource"), 130, QStringLiteral("Heading"));
    chart.RowHeadings()->Add(QStringLiteral("Type"), 90, QStringLiteral("Heading"));
    for (const Resource &r : resources) {
        const QString key = QString::fromLatin1(r.key);
        chart.Rows()->Add(key);
        const auto row = chart.Rows()->Item(key);
        row->setHeight(34);
        // RowValue(1) and RowValue(2) follow the order in which the two headings were added.
        row->RowValue(1)->setCaption(QString::fromUtf8(r.name));
        row->RowValue(2)->setCaption(QString::fromUtf8(r.kind));
        row->RowValue(1)->setStyleIndex(QStringLiteral("Cell"));
        row->RowValue(2)->setStyleIndex(QStringLiteral("Cell"));
    }
    // The office does not take workshop items: it shows in the non-container colour.
    chart.Rows()->Item(QStringLiteral("R12"))->setGanttItemContainer(false);
}

void addItems(TavoraChartCtl &chart)
{
    const DateTime start = sample::startDate();
    for (const Booking &b : bookings) {
        // A booking on day 0 at hour 8 starts at startDate + 0.333.
        const DateTime from = start + b.day + b.hour * Hour;
        chart.GanttItems()->Add(QString::fromUtf8(b.caption), QString::fromLatin1(resources[std::size_t(b.resource)].key),
                                from, from + b.hours * Hour, {}, QString::fromLatin1(b.style));
    }
    // The count is taken after every booking has been added, and items are counted from 1.
    const long pictured = chart.GanttItems()->Count();
    for (long p = 1; p <= pictured; ++p) {
        const auto item = chart.GanttItems()->mp_oAt(p);
        // Only items with the Picture style get picture index 1, in the list that this style
        // carries.
        if (item->StyleIndex() == QStringLiteral("Picture"))
            item->setPictureIndex(1);
    }
    // A holiday across every resource on the Friday.
    chart.TimeBlocks()->Add(start + 4 + 12 * Hour, start + 5, {}, QStringLiteral("Holiday"));
}

} // namespace

namespace sample {

DateTime startDate()
{
    // Midnight of a fixed day; every sample date is an offset from it.
    return joinDateTime(dayNumberFromCivil(2026, 3, 2), 0, 0, 0);
}

void build(TavoraChartCtl &chart)
{
    chart.InitProperties();
    // The suppressor lives until build returns, so it covers every change below.
    PaintSuppressor suppress(&chart);
    // The image list is created before the styles, because the Picture style takes its pointer.
    auto *pictures = new clsImageList(&chart);
    pictures->Add(toolPicture());
    addStyles(chart, pictures);
    addRows(chart);
    addItems(chart);
    chart.setFixedColumnWidth(220);
    chart.setZoomFactor(DefaultZoom);
    chart.setMarkCoretimes(true);
    chart.setVerticalGridLinesVisible(true);
    chart.setTimeLineMarkerType(TLMT_USER);
    chart.setTimeLineMarkerLength(TLMA_BOTH);
    // The marker is set at day 2, 15:30, which is 2 days plus 15.5 hours from the start.
    chart.setTimeLineMarkerDate(startDate() + 2 + 15.5 * Hour);
    // The time line is positioned at the start of day 0, so the first bookings are in view.
    chart.PositionTimeLine(startDate());
    chart.setSelectedGanttItemIndex(4);
}

} // namespace sample
