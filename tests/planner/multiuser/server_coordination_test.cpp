#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "multiuser/server_sharing.h"
#include "persist/server_timetable.h"
#include "support/test_server.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace korvane::test;

namespace {

// Coordinators of planners on one timetable of the suite's server.
class ServerCoordinationTest : public ::testing::Test
{
protected:
    static inline const QDateTime Morning{QDate(2024, 3, 5), QTime(7, 9, 30)};

    void SetUp() override
    {
        KORVANE_REQUIRE_TEST_SERVER(running);
        server = running;
        database = server->databaseForCurrentTest();
        TavoraChartCtl chart;
        FillDefaultContent(chart);
        chart.Rows()->Add(QStringLiteral("K1"), QStringLiteral("Bay 1"), true, true, QStringLiteral("Resources"));
        writeNewServerTimetable(chart.mp_oModel(), clsControlTimetable(chart), address());
    }

    [[nodiscard]] QString address() const { return server->address(database, QStringLiteral("Workshop")); }

    std::unique_ptr<clsMultiUser> planner(const QString &computer)
    {
        auto coordinator = std::make_unique<clsMultiUser>(MultiUserHost{
            computer, QStringLiteral("user of ") + computer, [] { return Morning; }, [](std::chrono::milliseconds) {}});
        coordinator->setFilename(address());
        return coordinator;
    }

    const TestServer *server = nullptr;
    QString database;
};

// One planner edits; the others see it in the users list and cannot take the lock until it is
// given back or its planner ends.
TEST_F(ServerCoordinationTest, OnePlannerEditsAndTheOthersSeeWho)
{
    auto first = planner(QStringLiteral("PC1"));
    auto second = planner(QStringLiteral("PC2"));
    ASSERT_NE(first->Server(), nullptr);
    EXPECT_TRUE(first->EditOk(false));
    ASSERT_TRUE(first->TransactionBeginn());
    EXPECT_FALSE(first->EditOk(false)); // held, by this planner
    EXPECT_FALSE(second->EditOk(false));
    EXPECT_FALSE(second->TransactionBeginn());
    EXPECT_FALSE(first->EditLockLost());

    QList<ActiveUser> users;
    ASSERT_EQ(second->GetUsers(users), 2);
    EXPECT_EQ(users[0].computerName, QStringLiteral("PC1"));
    EXPECT_TRUE(users[0].holdsEditLock);
    EXPECT_EQ(users[1].userName, QStringLiteral("user of PC2"));
    EXPECT_FALSE(users[1].holdsEditLock);
    EXPECT_EQ(users[1].date, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));

    ASSERT_TRUE(first->TransactionCommit());
    ASSERT_TRUE(second->TransactionBeginn());
    second->Terminate();
    second.reset();
    EXPECT_TRUE(first->TransactionBeginn());
    ASSERT_EQ(first->GetUsers(users), 1);
}

// The others learn at once, without a question of their own, that a planner took the edit lock,
// and that it is free again when that planner ends while it edits (killed, cut off), which sends
// no word.
TEST_F(ServerCoordinationTest, TheOthersLearnAtOnceThatTheLockIsTakenAndThatItsHolderEnded)
{
    auto editor = planner(QStringLiteral("PC1"));
    auto viewer = planner(QStringLiteral("PC2"));
    QSignalSpy taken(viewer.get(), &clsMultiUser::OthersSaved);
    ASSERT_TRUE(editor->TransactionBeginn());
    ASSERT_TRUE(taken.wait(1000));
    EXPECT_FALSE(viewer->NeedSync()); // nothing to reload
    EXPECT_FALSE(viewer->EditOk(false)); // as the window's refresh asks
    QSignalSpy freed(viewer.get(), &clsMultiUser::OthersSaved);
    QTest::qWait(1200);
    EXPECT_EQ(freed.count(), 0); // still held: nothing to tell

    (void)server->psql(database, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_locks "
                                                "WHERE locktype = 'advisory' AND granted"));
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(freed.wait(2000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_TRUE(viewer->TransactionBeginn());
    QTest::qWait(1200);
    EXPECT_EQ(freed.count(), 1); // its own lock is no news
}

// A save reaches the other planners as a signal, at once, and marks the timetable for reloading;
// the saver knows the save is its own.
TEST_F(ServerCoordinationTest, ASaveIsFollowedByTheOthersAtOnce)
{
    auto saver = planner(QStringLiteral("PC1"));
    auto viewer = planner(QStringLiteral("PC2"));
    TavoraChartCtl chart;
    chart.InitProperties();
    saver->ServerFor(address()).read(chart);
    EXPECT_FALSE(viewer->NeedSync());

    ASSERT_TRUE(saver->TransactionBeginn());
    chart.GanttItems()->Add(QStringLiteral("Brakes"), QStringLiteral("K1"), 45356.3, 45356.4);
    QSignalSpy announced(viewer.get(), &clsMultiUser::OthersSaved);
    QSignalSpy own(saver.get(), &clsMultiUser::OthersSaved);
    QElapsedTimer elapsed;
    elapsed.start();
    saver->Server()->write(chart, false);
    saver->setFilename(address()); // as a save ends edit mode
    ASSERT_TRUE(announced.wait(1000));
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_TRUE(viewer->NeedSync());
    EXPECT_TRUE(saver->SaveStampIsOwn());
    EXPECT_FALSE(viewer->SaveStampIsOwn());
    EXPECT_FALSE(saver->NeedSync());
    QTest::qWait(100);
    EXPECT_EQ(own.count(), 0);

    TavoraChartCtl reloaded;
    reloaded.InitProperties();
    viewer->ServerFor(address()).read(reloaded);
    EXPECT_EQ(reloaded.GanttItems()->Count(), 1);
    EXPECT_FALSE(viewer->NeedSync());
}

} // namespace
