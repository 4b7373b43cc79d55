#pragma once

#include "document_fixture.h"

#include "common/placeholders.h"
#include "control/control_timetable.h"
#include "persist/server_timetable.h"
#include "support/test_server.h"

#include <QTest>

namespace korvane::test {

// The main window of DocumentTest with a database of its own on the suite's server.
class ServerDocumentTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        KORVANE_REQUIRE_TEST_SERVER(running);
        server = running;
        database = server->databaseForCurrentTest();
    }

    [[nodiscard]] QString address(const QString &timetable = QStringLiteral("Workshop")) const
    {
        return server->address(database, timetable);
    }

    // A timetable as writeTimetable makes it, put on the server.
    void putOnServer(const std::vector<Appointment> &items)
    {
        const QString seed = path(QStringLiteral("seed.rcd"));
        writeTimetable(seed, items);
        TavoraChartCtl chart;
        chart.setErrorReports(RE_RAISE);
        ASSERT_TRUE(chart.ReadXML(seed));
        writeNewServerTimetable(chart.mp_oModel(), clsControlTimetable(chart), address());
    }

    // The appointments' captions of the server's timetable, sorted, read the way a conversion
    // into a file reads them.
    [[nodiscard]] QStringList captionsOnServer() const
    {
        TavoraChartCtl chart;
        chart.InitProperties();
        clsControlTimetable target(chart);
        readServerTimetable(chart.mp_oModel(), target, address());
        QStringList result;
        for (long i = 1; i <= chart.GanttItems()->Count(); ++i)
            result << chart.GanttItems()->Item(QString::number(i))->Caption();
        result.sort();
        return result;
    }

    // Ends every session of the test's database, as a restarted server or a cut network would,
    // and waits until they are gone (with them their locks). Planners that connect again at once
    // have sessions of their own.
    void cutConnections() const
    {
        const QString ended = server->psql(
            QStringLiteral("postgres"),
            QStringLiteral("SELECT coalesce(string_agg(pid::text, ','), '0') FROM "
                           "(SELECT pg_terminate_backend(pid), pid FROM pg_stat_activity WHERE datname = '%1') t")
                .arg(database));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return server->psql(QStringLiteral("postgres"),
                                QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid IN (%1)").arg(ended)) ==
                   QStringLiteral("0");
        }, 10000));
    }
    // The database takes no connections (a stopped server, as the planner sees it), or takes
    // them again.
    void acceptConnections(bool accept) const
    {
        (void)server->psql(QStringLiteral("postgres"), QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                                                           .arg(database, accept ? "true" : "false"));
    }

    // What the chart does when the user draws an appointment: the item is added, then the event
    // tells the main window, which keeps it only in edit mode.
    void drawAppointment(const QString &caption)
    {
        const QDateTime start(Morning.date().addDays(1), QTime(8, 0));
        chart().GanttItems()->Add(caption, QStringLiteral("K1"), dt(start), dt(start.addSecs(3600)),
                                  NewGuidKey(), QStringLiteral("Appointment"));
        emit chart().GanttItemAdded(chart().GanttItems()->Count());
    }

    const TestServer *server = nullptr;
    QString database;
};

} // namespace korvane::test
