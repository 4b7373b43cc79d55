#include "probed_planner.h"
#include "server_fixture.h"

#include <QElapsedTimer>

using namespace korvane::test;

namespace {

// How soon the planners that only view must show another planner's save, without any input.
constexpr int FollowWithinMs = 1000;

} // namespace

// Three real planners on one timetable of the server: exactly one edits; the others show its
// save within a second without a tick of their timers; killing the editor frees the lock at once.
TEST_F(ServerDocumentTest, PlannerProcessesShareOneTimetableOnTheServer)
{
    const QDate today = QDate::currentDate();
    putOnServer({{"Oil change", QDateTime(today, QTime(8, 0)), QDateTime(today, QTime(9, 0))}});
    ProbedPlanner first(dir.filePath("first"), address());
    ProbedPlanner second(dir.filePath("second"), address());
    ProbedPlanner third(dir.filePath("third"), address());
    const auto loaded = [](const QString &state) { return ProbedPlanner::field(state, "items") == "1"; };
    for (ProbedPlanner *planner : {&first, &second, &third}) {
        const QString state = planner->stateWhen(loaded, 30000);
        ASSERT_TRUE(loaded(state)) << state.toStdString();
    }

    ASSERT_EQ(first.ask("edit"), "1") << first.messages().toStdString();
    for (ProbedPlanner *viewer : {&second, &third}) {
        ASSERT_EQ(viewer->ask("tick"), "ok");
        EXPECT_EQ(ProbedPlanner::field(viewer->ask("view"), "edit"), "*Locked*");
        EXPECT_EQ(viewer->ask("edit"), "0");
    }

    ASSERT_EQ(first.ask("add Brakes"), "1");
    const int secondTicks = ProbedPlanner::field(second.ask("view"), "ticks").toInt();
    QElapsedTimer sinceSave;
    ASSERT_EQ(first.ask("save"), "1");
    sinceSave.start();
    const auto followed = [](const QString &state) {
        return ProbedPlanner::field(state, "captions") == "Oil change|Brakes";
    };
    for (ProbedPlanner *viewer : {&second, &third}) {
        const QString state = viewer->stateWhen(followed, 10000);
        EXPECT_TRUE(followed(state)) << state.toStdString();
    }
    EXPECT_LT(sinceSave.elapsed(), FollowWithinMs);
    EXPECT_EQ(ProbedPlanner::field(second.ask("view"), "ticks").toInt(), secondTicks);

    // The editor is killed while it holds the lock: the next planner edits at once.
    ASSERT_EQ(first.ask("edit"), "1") << first.messages().toStdString();
    ASSERT_TRUE(first.isRunning());
    ASSERT_EQ(second.ask("tick"), "ok");
    ASSERT_EQ(second.ask("edit"), "0");
    first.kill();
    // The server ends the killed planner's session the moment it sees the connection closed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.ask("tick") == "ok" && second.ask("edit") == "1"; },
                                FollowWithinMs));
    ASSERT_EQ(third.ask("tick"), "ok");
    EXPECT_EQ(third.ask("edit"), "0");

    // The server drops every connection (a restart): the planners carry on, and edit again on
    // new connections once the lock holder has given it back.
    cutConnections();
    for (ProbedPlanner *planner : {&second, &third}) {
        ASSERT_EQ(planner->ask("tick"), "ok");
        EXPECT_TRUE(planner->isRunning());
    }
    EXPECT_EQ(second.ask("edit"), "1"); // its lock, taken up again on the new connection
    for (ProbedPlanner *planner : {&second, &third})
        EXPECT_EQ(planner->messages(), QString());
    EXPECT_EQ(server->psql(database, "SELECT count(*) FROM \"Workshop\".korvane_planners "
                                     "WHERE pid IN (SELECT pid FROM pg_stat_activity)"),
              "2");
}
