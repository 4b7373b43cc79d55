#pragma once

#include "model/chart_types.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TavoraChartCtl;

// The appointments that touch one calendar day, one line each, with their times on that day, and
// the order the day list shows them in. The daily and weekly summaries and the headless summary
// commands share it.
class clsDayList
{
public:
    enum Column {
        ColStart,    // time of day of the start when it lies on the day, else 00:00
        ColEnd,      // time of day of the end when it lies on the day, else 00:00
        ColResource, // caption of the appointment's row; empty when the row key names no row
        ColCaption,
        ColText,
        ColTasks,    // the "$TASKTX" add-on value of the appointment's Tag
        ColKey,      // hidden: the appointment's key
        ColRowKey,   // hidden: the appointment's row key
        ColumnCount
    };
    static constexpr int ShownColumnCount = ColKey;

    struct Line {
        DateTime start = 0; // fractions of a day; 0 stands for "not on this day"
        DateTime end = 0;
        std::array<QString, ColumnCount> texts; // columns 2 to 7; 0 and 1 stay empty

        [[nodiscard]] const QString &key() const { return texts[ColKey]; }
        [[nodiscard]] const QString &rowKey() const { return texts[ColRowKey]; }
    };

    // The headings of the shown columns, "Start" to "Tasks".
    [[nodiscard]] static const QStringList &Headings();
    // The column of a heading, letter case ignored; -1 when no shown column has it.
    [[nodiscard]] static int ColumnOfHeading(const QString &heading);

    // The whole day a date lies on (days since 30 December 1899).
    [[nodiscard]] static std::int64_t DayOf(DateTime date);
    // Whether an appointment touches the day: it starts on it, ends on it after midnight, or
    // spans it. One that ends exactly at midnight of the day it does not begin on stays out.
    [[nodiscard]] static bool Belongs(DateTime startDate, DateTime endDate, std::int64_t day);
    // "---" for 00:00, else the time as "hh:nn".
    [[nodiscard]] static QString TimeText(DateTime timeOfDay);
    // What a cell shows.
    [[nodiscard]] static QString CellText(const Line &line, int column);
    // The texts of the shown columns of a line.
    [[nodiscard]] static QStringList ShownTexts(const Line &line);

    // Rebuilds the list from the chart's Gantt items in index order and sorts it by "Start"
    // without toggling: a list already sorted by "Start" keeps its direction.
    void Rebuild(TavoraChartCtl &chart, std::int64_t day);

    // Sorts by a column. The first sort, and any sort by another column, is ascending; a toggle
    // on the column already in use flips the direction, a sort without toggle keeps it.
    void Sort(int column, bool toggle);

    [[nodiscard]] std::int64_t Day() const { return m_day; }
    [[nodiscard]] const std::vector<Line> &Lines() const { return m_lines; }
    [[nodiscard]] bool Contains(const QString &key) const;
    [[nodiscard]] int SortColumn() const { return m_sortColumn; }
    [[nodiscard]] bool SortDescending() const { return m_descending; }
    [[nodiscard]] bool WasSorted() const { return m_sorted; }

private:
    void fill(TavoraChartCtl &chart);

    std::int64_t m_day = 0;
    std::vector<Line> m_lines;
    int m_sortColumn = ColStart;
    bool m_descending = false;
    bool m_sorted = false;
};
