/*
 * Fixture for tests against the suite's database server. Each test gets the server's database for
 * that test, a temporary folder and a control whose errors arrive as exceptions. readFromServer
 * loads a timetable into a fresh control, serverDump turns every table of a schema into text, and
 * failure returns the ChartError that a body throws.
 */
#pragma once

#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "persist/server_timetable.h"
#include "support/test_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace korvane::test {

// Timetables on the suite's server, compared with files through a dump of every table.
class ServerTimetableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When no test server is running, SetUp may end here with server still null, which
        // subclasses check before using it.
        KORVANE_REQUIRE_TEST_SERVER(running);
        server = running;
        database = server->databaseForCurrentTest();
        ctl.InitProperties();
        // With RE_RAISE, reports arrive as thrown ChartErrors, which failure catches.
        ctl.setErrorReports(RE_RAISE);
    }

    [[nodiscard]] QString address(const QString &timetable = QStringLiteral("Workshop")) const
    {
        return server->address(database, timetable);
    }
    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }

    std::unique_ptr<TavoraChartCtl> readFromServer(const QString &from)
    {
        auto control = std::make_unique<TavoraChartCtl>();
        control->InitProperties();
        clsControlTimetable target(*control);
        readServerTimetable(control->mp_oModel(), target, from);
        return control;
    }

    // Every table of a timetable on the server, as text, to show that nothing changed.
    [[nodiscard]] QString serverDump(const QString &timetable = QStringLiteral("Workshop")) const
    {
        QString dump;
        // The nine table names are written in double quotes in the query, so their mixed case is
        // kept.
        for (const char *table : {"Control", "CoreTimes", "RowHeadings", "Resources", "Layers", "Styles",
                                  "GanttItems", "TimeBlocks", "Tasks"})
            dump += server->psql(database, QStringLiteral("SELECT t::text FROM \"%1\".\"%2\" t ORDER BY \"ID\"")
                                               .arg(timetable, QString::fromLatin1(table)))
                    + QLatin1Char('\n');
        return dump;
    }

    template <typename Body>
    ChartError failure(Body &&body)
    {
        try {
            body();
        } catch (const ChartError &e) {
            return e;
        }
        ADD_FAILURE() << "no failure";
        // When nothing is thrown, the test is marked failed and a ChartError numbered 0 is
        // returned, so the caller can go on.
        return ChartError(0, {});
    }

    const TestServer *server = nullptr;
    QString database;
    QTemporaryDir dir;
    TavoraChartCtl ctl;
};

} // namespace korvane::test
