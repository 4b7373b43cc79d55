/*
 * Builds a sample chart for the persistence tests and turns charts and timetable files into text
 * that can be compared. fillSmallChart fills a control through its public collections. rowLines
 * reduces a chart to sorted lines, and dumpTables reduces a file to lines in id order, so that
 * expectSameTables can compare two saves line by line. objectStatements filters a recorded
 * statement list down to the object-table statements. dumpTables runs the sqlite3 shell from
 * test_files and takes its table list from TimetableSchema, so every object table the schema
 * counts is dumped.
 */
#include "helpers/sample_chart.h"

#include "control/tavora_chart_ctl.h"
#include "helpers/test_files.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/stored_values.h"
#include "persist/timetable_schema.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvane::test {

DateTime march2024(int day, int hour, int minute)
{
    // Seconds are fixed at zero; for example, march2024(4, 9, 30) is 4 March 2024 at 09:30.
    return StoredValue::fromCalendar(2024, 3, day, hour, minute, 0);
}

void fillSmallChart(TavoraChartCtl &control)
{
    control.setRowHeight(33);
    control.setDefaultItemStyle(QStringLiteral("Service"));
    control.RowHeadings()->Add(QStringLiteral("Resource"), 110);
    control.RowHeadings()->Add(QStringLiteral("Kind"), 70);

    control.Styles()->Add(QStringLiteral("Service"));
    const auto service = control.Styles()->Item(QStringLiteral("Service"));
    service->setBackColor(0x00C0FFC0);
    service->setForeColor(0x00102030);
    service->setTag(QStringLiteral("green"));
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(8.25);
    font.setItalic(true);
    service->setFont(font);
    service->setCaptionFlags(DT_CENTER | DT_SINGLELINE);
    control.Styles()->Add(QStringLiteral("Repair"));
    const auto repair = control.Styles()->Item(QStringLiteral("Repair"));
    repair->setBackColor(0x8000000F);
    repair->setFixed(true);
    repair->setHatchFactor(3);

    control.Layers()->Add(QStringLiteral("Planned"), false);
    control.Rows()->Add(QStringLiteral("BAY1"), QStringLiteral("Bay 1"));
    // BAY2 alone passes the style "Repair" through Add's extra arguments, so its rowLines entry
    // has a StyleIndex that the other rows leave unset.
    control.Rows()->Add(QStringLiteral("BAY2"), QStringLiteral("Bay 2"), true, false, QStringLiteral("Repair"));
    control.Rows()->Add(QStringLiteral("BAY3"), QStringLiteral("Bay 3"));
    control.Rows()->Item(QStringLiteral("BAY3"))->setTag(QStringLiteral("\u00FFNote\u00FEback door"));

    // Each entry is one Gantt item on a whole-hour span of the given March day; for example, {I2}
    // runs on 4 March from 10:00 to 15:00. {I3} names the style "0" instead of a style name.
    struct Item {
        const char *caption, *row, *key, *style;
        int day, fromHour, toHour;
    } items[] = {
        {"Oil change", "BAY1", "{I1}", "Service", 4, 8, 9},
        {"Brakes", "BAY1", "{I2}", "Repair", 4, 10, 15},
        {"Tyres", "BAY2", "{I3}", "0", 5, 7, 8},
        {"Inspection", "BAY3", "{I4}", "Service", 6, 9, 12},
        {"Paint", "BAY3", "{I5}", "Repair", 7, 13, 18},
    };
    for (const Item &item : items)
        control.GanttItems()->Add(QString::fromUtf8(item.caption), QString::fromLatin1(item.row),
                                  march2024(item.day, item.fromHour), march2024(item.day, item.toHour),
                                  QString::fromLatin1(item.key), QString::fromLatin1(item.style));
    const auto first = control.GanttItems()->Item(QStringLiteral("{I1}"));
    first->setText(QStringLiteral("Customer waits; it's 'urgent'"));
    first->setSeriesID(QStringLiteral("S-1"));
    first->setLayerIndex(QStringLiteral("Planned"));
    first->setAllowStretchLeft(false);
    first->setAllowedMovement(MT_RESTRICTEDTOROW);

    control.TimeBlocks()->Add(march2024(8), march2024(9), QStringLiteral("Holiday"), QStringLiteral("Repair"));
    const auto oil = control.Tasks()->AddNew();
    oil->setText(QStringLiteral("Oil change"));
    oil->setDuration(45);
    control.Tasks()->AddNew()->setText(QStringLiteral("Wash"));
    // Core times are given as fractions of a day: 8.0 / 24 is 08:00 and 12.5 / 24 is 12:30, both
    // set for the arguments 5 and 0.
    control.Coretimes()->setStartTime(5, 0, 8.0 / 24);
    control.Coretimes()->setStopTime(5, 0, 12.5 / 24);
}

QStringList rowLines(TavoraChartCtl &control)
{
    QStringList lines;
    // Rows are walked by 1-based position, from 1 to Count inclusive.
    for (long p = 1; p <= control.Rows()->Count(); ++p) {
        const auto row = control.Rows()->mp_oAt(p);
        lines << QStringList{row->Key(), row->Caption(), row->Tag(), row->StyleIndex(),
                             QString::number(row->Height())}
                     .join(QLatin1Char('|'));
    }
    // Sorting drops the row order, so charts with the same rows match in any order.
    lines.sort();
    return lines;
}

QStringList dumpTables(const QString &path)
{
    // In quote mode the shell prints values as SQL literals, so text, numbers, NULL and blobs stay
    // distinct when compared.
    QString script = QStringLiteral(".mode quote\n");
    QStringList tables{QStringLiteral("Control"), QStringLiteral("CoreTimes")};
    for (int t = 0; t < TimetableSchema::ObjectTableCount; ++t)
        tables << TimetableSchema::statements(TimetableSchema::ObjectTable(t)).name;
    for (const QString &table : tables)
        script += QStringLiteral("SELECT '%1'; SELECT * FROM [%1] ORDER BY [ID];\n").arg(table);
    return sqliteShell(path, script).split(QLatin1Char('\n'));
}

void expectSameTables(const QString &path, const QString &expected)
{
    const QStringList actual = dumpTables(path);
    const QStringList wanted = dumpTables(expected);
    // Only the common prefix is compared, and it stops at the first difference with both lines cut
    // to 300 characters. When one dump is a prefix of the other, the loop passes and the size
    // check below fails.
    for (qsizetype i = 0; i < std::min(actual.size(), wanted.size()); ++i) {
        if (actual[i] != wanted[i]) {
            ADD_FAILURE() << "line " << i << " differs:\n  " << actual[i].left(300).toStdString() << "\n  "
                          << wanted[i].left(300).toStdString();
            return;
        }
    }
    EXPECT_EQ(actual.size(), wanted.size());
}

QStringList objectStatements(const QStringList &statements)
{
    QStringList result;
    for (const QString &statement : statements) {
        // Any statement that mentions [Control] or [CoreTimes] anywhere is dropped, together with
        // BEGIN, COMMIT and reads of sqlite_master.
        if (statement.contains(QLatin1String("[Control]")) || statement.contains(QLatin1String("[CoreTimes]"))
            || statement == QLatin1String("BEGIN") || statement == QLatin1String("COMMIT")
            || statement.contains(QLatin1String("sqlite_master")))
            continue;
        result << statement;
    }
    return result;
}

} // namespace korvane::test
