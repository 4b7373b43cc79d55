/*
 * Builds the day list: each Gantt item of a chart that touches one whole day becomes a Line with
 * its times on that day, its row caption, caption, text, tasks value and keys. Days come from
 * floor division of serial seconds, so dates before the day-number origin still fall on the right
 * day. Rebuild sets the day, refills the lines in item order and sorts by Start. The sort column
 * and direction live in members that each later Sort reads, and stable sorts keep equal lines in
 * their earlier order.
 */
#include "summaries/day_list.h"

#include "common/chart_lookup.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QCollator>

#include <algorithm>
#include <functional>

namespace {

const QString TasksEntry = QStringLiteral("$TASKTX");

// Rounds towards minus infinity where C++ division truncates towards zero: floorDiv(-1,
// SecondsPerDay) is -1, not 0, and floorDiv(7, 2) is 3.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The time of day of a date as a fraction, from whole seconds so that a date a hair before
// midnight counts as the midnight it is shown as.
DateTime timeOfDay(DateTime date)
{
    const std::int64_t seconds = toSerialSeconds(date);
    // The remainder lies between 0 and SecondsPerDay - 1, so the result is at least 0 and below 1;
    // a date half a day's seconds past midnight gives 0.5.
    return DateTime(seconds - floorDiv(seconds, SecondsPerDay) * SecondsPerDay) / SecondsPerDay;
}

using LineOrder = std::function<bool(const clsDayList::Line &, const clsDayList::Line &)>;

LineOrder ascendingOrder(int column)
{
    using Line = clsDayList::Line;
    if (column == clsDayList::ColStart) {
        return [](const Line &a, const Line &b) {
            // Equal starts fall back on the end, so lines that began on an earlier day (start 0)
            // are ordered by their end time.
            return a.start != b.start ? a.start < b.start : a.end < b.end;
        };
    }
    if (column == clsDayList::ColEnd)
        return [](const Line &a, const Line &b) { return a.end < b.end; };
    // Text columns follow the user's language, letter case ignored.
    auto collator = std::make_shared<QCollator>();
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    return [collator, column](const Line &a, const Line &b) {
        return collator->compare(a.texts[column], b.texts[column]) < 0;
    };
}

} // namespace

const QStringList &clsDayList::Headings()
{
    static const QStringList headings{QStringLiteral("Start"), QStringLiteral("End"),
                                      QStringLiteral("Resource"), QStringLiteral("Caption"),
                                      QStringLiteral("Text"), QStringLiteral("Tasks")};
    return headings;
}

int clsDayList::ColumnOfHeading(const QString &heading)
{
    const QStringList &headings = Headings();
    for (int column = 0; column < headings.size(); ++column) {
        if (headings[column].compare(heading, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

std::int64_t clsDayList::DayOf(DateTime date)
{
    return floorDiv(toSerialSeconds(date), SecondsPerDay);
}

bool clsDayList::Belongs(DateTime startDate, DateTime endDate, std::int64_t day)
{
    const std::int64_t startDay = DayOf(startDate);
    const std::int64_t endDay = DayOf(endDate);
    // Example: an appointment from day 10 at 09:00 to day 12 at 00:00 belongs to days 10 and 11
    // but not to day 12, since its end's time of day there is 0.
    if (startDay == day)
        return true;
    if (startDay < day && day < endDay)
        return true;
    // Ending at midnight on the day means ending with the day before.
    return endDay == day && timeOfDay(endDate) > 0;
}

QString clsDayList::TimeText(DateTime time)
{
    // A line keeps 0 when its start or end lies on another day, and a time of exactly midnight
    // gives 0 as well, so all three read "---".
    if (time == 0)
        return QStringLiteral("---");
    return FormatDate(time, QStringLiteral("hh:nn"));
}

QString clsDayList::CellText(const Line &line, int column)
{
    switch (column) {
    case ColStart:
        return TimeText(line.start);
    case ColEnd:
        return TimeText(line.end);
    default:
        // At() throws std::out_of_range for a column below 0 or from ColumnCount on.
        return line.texts.at(std::size_t(column));
    }
}

QStringList clsDayList::ShownTexts(const Line &line)
{
    QStringList texts;
    for (int column = 0; column < ShownColumnCount; ++column)
        texts << CellText(line, column);
    return texts;
}

void clsDayList::Rebuild(TavoraChartCtl &chart, std::int64_t day)
{
    // The day must be set before fill, which filters on m_day.
    m_day = day;
    m_lines.clear();
    fill(chart);
    // Without a toggle, a descending Start order the user chose stays; a list sorted by another
    // column goes back to ascending Start.
    Sort(ColStart, false);
}

void clsDayList::fill(TavoraChartCtl &chart)
{
    clsGanttItems &items = *chart.GanttItems();
    const clsRows &rows = *chart.Rows();
    const long count = items.Count();
    m_lines.reserve(std::size_t(count));
    // Consecutive appointments mostly sit on one row, so the row found last is tried first.
    std::shared_ptr<clsRow> row;
    // Items are walked from position 1 to Count, the range mp_oAt is called with here.
    for (long position = 1; position <= count; ++position) {
        const clsGanttItem &item = *items.mp_oAt(position);
        if (!Belongs(item.StartDate(), item.EndDate(), m_day))
            continue;
        Line line;
        // A start on an earlier day leaves start at 0, as an end on a later day leaves end at 0
        // below.
        if (DayOf(item.StartDate()) == m_day)
            line.start = timeOfDay(item.StartDate());
        if (DayOf(item.EndDate()) == m_day)
            line.end = timeOfDay(item.EndDate());
        // A failed lookup leaves row null, so the next item looks its row up again and this line's
        // resource stays empty.
        if (!row || row->Key().compare(item.RowKey(), Qt::CaseInsensitive) != 0)
            row = FindByKey(rows, item.RowKey());
        if (row)
            line.texts[ColResource] = row->Caption();
        line.texts[ColCaption] = item.Caption();
        line.texts[ColText] = item.Text();
        line.texts[ColTasks] = clsAddOnData(item.Tag()).Value(TasksEntry);
        line.texts[ColKey] = item.Key();
        line.texts[ColRowKey] = item.RowKey();
        m_lines.push_back(std::move(line));
    }
}

void clsDayList::Sort(int column, bool toggle)
{
    if (!m_sorted || column != m_sortColumn) {
        m_sortColumn = column;
        m_descending = false;
        m_sorted = true;
    } else if (toggle) {
        m_descending = !m_descending;
    }
    const LineOrder ascending = ascendingOrder(column);
    // Descending swaps the arguments of the ascending order, so lines that compare equal keep
    // their relative order in both directions.
    if (m_descending) {
        std::stable_sort(m_lines.begin(), m_lines.end(),
                         [&](const Line &a, const Line &b) { return ascending(b, a); });
    } else {
        std::stable_sort(m_lines.begin(), m_lines.end(), ascending);
    }
}

bool clsDayList::Contains(const QString &key) const
{
    // Keys compare exactly, letter case included.
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const Line &line) { return line.key() == key; });
}
