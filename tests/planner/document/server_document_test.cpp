#include "server_fixture.h"

#include "config/ini_file.h"
#include "config/mru.h"
#include "config/settings_location.h"

#include "persist/pg_connection.h"
#include "persist/server_address.h"

#include <QAction>
#include <QLabel>

#include <chrono>
#include <thread>

using namespace korvane::test;

// The planner opens a timetable on the server, edits it and saves it; the timetable converted
// back into a file holds the edit, and the address is kept like a file's path.
TEST_F(ServerDocumentTest, OpensEditsAndSavesATimetableOnTheServer)
{
    putOnServer({{"Oil change", Morning, Morning.addSecs(3600)}});
    // Typed in File "Open ... on a Server", with blanks around it.
    recorder().inputAnswers = {QStringLiteral("  ") + address() + QStringLiteral(" ")};
    window->fileActions().openAddress->trigger();
    ASSERT_EQ(window->CurrentFile(), address());
    EXPECT_EQ(captions(), QStringList{"Oil change"});
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messages[0].text.toStdString();
    clsMRU recent;
    recent.Load(clsIniFile(RecentFilesPath()));
    EXPECT_EQ(recent.Item(1), address());

    ASSERT_EQ(window->editState(), EditState::Edit);
    window->EditStateCommand();
    ASSERT_TRUE(multiUser->TransactionActive());
    drawAppointment("Brakes");
    ASSERT_TRUE(window->Dirty());
    ASSERT_TRUE(window->DoSave(false));
    EXPECT_FALSE(window->Dirty());
    EXPECT_FALSE(multiUser->TransactionActive()); // a save ends edit mode, as on a file

    // Converted back into a file, the timetable holds the edit.
    const QString back = path("back.rcd");
    {
        TavoraChartCtl fromServer;
        fromServer.InitProperties();
        clsControlTimetable target(fromServer);
        readServerTimetable(fromServer.mp_oModel(), target, address());
        fromServer.WriteXML(back + QStringLiteral("|1"));
    }
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(back));
    ASSERT_EQ(reread.GanttItems()->Count(), 2);
    EXPECT_EQ(reread.GanttItems()->Item("2")->Caption(), "Brakes");

    // A second edit saves only its change into the same timetable.
    window->EditStateCommand();
    drawAppointment("Tyres");
    ASSERT_TRUE(window->DoSave(false));
    EXPECT_EQ(captionsOnServer(), (QStringList{"Brakes", "Oil change", "Tyres"}));
}

// Addresses the planner cannot open: each a message naming what is wrong, never showing a
// password, and the open timetable stays as it was.
TEST_F(ServerDocumentTest, AnAddressThatCannotBeOpenedChangesNothing)
{
    putOnServer({{"Oil change", Morning, Morning.addSecs(3600)}});
    load(address());
    ASSERT_EQ(captions(), QStringList{"Oil change"});
    const QString socket = QString::fromLatin1(QUrl::toPercentEncoding(server->host));
    const QString port = QString::number(server->port);
    struct Case {
        QString address;
        const char *expected;
    };
    const Case cases[] = {
        {server->address(database, "Elsewhere"), "no timetable \"Elsewhere\""},
        {server->address("missing_database", "Workshop"), "missing_database"},
        {server->address(database, "Work\"shop"), "not \"\"\""},
        {QStringLiteral("postgresql://%1:secret-word@%2:%3/%4?timetable=Workshop").arg(server->user, socket, port, database),
         "no password"},
        {server->address(database, "Workshop", server->passwordRole), "password"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        recorder().reset();
        load(c.address);
        ASSERT_EQ(recorder().messages.size(), 1u);
        const QString text = recorder().messages[0].text;
        EXPECT_TRUE(text.contains(QLatin1String(c.expected))) << text.toStdString();
        EXPECT_FALSE(text.contains("secret-word")) << text.toStdString();
        EXPECT_EQ(window->CurrentFile(), address());
        EXPECT_EQ(captions(), QStringList{"Oil change"});
    }
    EXPECT_EQ(captionsOnServer(), QStringList{"Oil change"});
}

// A load whose connection is cut halfway says why and leaves the open timetable as it was.
TEST_F(ServerDocumentTest, ALoadWhoseConnectionIsCutChangesNothing)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Local", Morning, Morning.addSecs(3600)}});
    load(plan);
    putOnServer({{"Oil change", Morning, Morning.addSecs(3600)}});
    // Another session holds the appointments' table, so that the load waits on it; meanwhile
    // the load's connection is cut.
    PgConnection holder(ServerAddress::parse(address()));
    holder.exec(QStringLiteral("BEGIN"));
    holder.exec(QStringLiteral("LOCK TABLE \"Workshop\".\"GanttItems\" IN ACCESS EXCLUSIVE MODE"));
    std::thread cutter([&] {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (server->psql(database, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'")) != "0")
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        (void)server->psql(database, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                    "WHERE datname = current_database() AND pid NOT IN (%1, pg_backend_pid())")
                                         .arg(holder.backendPid()));
    });
    load(address());
    cutter.join();
    ASSERT_EQ(recorder().messages.size(), 1u);
    const QString message = recorder().messages[0].text;
    EXPECT_TRUE(message.contains(address() + QStringLiteral("\": server closed the connection"))) << message.toStdString();
    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_EQ(captions(), QStringList{"Local"});
    holder.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(captionsOnServer(), QStringList{"Oil change"});
}

// A save while the server is stopped, or whose connection is cut halfway, stores nothing, keeps
// the changes and says so; once the server is back, the planner connects again, still holds the
// edit lock and the same changes save.
TEST_F(ServerDocumentTest, ASaveThatCannotReachTheServerKeepsTheChanges)
{
    putOnServer({{"Oil change", Morning, Morning.addSecs(3600)}});
    load(address());
    window->EditStateCommand();
    ASSERT_TRUE(multiUser->TransactionActive());
    drawAppointment("Brakes");

    // The server's own end of the connection goes while the appointments are written.
    const QString cutHalfway = QStringLiteral(
        "CREATE FUNCTION \"Workshop\".cut() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(10); RETURN NEW; END $$; "
        "CREATE TRIGGER cut BEFORE INSERT OR UPDATE ON \"Workshop\".\"GanttItems\" "
        "FOR EACH ROW EXECUTE FUNCTION \"Workshop\".cut()");
    for (const bool serverStopped : {true, false}) {
        SCOPED_TRACE(serverStopped ? "server stopped" : "connection cut during the save");
        recorder().reset();
        if (serverStopped) {
            acceptConnections(false);
            cutConnections();
        } else {
            (void)server->psql(database, cutHalfway);
        }
        EXPECT_FALSE(window->DoSave(false));
        ASSERT_EQ(recorder().messages.size(), 1u);
        EXPECT_TRUE(recorder().messages[0].text.startsWith("Error ")) << recorder().messages[0].text.toStdString();
        EXPECT_TRUE(recorder().messages[0].text.endsWith("Timetable was not saved!"));
        EXPECT_TRUE(window->Dirty());
        EXPECT_EQ(captions(), (QStringList{"Oil change", "Brakes"}));
        // The tick goes on without a word while the server is away, and keeps edit mode.
        window->TimerTick();
        EXPECT_TRUE(multiUser->TransactionActive());
        if (serverStopped)
            acceptConnections(true);
        else
            (void)server->psql(database, QStringLiteral("DROP TRIGGER cut ON \"Workshop\".\"GanttItems\""));
        EXPECT_EQ(captionsOnServer(), QStringList{"Oil change"});
    }

    // Back: the next tick connects again and takes up the lock nobody took meanwhile.
    recorder().reset();
    window->TimerTick();
    EXPECT_TRUE(recorder().messages.empty()) << recorder().messages[0].text.toStdString();
    EXPECT_TRUE(multiUser->TransactionActive());
    ASSERT_TRUE(window->DoSave(false));
    EXPECT_FALSE(window->Dirty());
    EXPECT_EQ(captionsOnServer(), (QStringList{"Brakes", "Oil change"}));
}

// While the connection was away another planner took the edit lock: the planner learns at its
// next tick that the lock is lost, keeps its changes in a rescue copy and saves nothing.
TEST_F(ServerDocumentTest, ALockTakenByAnotherWhileTheConnectionWasAwayIsLost)
{
    putOnServer({{"Oil change", Morning, Morning.addSecs(3600)}});
    load(address());
    window->EditStateCommand();
    drawAppointment("Brakes");
    cutConnections();
    clsMultiUser other(MultiUserHost{QStringLiteral("PC2"), QStringLiteral("user2"), [] { return Morning; },
                                     [](std::chrono::milliseconds) {}});
    other.setFilename(address());
    ASSERT_TRUE(other.TransactionBeginn());

    recorder().reset();
    window->TimerTick();
    EXPECT_FALSE(multiUser->TransactionActive());
    ASSERT_FALSE(recorder().messages.empty());
    EXPECT_TRUE(recorder().messages[0].text.contains("Another planner has taken the edit lock"))
        << recorder().messages[0].text.toStdString();
    EXPECT_TRUE(recorder().messages[0].text.contains("Workshop rescue")) << recorder().messages[0].text.toStdString();
    EXPECT_EQ(captionsOnServer(), QStringList{"Oil change"});
}
