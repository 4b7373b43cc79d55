/*
 * Runs korvane-chart as a real process against the suite's PostgreSQL test server, with a separate
 * database for each test. A timetable there is addressed through server->address(database, name),
 * and the queries show that it lives in a schema of that name holding a "GanttItems" table. One
 * test round-trips files through the server and compares tables, info output and row numbering.
 * The other checks that each connection or naming fault fails with one stderr line and leaves the
 * server's schemas and rows as they were.
 */
#include "helpers/sample_chart.h"
#include "support/program_run.h"
#include "support/test_server.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KORVANE_FIXTURES "/legacy/") + QString::fromLatin1(name);
}

// korvane-chart against the suite's database server, as a real process.
class KorvaneChartServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // After the macro, running is the suite's server; each test then works in the database
        // that databaseForCurrentTest returns for it.
        KORVANE_REQUIRE_TEST_SERVER(running);
        server = running;
        database = server->databaseForCurrentTest();
    }

    ProgramRun tool(const QStringList &arguments, const QByteArray &password = {})
    {
        RunOptions options;
        // PGPASSWORD is always removed first, so an inherited value cannot authenticate. It is set
        // again only when a non-empty password is passed, which is what separates the
        // wrong-password case from the no-password case.
        options.environment.remove(QStringLiteral("PGPASSWORD"));
        if (!password.isEmpty())
            options.environment.insert(QStringLiteral("PGPASSWORD"), QString::fromUtf8(password));
        return runProgram(QStringLiteral(KORVANE_CHART_TOOL), arguments, options);
    }

    void expectSuccess(const QStringList &arguments)
    {
        const ProgramRun run = tool(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    }

    // Exit 2, one line on stderr holding `message`, nothing on stdout.
    void expectFailure(const QStringList &arguments, const char *message, const QByteArray &password = {})
    {
        // The trace tags every failed expectation below with the full command line.
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = tool(arguments, password);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(message))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }

    [[nodiscard]] QString address(const QString &timetable) const { return server->address(database, timetable); }
    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }
    // Gives the sorted, comma-joined names of all schemas that are neither system schemas nor
    // public; coalesce turns no rows into an empty string. Since each timetable has its own
    // schema, this shows which timetables exist.
    [[nodiscard]] QString schemas() const
    {
        return server->psql(database, QStringLiteral("SELECT coalesce(string_agg(nspname, ',' ORDER BY nspname), '') "
                                                     "FROM pg_namespace WHERE nspname NOT LIKE 'pg_%' "
                                                     "AND nspname NOT IN ('public', 'information_schema')"));
    }

    const TestServer *server = nullptr;
    QString database;
    QTemporaryDir dir;
};

// Every kind of timetable the suite makes goes to the server and back table for table, and reads
// there as it reads from its file.
TEST_F(KorvaneChartServer, TimetablesConvertToTheServerAndBackExactly)
{
    const QString sample = path(QStringLiteral("sample.rcd"));
    const QString legacy = path(QStringLiteral("legacy.rcd"));
    const QString empty = path(QStringLiteral("empty.rcd"));
    expectSuccess({QStringLiteral("sample"), QStringLiteral("-o"), sample, QStringLiteral("--items"),
                   QStringLiteral("2000"), QStringLiteral("--rows"), QStringLiteral("40")});
    expectSuccess({QStringLiteral("convert"), fixture("timetable.ars"), QStringLiteral("-o"), legacy});
    expectSuccess({QStringLiteral("sample"), QStringLiteral("-o"), empty, QStringLiteral("--items"), QStringLiteral("0")});

    for (const QString &original : {sample, legacy, empty}) {
        SCOPED_TRACE(original.toStdString());
        // The base name (sample, legacy or empty) is also the timetable's name on the server; the
        // render step at the end reads the sample uploaded here.
        const QString name = QFileInfo(original).baseName();
        const QString back = path(name + QStringLiteral("-back.rcd"));
        expectSuccess({QStringLiteral("convert"), original, QStringLiteral("-o"), address(name)});
        expectSuccess({QStringLiteral("convert"), address(name), QStringLiteral("-o"), back});
        // The file that came back must match the original table for table. After that, info must
        // print the same for file and server, both with and without --properties.
        expectSameTables(back, original);
        for (const QStringList &extra : {QStringList{}, QStringList{QStringLiteral("--properties")}}) {
            const ProgramRun fromFile = tool(QStringList{QStringLiteral("info"), original} + extra);
            const ProgramRun fromServer = tool(QStringList{QStringLiteral("info"), address(name)} + extra);
            EXPECT_EQ(fromServer.exitCode, 0) << fromServer.err.toStdString();
            EXPECT_EQ(fromServer.out, fromFile.out);
        }
    }

    // a timetable generated straight onto the server numbers its rows as a file does
    const QString generated = path(QStringLiteral("generated.rcd"));
    const QStringList sampleArguments{QStringLiteral("--items"), QStringLiteral("300"), QStringLiteral("--seed"),
                                      QStringLiteral("9")};
    expectSuccess(QStringList{QStringLiteral("sample"), QStringLiteral("-o"), address(QStringLiteral("generated"))}
                  + sampleArguments);
    expectSuccess(QStringList{QStringLiteral("sample"), QStringLiteral("-o"), generated} + sampleArguments);
    EXPECT_EQ(tool({QStringLiteral("info"), address(QStringLiteral("generated"))}).out,
              tool({QStringLiteral("info"), generated}).out);
    // Rows generated on the server must carry IDs 1 through 300 with no gaps: min 1, max 300 and
    // count 300 together rule out both a different start and holes.
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT min(\"ID\") || ' ' || max(\"ID\") || ' ' || count(*) "
                                                    "FROM generated.\"GanttItems\"")),
              QStringLiteral("1 300 300"));

    const QString picture = path(QStringLiteral("frame.png"));
    expectSuccess({QStringLiteral("render"), address(QStringLiteral("sample")), QStringLiteral("-o"), picture});
    EXPECT_GT(QFileInfo(picture).size(), 0);
}

TEST_F(KorvaneChartServer, FaultsAreOneLineAndChangeNothingOnTheServer)
{
    const QString file = path(QStringLiteral("plan.rcd"));
    expectSuccess({QStringLiteral("sample"), QStringLiteral("-o"), file, QStringLiteral("--items"), QStringLiteral("20")});
    expectSuccess({QStringLiteral("convert"), file, QStringLiteral("-o"), address(QStringLiteral("plan"))});
    // A digest of every row in ID order; comparing it at the end proves that no failed command
    // altered the stored timetable.
    const QString before = server->psql(database, QStringLiteral("SELECT md5(string_agg(t::text, ',' ORDER BY \"ID\")) "
                                                                 "FROM plan.\"GanttItems\" t"));
    // The host is percent-encoded so it can be placed in the hand-written URL below.
    const QString socket = QString::fromLatin1(QUrl::toPercentEncoding(server->host));

    const QStringList convert{QStringLiteral("convert"), file, QStringLiteral("-o")};
    // Converting onto a timetable name that already exists on the server is refused.
    expectFailure(convert + QStringList{address(QStringLiteral("plan"))}, "holds a timetable \"plan\" already");
    // Names holding a single or a double quote are refused as timetable names.
    expectFailure(convert + QStringList{address(QStringLiteral("it's"))}, "timetable name");
    expectFailure(convert + QStringList{address(QStringLiteral("a\"b"))}, "timetable name");
    expectFailure(convert + QStringList{server->address(QStringLiteral("nowhere"), QStringLiteral("plan"))},
                  "does not exist");
    // The same password role twice: first with a wrong password passed through PGPASSWORD, then
    // with none at all.
    expectFailure(convert + QStringList{server->address(database, QStringLiteral("other"), server->passwordRole)},
                  "password authentication failed", "wrong");
    expectFailure(convert + QStringList{server->address(database, QStringLiteral("other"), server->passwordRole)},
                  "no password supplied");
    // Port 1 on the suite's host, where the test expects the connection itself to fail.
    expectFailure(convert + QStringList{QStringLiteral("postgresql://%1:1/%2?timetable=x").arg(socket, database)},
                  "connection to server");
    expectFailure({QStringLiteral("info"), address(QStringLiteral("missing"))}, "no timetable \"missing\"");
    expectFailure({QStringLiteral("info"), QStringLiteral("postgresql://anna:hunter2@h/d?timetable=x")}, "no password");

    // Only the plan schema exists and its rows hash as before, so none of the failed commands
    // created or changed anything.
    EXPECT_EQ(schemas(), QStringLiteral("plan"));
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT md5(string_agg(t::text, ',' ORDER BY \"ID\")) "
                                                    "FROM plan.\"GanttItems\" t")),
              before);
}

} // namespace
