/*
 * Builds a generated timetable into a chart control. addFrame first adds the row headings, styles,
 * a layer, the rows, a closed time block and one task; the loop then places items on randomly
 * drawn rows. Every draw comes from one generator seeded with `size.seed`, so equal sizes and seed
 * give equal charts. Times are counted in days, so an hour is a fraction of a day.
 */
#include "korvane-chart/sample_timetable.h"

#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/stored_values.h"

#include <QRandomGenerator>

#include <vector>

namespace {

constexpr double Hour = 1.0 / 24.0;
constexpr double Day = 1.0;

struct SampleStyle {
    const char *key;
    OLE_COLOR back;
    OLE_COLOR fore;
};

constexpr SampleStyle Styles[] = {
    {"Service", 0x00C0FFC0, 0x00000000},
    {"Repair", 0x00C0C0FF, 0x00000000},
    {"Inspection", 0x00FFE0C0, 0x00000000},
    {"Blocked", 0x00808080, 0x00FFFFFF},
};

// Keys are zero-padded to five digits, so row 7 becomes "R00007". Rows and items both use this
// helper, so their keys match.
QString rowKey(long row)
{
    return QStringLiteral("R%1").arg(row, 5, 10, QLatin1Char('0'));
}

void addFrame(TavoraChartCtl &control, long rows)
{
    control.RowHeadings()->Add(QStringLiteral("Resource"), 125);
    control.RowHeadings()->Add(QStringLiteral("Kind"), 80);
    for (const SampleStyle &s : Styles) {
        control.Styles()->Add(QString::fromLatin1(s.key));
        const auto style = control.Styles()->Item(QString::fromLatin1(s.key));
        style->setBackColor(s.back);
        style->setForeColor(s.fore);
    }
    control.Layers()->Add(QStringLiteral("Planned"));
    for (long r = 1; r <= rows; ++r)
        control.Rows()->Add(rowKey(r), QStringLiteral("Bay %1").arg(r));
    const DateTime start = StoredValue::fromCalendar(2024, 3, 1, 0, 0, 0);
    control.TimeBlocks()->Add(start + 28 * Day, start + 29 * Day, QStringLiteral("Closed"));
    const auto task = control.Tasks()->AddNew();
    task->setText(QStringLiteral("Oil change"));
    task->setDuration(45);
}

} // namespace

void fillSampleTimetable(TavoraChartCtl &control, const SampleSize &size)
{
    // Painting and per-item repaints are held back while thousands of items go in.
    const bool automaticRedraw = control.AutomaticRedraw();
    control.setAutomaticRedraw(false);
    addFrame(control, size.rows);

    QRandomGenerator random(size.seed);
    const DateTime start = StoredValue::fromCalendar(2024, 3, 1, 7, 0, 0);
    // Each row fills its own days from the start on: an item begins after the previous one ends.
    std::vector<DateTime> nextFree(static_cast<std::size_t>(size.rows), start);
    const long styleCount = static_cast<long>(std::size(Styles));
    for (long i = 0; i < size.items && size.rows > 0; ++i) {
        // Draws an index from 0 to rows - 1. The key below adds one so it matches the keys made in
        // addFrame, which start at 1.
        const long row = static_cast<long>(random.bounded(static_cast<quint32>(size.rows)));
        DateTime &free = nextFree[static_cast<std::size_t>(row)];
        // bounded excludes its upper limit. This gives a gap of 0 to 4 hours after the row's
        // previous item, then a length of 1 to 8 hours. On a row still at 07:00, the first item
        // starts by 11:00.
        const DateTime begin = free + random.bounded(0, 5) * Hour;
        const DateTime end = begin + random.bounded(1, 9) * Hour;
        free = end;
        // Styles cycle by item number, so item 5 (i = 4) takes the first style again.
        control.GanttItems()->Add(QStringLiteral("Job %1").arg(i + 1), rowKey(row + 1), begin, end, QString(),
                                  QString::fromLatin1(Styles[i % styleCount].key));
    }
    control.setAutomaticRedraw(automaticRedraw);
}
