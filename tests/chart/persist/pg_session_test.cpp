#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "helpers/sample_chart.h"
#include "helpers/server_fixture.h"
#include "model/gantt_items.h"
#include "persist/persist_errors.h"
#include "persist/server_session.h"
#include "persist/server_timetable.h"
#include "support/test_server.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace korvane::test;

namespace {

// Planners' sessions on one timetable of the suite's server.
class ServerSessionTest : public ServerTimetableTest
{
protected:
    void SetUp() override
    {
        ServerTimetableTest::SetUp();
        if (!server)
            return;
        fillSmallChart(ctl);
        writeNewServerTimetable(ctl.mp_oModel(), clsControlTimetable(ctl), address());
    }

    [[nodiscard]] std::unique_ptr<ServerTimetableSession> session() const
    {
        return std::make_unique<ServerTimetableSession>(address());
    }
    [[nodiscard]] QString planners() const
    {
        return server->psql(database, QStringLiteral("SELECT string_agg(computer_name, ',' ORDER BY computer_name) "
                                                     "FROM \"Workshop\".korvane_planners"));
    }
};

TEST_F(ServerSessionTest, OneSessionHoldsTheEditLockUntilItsConnectionEnds)
{
    auto first = session();
    auto second = session();
    first->enrol(QStringLiteral("PC1"), QStringLiteral("anna"));
    second->enrol(QStringLiteral("PC2"), QStringLiteral("ben"));

    ASSERT_TRUE(first->takeEditLock());
    EXPECT_TRUE(first->takeEditLock()); // held already: still one lock to give back
    EXPECT_FALSE(second->takeEditLock());
    EXPECT_NE(second->editLockHolder(), 0);
    const QList<ServerTimetableSession::Member> members = second->members();
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members[0].userName, QStringLiteral("anna"));
    EXPECT_TRUE(members[0].holdsEditLock);
    EXPECT_FALSE(members[1].holdsEditLock);

    // Given back once, it is free for the other.
    first->releaseEditLock();
    EXPECT_EQ(second->editLockHolder(), 0);
    ASSERT_TRUE(second->takeEditLock());
    second->releaseEditLock();

    // A session that ends without a word (a killed planner) frees the lock and leaves the list
    // at once.
    ASSERT_TRUE(first->takeEditLock());
    first.reset();
    // The server ends the session as soon as it reads the goodbye, a moment after it was sent.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second->takeEditLock(); }, 1000));
    ASSERT_EQ(second->members().size(), 1);
    EXPECT_EQ(second->members()[0].computerName, QStringLiteral("PC2"));
    EXPECT_EQ(planners(), QStringLiteral("PC1,PC2")); // the row stays until the next planner enrols
    auto third = session();
    third->enrol(QStringLiteral("PC3"), QStringLiteral("cleo"));
    EXPECT_EQ(planners(), QStringLiteral("PC2,PC3"));

    second->release();
    EXPECT_EQ(planners(), QStringLiteral("PC3"));
}

TEST_F(ServerSessionTest, ASaveIsAnnouncedToTheOthersOnlyOnceItCommits)
{
    auto saver = session();
    auto viewer = session();
    TavoraChartCtl planner;
    planner.InitProperties();
    planner.setErrorReports(RE_RAISE);
    clsControlTimetable target(planner);
    const qint64 loaded = saver->read(planner.mp_oModel(), target);
    EXPECT_EQ(planner.GanttItems()->Count(), ctl.GanttItems()->Count());

    planner.GanttItems()->mp_oAt(1)->setCaption(QStringLiteral("changed"));
    const qint64 saved = saver->write(planner.mp_oModel(), clsControlTimetable(planner), false);
    EXPECT_EQ(saved, loaded + 1);
    EXPECT_EQ(viewer->saveCount(), saved);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewer->othersChanged(); }, 5000));
    EXPECT_FALSE(saver->othersChanged()); // its own save is no news to the saver

    // A save refused by the server (a column it no longer has) raises no count and tells nobody.
    (void)server->psql(database, QStringLiteral("ALTER TABLE \"Workshop\".\"GanttItems\" DROP COLUMN \"Caption\""));
    planner.GanttItems()->mp_oAt(1)->setCaption(QStringLiteral("again"));
    EXPECT_THROW(saver->write(planner.mp_oModel(), clsControlTimetable(planner), false), ChartError);
    EXPECT_EQ(viewer->saveCount(), saved);
    QTest::qWait(200);
    EXPECT_FALSE(viewer->othersChanged());
}

// A save asked for again while the first still runs (the progress window lets a held F12 or a
// second click through) is refused: joined into the first, its COMMIT would end the first half-way
// and leave the rest of it outside any transaction, unannounced.
TEST_F(ServerSessionTest, ASaveAskedForWhileOneRunsIsRefusedAndTheFirstStaysWhole)
{
    auto saver = session();
    auto viewer = session();
    TavoraChartCtl planner;
    planner.InitProperties();
    planner.setErrorReports(RE_RAISE);
    clsControlTimetable target(planner);
    const qint64 loaded = saver->read(planner.mp_oModel(), target);
    planner.GanttItems()->mp_oAt(1)->setCaption(QStringLiteral("changed"));

    bool asked = false;
    std::optional<ChartError> refused;
    QTimer::singleShot(0, [&] {
        asked = true;
        try {
            (void)saver->write(planner.mp_oModel(), clsControlTimetable(planner), false);
        } catch (const ChartError &e) {
            refused = e;
        }
    });
    const qint64 saved = saver->write(planner.mp_oModel(), clsControlTimetable(planner), false);
    ASSERT_TRUE(asked) << "the second save never ran during the first";
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Number, PersistErrorNumber::ServerFailure);
    EXPECT_EQ(saved, loaded + 1);
    EXPECT_EQ(viewer->saveCount(), saved);
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT count(*) FROM \"Workshop\".\"GanttItems\" "
                                                    "WHERE \"Caption\" = 'changed'")),
              QStringLiteral("1"));

    // The connection goes on serving the planner, a read included.
    planner.GanttItems()->mp_oAt(1)->setCaption(QStringLiteral("again"));
    EXPECT_EQ(saver->write(planner.mp_oModel(), clsControlTimetable(planner), false), saved + 1);
    EXPECT_EQ(saver->read(planner.mp_oModel(), target), saved + 1);
}

TEST_F(ServerSessionTest, AMissingTimetableIsRefusedByName)
{
    try {
        ServerTimetableSession missing(server->address(database, QStringLiteral("Elsewhere")));
        ADD_FAILURE() << "connected to a timetable that does not exist";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, PersistErrorNumber::NoSuchTimetable);
        EXPECT_TRUE(e.Description.contains(QStringLiteral("Elsewhere"))) << e.Description.toStdString();
    }
}

// Once the owner has opened the timetable, another user given its rights (as the README grants
// them) shares it, with the password from the client library's environment.
TEST_F(ServerSessionTest, AUserGrantedTheTimetableSharesIt)
{
    auto owner = session();
    (void)server->psql(database, QStringLiteral("GRANT USAGE ON SCHEMA \"Workshop\" TO %1; "
                                                "GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA \"Workshop\" TO %1; "
                                                "GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA \"Workshop\" TO %1")
                                     .arg(server->passwordRole));
    qputenv("PGPASSWORD", server->password.toUtf8());
    ServerTimetableSession colleague(server->address(database, QStringLiteral("Workshop"), server->passwordRole));
    qunsetenv("PGPASSWORD");
    colleague.enrol(QStringLiteral("PC2"), QStringLiteral("ben"));
    ASSERT_TRUE(colleague.takeEditLock());
    EXPECT_FALSE(owner->takeEditLock());

    TavoraChartCtl planner;
    planner.InitProperties();
    planner.setErrorReports(RE_RAISE);
    clsControlTimetable target(planner);
    const qint64 loaded = colleague.read(planner.mp_oModel(), target);
    planner.GanttItems()->Add(QStringLiteral("added by ben"), planner.GanttItems()->mp_oAt(1)->RowKey(), march2024(4, 8),
                              march2024(4, 9));
    EXPECT_EQ(colleague.write(planner.mp_oModel(), clsControlTimetable(planner), false), loaded + 1);
    EXPECT_EQ(server->psql(database, QStringLiteral("SELECT count(*) FROM \"Workshop\".\"GanttItems\" "
                                                    "WHERE \"Caption\" = 'added by ben'")),
              QStringLiteral("1"));
}

} // namespace
