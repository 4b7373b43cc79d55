/*
 * Checks moving a timetable between the chart's file format and a PostgreSQL server, on the
 * ServerTimetableTest fixture. Most tests fill ctl with fillSmallChart, create the timetable with
 * writeNewServerTimetable at address(), load it into a fresh control with readFromServer, and
 * compare the files each side writes with expectSameTables. Some tests open a PgConnection and
 * PgTimetableStorage themselves, so that writeTimetable and readTimetable run on a connection the
 * test can cut. failure() runs a lambda and hands back the ChartError it threw, whose Number and
 * Description are then checked. serverDump() snapshots the server before a refused save, to prove
 * nothing changed.
 */
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "helpers/sample_chart.h"
#include "helpers/server_fixture.h"
#include "helpers/test_files.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/tasks.h"
#include "persist/persist_errors.h"
#include "persist/pg_connection.h"
#include "persist/pg_storage.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_writer.h"
#include "support/test_server.h"

#include <QTemporaryDir>
#include <QUrl>

#include <optional>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

TEST_F(ServerTimetableTest, AFileMovedToTheServerAndBackIsTheSameTableForTable)
{
    fillSmallChart(ctl);
    // a text with every character the bulk path escapes, and ids with gaps
    ctl.GanttItems()->mp_oAt(2)->setText(QStringLiteral("tab\there\nline\\back\rslash \"quoted\" 'single' \u00e9"));
    // The chart is written once, then {I3} is removed and the same file is written again, which
    // leaves the stored ids with a gap the server copy has to keep.
    ctl.WriteXML(path(QStringLiteral("original.rcd")) + QStringLiteral("|1"));
    ctl.GanttItems()->Remove(QStringLiteral("{I3}"));
    ctl.WriteXML(path(QStringLiteral("original.rcd")));

    auto fromFile = std::make_unique<TavoraChartCtl>();
    fromFile->InitProperties();
    ASSERT_TRUE(fromFile->ReadXML(path(QStringLiteral("original.rcd"))));
    // The chart read back from the file is sent, not ctl, so the server starts from exactly what
    // the file holds.
    writeNewServerTimetable(fromFile->mp_oModel(), clsControlTimetable(*fromFile), address());

    auto back = readFromServer(address());
    back->WriteXML(path(QStringLiteral("back.rcd")) + QStringLiteral("|1"));
    // Every table of the file made from the server copy must match the file the chart was saved
    // to.
    expectSameTables(path(QStringLiteral("back.rcd")), path(QStringLiteral("original.rcd")));
}

// The server's settings for how it writes binary values and numbers as text change nothing read.
TEST_F(ServerTimetableTest, ServerSettingsForWrittenValuesChangeNothingRead)
{
    fillSmallChart(ctl);
    // The \x01 and the escaped characters make any difference in bytea or text output show up in
    // the reread text.
    ctl.GanttItems()->mp_oAt(1)->setText(QStringLiteral("tab\tnew\nline\\ \u00e9 \x01"));
    ctl.WriteXML(path(QStringLiteral("original.rcd")) + QStringLiteral("|1"));
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    (void)server->psql(database, QStringLiteral("ALTER DATABASE \"%1\" SET bytea_output = 'escape'").arg(database));
    (void)server->psql(database, QStringLiteral("ALTER DATABASE \"%1\" SET extra_float_digits = -3").arg(database));

    // ALTER DATABASE SET only takes effect in sessions opened afterwards, so this new connection
    // is the first to see both settings; the write at 250 ran without them.
    auto back = readFromServer(address());
    back->WriteXML(path(QStringLiteral("back.rcd")) + QStringLiteral("|1"));
    expectSameTables(path(QStringLiteral("back.rcd")), path(QStringLiteral("original.rcd")));
}

TEST_F(ServerTimetableTest, EditsSaveIncrementallyAndNewObjectsGetIdsPastEveryStoredOne)
{
    fillSmallChart(ctl);
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());

    // A connection and storage of the test's own let writeTimetable save the edits directly, as an
    // incremental save to an existing timetable.
    const ServerAddress parsed = ServerAddress::parse(address());
    PgConnection connection(parsed);
    PgTimetableStorage storage(connection, parsed.timetable);
    auto planner = readFromServer(address());
    planner->GanttItems()->Item(QStringLiteral("{I1}"))->setCaption(QStringLiteral("moved"));
    planner->GanttItems()->Remove(QStringLiteral("{I2}"));
    planner->GanttItems()->Add(QStringLiteral("new"), QStringLiteral("BAY1"), march2024(20, 8), march2024(20, 9),
                               QStringLiteral("{N}"));
    planner->Tasks()->AddNew()->setText(QStringLiteral("Polish"));
    writeTimetable(planner->mp_oModel(), clsControlTimetable(*planner), storage, false);
    // {N} takes 6, past the highest id stored, and not an id freed by removing {I2}.
    EXPECT_EQ(planner->GanttItems()->Item(QStringLiteral("{N}"))->ID(), 6);
    // A successful save clears the dirty flag, so the same object is not sent again next time.
    EXPECT_FALSE(planner->GanttItems()->Item(QStringLiteral("{N}"))->Dirty());

    auto again = readFromServer(address());
    EXPECT_EQ(again->GanttItems()->Item(QStringLiteral("{I1}"))->Caption(), QStringLiteral("moved"));
    EXPECT_EQ(again->GanttItems()->Item(QStringLiteral("{N}"))->ID(), 6);
    // The task added with AddNew is stored alongside those of the small chart.
    EXPECT_EQ(again->Tasks()->Count(), 3);
    // Ordered by ID, the keys show {I2} gone, {I1} kept in place and {N} last, since its id is the
    // highest.
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT string_agg(\"Key\", ',' ORDER BY \"ID\") FROM \"Workshop\".\"GanttItems\"")),
              QStringLiteral("{I1},{I3},{I4},{I5},{N}"));

    // the file converted back holds the edits
    again->WriteXML(path(QStringLiteral("back.rcd")) + QStringLiteral("|1"));
    planner->WriteXML(path(QStringLiteral("edited.rcd")) + QStringLiteral("|1"));
    // The chart that made the edits and the chart reread from the server must write the same
    // tables.
    expectSameTables(path(QStringLiteral("back.rcd")), path(QStringLiteral("edited.rcd")));
}

// A new timetable on the server keeps a resource never saved that stands before saved ones:
// the ids of the saved ones, not sent yet when it takes its own, count as taken.
TEST_F(ServerTimetableTest, ANewTimetableKeepsNewObjectsPlacedBeforeSavedOnes)
{
    fillSmallChart(ctl);
    // Writing the file first gives the small chart's rows their ids before BAY0 is added.
    ctl.WriteXML(path(QStringLiteral("plan.rcd")));
    ctl.Rows()->Add(QStringLiteral("BAY0"), QStringLiteral("Bay 0"));
    // BAY0 is moved from the last place to the first, so it is written before rows that already
    // hold ids.
    ctl.Rows()->MoveRow(ctl.Rows()->Count(), 1);

    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    // Rows must come back in the same order and with the same content as in ctl.
    EXPECT_EQ(rowLines(*readFromServer(address())), rowLines(ctl));
    // BAY0 gets 4 and not an id one of the file-saved rows already holds, though those rows are
    // sent after it.
    EXPECT_EQ(ctl.Rows()->Item(QStringLiteral("BAY0"))->ID(), 4);
}

TEST_F(ServerTimetableTest, ASaveCutOffOrRefusedChangesNothingAndKeepsTheChanges)
{
    fillSmallChart(ctl);
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    (void)server->psql(database, QStringLiteral("ALTER TABLE \"Workshop\".\"GanttItems\" "
                                                "ADD CONSTRAINT refused CHECK (\"Caption\" <> 'boom')"));
    // The dump taken here is what every failed attempt below must leave unchanged.
    const QString before = serverDump();

    const ServerAddress parsed = ServerAddress::parse(address());
    auto planner = readFromServer(address());
    planner->Rows()->Item(QStringLiteral("BAY1"))->setCaption(QStringLiteral("Bay one"));
    planner->GanttItems()->Add(QStringLiteral("first"), QStringLiteral("BAY1"), march2024(11, 8), march2024(11, 9),
                               QStringLiteral("{F}"));
    planner->GanttItems()->Add(QStringLiteral("boom"), QStringLiteral("BAY1"), march2024(12, 8), march2024(12, 9),
                               QStringLiteral("{B}"));
    planner->GanttItems()->Remove(QStringLiteral("{I3}"));

    {
        // refused by the server part-way
        PgConnection connection(parsed);
        PgTimetableStorage storage(connection, parsed.timetable);
        const ChartError refused = failure([&] {
            writeTimetable(planner->mp_oModel(), clsControlTimetable(*planner), storage, false);
        });
        // The constraint's name, refused, shows that the server's own message is carried into the
        // error.
        EXPECT_TRUE(refused.Description.contains(QStringLiteral("refused"))) << refused.Description.toStdString();
        EXPECT_EQ(refused.Number, PersistErrorNumber::ServerFailure);
    }
    // An equal dump means the whole save was rolled back, the rows and items sent before 'boom'
    // included.
    EXPECT_EQ(serverDump(), before);
    EXPECT_TRUE(planner->Rows()->Item(QStringLiteral("BAY1"))->Dirty());
    // A rejected new item keeps ID 0 and the removal of {I3} stays pending, so a later save can
    // send them again.
    EXPECT_EQ(planner->GanttItems()->Item(QStringLiteral("{F}"))->ID(), 0);
    EXPECT_EQ(planner->GanttItems()->RemovedObjects().size(), 1u);

    // With the caption made valid, only the cut connection can stop the next save.
    planner->GanttItems()->Item(QStringLiteral("{B}"))->setCaption(QStringLiteral("fine"));
    {
        // the connection ends before the save: the server is gone
        PgConnection connection(parsed);
        PgTimetableStorage storage(connection, parsed.timetable);
        (void)server->psql(database, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                    "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        const ChartError cut = failure([&] {
            writeTimetable(planner->mp_oModel(), clsControlTimetable(*planner), storage, false);
        });
        EXPECT_EQ(cut.Number, PersistErrorNumber::ServerFailure);
        // The message names the server address, so the user can tell which server was lost.
        EXPECT_TRUE(cut.Description.contains(parsed.text())) << cut.Description.toStdString();
        EXPECT_FALSE(connection.isOpen());
    }
    EXPECT_EQ(serverDump(), before);
    EXPECT_TRUE(planner->GanttItems()->Item(QStringLiteral("{F}"))->Dirty());

    {
        // a load whose connection is cut leaves the chart as it was
        PgConnection connection(parsed);
        PgTimetableStorage storage(connection, parsed.timetable);
        (void)server->psql(database, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                    "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
        clsControlTimetable target(*planner);
        const ChartError cut = failure([&] { readTimetable(planner->mp_oModel(), target, storage); });
        EXPECT_EQ(cut.Number, PersistErrorNumber::ServerFailure);
        // Six items means the chart still holds the five stored ones minus {I3}, plus {F} and {B}:
        // the failed load changed nothing.
        EXPECT_EQ(planner->GanttItems()->Count(), 6);
        EXPECT_TRUE(planner->GanttItems()->Item(QStringLiteral("{F}"))->Dirty());
    }

    // once the server is reachable again, the same changes save whole
    PgConnection connection(parsed);
    PgTimetableStorage storage(connection, parsed.timetable);
    // A fresh connection sends the same pending changes, which were kept through all three
    // failures.
    writeTimetable(planner->mp_oModel(), clsControlTimetable(*planner), storage, false);
    // {I3} is gone and {F} and {B} follow the stored items, since new ids come after the existing
    // ones.
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT string_agg(\"Key\", ',' ORDER BY \"ID\") FROM \"Workshop\".\"GanttItems\"")),
              QStringLiteral("{I1},{I2},{I4},{I5},{F},{B}"));
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT \"Caption\" FROM \"Workshop\".\"Resources\" WHERE \"Key\" = 'BAY1'")),
              QStringLiteral("Bay one"));
}

// Whatever goes wrong before the timetable is reached says what it is and creates nothing.
TEST_F(ServerTimetableTest, BadAddressesAndRefusedConnectionsAreClearAndChangeNothing)
{
    fillSmallChart(ctl);
    struct Case {
        QString address;
        const char *message;
    };
    // The host is percent-encoded so that a socket directory path fits the host part of the
    // address, as in %2Fvar%2Frun%2Fpostgresql.
    const QString socket = QString::fromLatin1(QUrl::toPercentEncoding(server->host));
    const QString port = QString::number(server->port);
    // Each case pairs an address with a fragment its error message must contain.
    const std::vector<Case> cases{
        {address(QStringLiteral("a\"b")), "timetable name"},
        {address(QStringLiteral("it's")), "timetable name"},
        {address(QStringLiteral("pg_catalog")), "pg_"},
        {QStringLiteral("postgresql://%1:secret@%2:%3/%4?timetable=x").arg(server->user, socket, port, database),
         "no password"},
        {QStringLiteral("postgresql://%1:%2/%3").arg(socket, port, database), "no timetable"},
        {QStringLiteral("postgresql://%1:%2/nowhere?timetable=x").arg(socket, port), "does not exist"},
        {QStringLiteral("postgresql://%1:%2/%3?timetable=x&host=elsewhere").arg(socket, port, database),
         "unknown setting"},
        {QStringLiteral("postgresql://%1:99999/%2?timetable=x").arg(socket, database), "port"},
        {server->address(database, QStringLiteral("x"), server->passwordRole), "password"},
    };
    // A wrong password in the environment makes the last case, which names the password role, fail
    // at login.
    qputenv("PGPASSWORD", "wrong");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const ChartError write = failure([&] { writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), c.address); });
        // Besides naming the problem, the message must show neither the password in the address
        // nor the real one, and must stay on one line.
        EXPECT_TRUE(write.Description.contains(QLatin1String(c.message))) << write.Description.toStdString();
        EXPECT_FALSE(write.Description.contains(QLatin1String(":secret")));
        EXPECT_FALSE(write.Description.contains(server->password));
        EXPECT_FALSE(write.Description.contains(QLatin1Char('\n')));
        // Reading the same address must fail too, with a message of its own.
        const ChartError read = failure([&] { (void)readFromServer(c.address); });
        EXPECT_FALSE(read.Description.isEmpty());
    }
    qunsetenv("PGPASSWORD");
    // No schema beyond the system ones and public exists, so no failed case created a timetable.
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname NOT LIKE 'pg_%' "
                                                    "AND nspname NOT IN ('public', 'information_schema')")),
              QStringLiteral("0"));

    // the right password, from the environment, opens the door
    qputenv("PGPASSWORD", server->password.toUtf8());
    (void)server->psql(database, QStringLiteral("GRANT CREATE ON DATABASE \"%1\" TO %2").arg(database, server->passwordRole));
    // The same address that failed as the last case now succeeds, since only the password in the
    // environment changed.
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), server->address(database, QStringLiteral("x"), server->passwordRole));
    qunsetenv("PGPASSWORD");
    // Five items are those of the small chart, now in schema x.
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT count(*) FROM x.\"GanttItems\"")), QStringLiteral("5"));
}

TEST_F(ServerTimetableTest, AMissingTimetableIsNamedAndAnExistingOneIsNeverReplaced)
{
    // Before anything is written, the read fails with the timetable's name in the message.
    const ChartError missing = failure([&] { (void)readFromServer(address()); });
    EXPECT_EQ(missing.Number, PersistErrorNumber::NoSuchTimetable);
    EXPECT_TRUE(missing.Description.contains(QStringLiteral("no timetable \"Workshop\"")));

    fillSmallChart(ctl);
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    const QString before = serverDump();
    TavoraChartCtl other;
    other.InitProperties();
    // An empty chart written to the same address is refused, and the dump proves the stored
    // timetable was left as it was.
    const ChartError exists = failure([&] { writeNewServerTimetable(other.mp_oModel(), clsControlTimetable(other), address()); });
    EXPECT_EQ(exists.Number, PersistErrorNumber::TimetableExists);
    EXPECT_EQ(serverDump(), before);
}

// A damaged or hostile server timetable is held to the same limit as a file: a caption longer
// than a timetable holds is refused with one line that names the timetable, and nothing is read.
TEST_F(ServerTimetableTest, AValueLongerThanATimetableHoldsIsRefusedAsDamage)
{
    fillSmallChart(ctl);
    writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    (void)server->psql(database, QStringLiteral("UPDATE \"Workshop\".\"GanttItems\" SET \"Caption\" = repeat('x', 65537) "
                                          "WHERE \"Key\" = '{I2}'"));

    const ChartError refused = failure([&] { (void)readFromServer(address()); });
    // 65537 characters is 64 KiB plus one, so the read is refused as too long.
    EXPECT_EQ(refused.Number, PersistErrorNumber::ValueTooLong);
    EXPECT_TRUE(refused.Description.contains(QStringLiteral("longer than 64 KiB"))) << refused.Description.toStdString();
    EXPECT_FALSE(refused.Description.contains(QLatin1Char('\n')));

    // at the limit it is read whole
    (void)server->psql(database, QStringLiteral("UPDATE \"Workshop\".\"GanttItems\" SET \"Caption\" = repeat('x', 65536) "
                                          "WHERE \"Key\" = '{I2}'"));
    // 65536 characters is exactly 64 KiB, the largest caption that is still read whole.
    EXPECT_EQ(readFromServer(address())->GanttItems()->Item(QStringLiteral("{I2}"))->Caption().size(), 65536);
}

// Stored values read from the server exactly as from a file: the same change made to a file and
// to the server reads back as the same appointment, or fails with the same message.
TEST_F(ServerTimetableTest, StoredValuesReadAsAFileReadsThem)
{
    const struct {
        const char *assignment;
    } cases[] = {
        {R"("StartDate" = '20240311')"},           // short: padded on the left
        {R"("StartDate" = '0020240311083000')"},   // long: its last 14 characters
        {R"("StartDate" = '20241311083000')"},     // month 13 carries over
        {R"("StartDate" = NULL, "Caption" = NULL, "AllowStretchLeft" = NULL, "TaskAttributes" = NULL)"},
        {R"("StartDate" = '')"},
        {R"("EndDate" = '2024031x083000')"},       // not a number
        {R"("EndDate" = '99991231250000')"},       // beyond the year 9999
        {R"("RowKey" = 'BAY2', "Caption" = 'Ünïcode ✓', "TaskAttributes" = 7)"},
    };
    fillSmallChart(ctl);
    const QString file = path(QStringLiteral("plan.rcd"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.assignment);
        // The case's index, taken by pointer subtraction, names a timetable of its own, so each
        // case starts from a fresh copy.
        const QString timetable = QStringLiteral("Case %1").arg(&c - cases);
        // The file is rewritten on every pass, so each change applies to an unchanged chart.
        ctl.WriteXML(file + QStringLiteral("|1"));
        writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address(timetable));
        // The same assignment runs on both stores; only the table name differs, bare in the SQLite
        // file and schema-qualified on the server.
        const QString change = QStringLiteral("UPDATE %1 SET %2 WHERE \"Key\" = '{I2}'");
        (void)sqliteShell(file, change.arg(QStringLiteral("GanttItems"), QString::fromUtf8(c.assignment))
                                    + QLatin1Char(';'));
        (void)server->psql(database, change.arg(QStringLiteral("\"%1\".\"GanttItems\"").arg(timetable),
                                                QString::fromUtf8(c.assignment)));

        TavoraChartCtl fromFile;
        // With RE_RAISE, a failed read throws a ChartError that can be compared with the server's.
        fromFile.setErrorReports(RE_RAISE);
        std::optional<ChartError> fileFailure;
        try {
            ASSERT_TRUE(fromFile.ReadXML(file));
        } catch (const ChartError &e) {
            fileFailure = e;
        }
        std::unique_ptr<TavoraChartCtl> fromServer;
        std::optional<ChartError> serverFailure;
        try {
            fromServer = readFromServer(address(timetable));
        } catch (const ChartError &e) {
            serverFailure = e;
        }
        // Either both reads fail or neither does; the message printed is that of whichever one
        // failed.
        ASSERT_EQ(fileFailure.has_value(), serverFailure.has_value())
            << (fileFailure ? fileFailure : serverFailure)->Description.toStdString();
        if (fileFailure) {
            EXPECT_EQ(serverFailure->Number, fileFailure->Number);
            // When both fail, number and text must match exactly, so a user sees the same error
            // from a file or from the server.
            EXPECT_EQ(serverFailure->Description, fileFailure->Description);
            continue;
        }
        const auto read = fromServer->GanttItems()->Item(QStringLiteral("{I2}"));
        const auto expected = fromFile.GanttItems()->Item(QStringLiteral("{I2}"));
        // Each field the assignments touch must read the same from both sources.
        EXPECT_EQ(read->StartDate(), expected->StartDate());
        EXPECT_EQ(read->EndDate(), expected->EndDate());
        EXPECT_EQ(read->Caption(), expected->Caption());
        EXPECT_EQ(read->RowKey(), expected->RowKey());
        EXPECT_EQ(read->AllowStretchLeft(), expected->AllowStretchLeft());
        EXPECT_EQ(read->TaskAttributes(), expected->TaskAttributes());
        EXPECT_EQ(fromServer->GanttItems()->Count(), fromFile.GanttItems()->Count());
    }
}

} // namespace
