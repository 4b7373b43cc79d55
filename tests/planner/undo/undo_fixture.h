#pragma once

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "support/dialog_recorder.h"
#include "undo/undo_history.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

// Every table of a timetable file as sorted lines of values, the row ids left out: a restored
// object is written as a new row, so only its content can be compared.
inline QStringList DumpTables(const QString &file)
{
    QStringList lines;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("cannot open ") + file};
    }
    const auto rows = [db](const QString &sql, const std::function<void(sqlite3_stmt *)> &each) {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            each(statement);
        sqlite3_finalize(statement);
    };
    const auto text = [](sqlite3_stmt *statement, int column) {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_blob(statement, column));
        return QString::fromUtf8(QByteArray(bytes, sqlite3_column_bytes(statement, column)).toHex());
    };
    QStringList tables;
    // SQLite's own tables (the id counters) are bookkeeping, not content.
    rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                        "'sqlite_%' ORDER BY name"),
         [&](sqlite3_stmt *s) { tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))); });
    for (const QString &table : std::as_const(tables)) {
        QList<int> ids;
        int column = 0;
        rows(QStringLiteral("PRAGMA table_info([%1])").arg(table), [&](sqlite3_stmt *s) {
            if (sqlite3_column_int(s, 5) > 0)
                ids << column;
            ++column;
        });
        QStringList content;
        rows(QStringLiteral("SELECT * FROM [%1]").arg(table), [&](sqlite3_stmt *s) {
            QStringList values;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                if (!ids.contains(c))
                    values << text(s, c);
            }
            content << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
        });
        content.sort();
        lines << content;
    }
    sqlite3_close(db);
    return lines;
}

// The lines only one of two dumps holds, marked "-" (first) and "+" (second); empty when equal.
inline QStringList DumpDifference(const QStringList &first, const QStringList &second)
{
    QStringList difference;
    for (const QString &line : first) {
        if (!second.contains(line))
            difference << QStringLiteral("- ") + line;
    }
    for (const QString &line : second) {
        if (!first.contains(line))
            difference << QStringLiteral("+ ") + line;
    }
    return difference;
}

// A real chart with resources, the store beside it, and the undo history attached to the store.
class UndoTest : public ::testing::Test
{
protected:
    UndoTest()
        : ini(dir.filePath(QStringLiteral("VIREVI.INI"))), options(ini), store(chart, options),
          history(chart, store)
    {
        dialogRecorder().reset();
        options.setConfirmDelete(false);
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add(QStringLiteral("R1"), QStringLiteral("Bay 1"));
        chart.Rows()->Add(QStringLiteral("R2"), QStringLiteral("Bay 2"));
    }

    // Adds the chart item and tells the store, as a window does, outside any step.
    std::shared_ptr<clsGanttItem> addAppointment(const QString &key, const QString &row,
                                                 DateTime start, const QString &series = {})
    {
        chart.GanttItems()->Add(QStringLiteral("Caption ") + key, row, start, start + 0.125, key);
        auto item = chart.GanttItems()->mp_oAt(chart.GanttItems()->Count());
        item->setSeriesID(series);
        store.Add(item, QString());
        return item;
    }

    // The whole timetable written to a new file and dumped.
    QStringList dump()
    {
        const QString file = dir.filePath(QStringLiteral("dump%1.rcd").arg(++m_dumps));
        chart.WriteXML(file + QStringLiteral("|1"));
        return DumpTables(file);
    }

    // The store's table says what the chart holds: one record per item, with the item's values.
    void expectStoreMatchesChart()
    {
        clsGanttItems &items = *chart.GanttItems();
        ASSERT_EQ(store.Count(), items.Count());
        for (long row = 0; row < store.Count(); ++row) {
            const QString key = store.XArray().Value(row, clsItemTable::ColKey).toString();
            const auto item = store.Item(key);
            ASSERT_TRUE(item) << key.toStdString();
            const auto value = [&](int column) { return store.XArray().Value(row, column); };
            EXPECT_EQ(value(clsItemTable::ColCaption).toString(), item->Caption());
            EXPECT_NEAR(value(clsItemTable::ColStartDate).toDouble()
                            + value(clsItemTable::ColStartTime).toDouble(),
                        item->StartDate(), 1e-9);
            EXPECT_NEAR(value(clsItemTable::ColEndDate).toDouble()
                            + value(clsItemTable::ColEndTime).toDouble(),
                        item->EndDate(), 1e-9);
            EXPECT_EQ(value(clsItemTable::ColTag).toString(), item->Tag());
            EXPECT_EQ(value(clsItemTable::ColResource).toString(),
                      chart.Rows()->Item(item->RowKey())->Caption());
        }
    }

    QTemporaryDir dir;
    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store;
    clsUndoHistory history;

private:
    int m_dumps = 0;
};

} // namespace korvane::test
