#include "document_fixture.h"

#include "lock_client_process.h"
#include "multiuser/lock_record.h"
#include "probed_planner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>

using namespace korvane::test;

// Another planner keeps the lock file locked: "Cannot access file", then "Terminating!" with the
// rescue copy of the changes, and no save question.
TEST_F(DocumentTest, LockFileHeldByAnotherProcessStopsTheProgram)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    options->setConfirmQuit(true);

    LockClientProcess holder({"--computer", "PC9", "--user", "other"});
    ASSERT_EQ(holder.ask("open " + plan), "ok");
    ASSERT_EQ(holder.ask("hold"), "held");
    multiUser->EditOk(false); // what the next state refresh asks

    ASSERT_EQ(recorder().messages.size(), 2u);
    EXPECT_EQ(recorder().messages[0].text, "Cannot access file '" + plan + ".LOCK'");
    EXPECT_TRUE(recorder().messages[1].text.startsWith("Terminating!\n"));
    EXPECT_TRUE(Terminating());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QDir(DocumentsFolder()).entryList({"plan rescue *.rcd"}).size(), 1);
    ASSERT_EQ(holder.ask("unhold"), "ok");
}

// The real program on a copy of a timetable: the day's backup and its lock record appear; a
// termination request ends it and leaves no lock file.
TEST_F(DocumentTest, RealProcessEndsOnTerminationRequest)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    const QString backup = plan + ".BACKUP." + QDate::currentDate().toString("yyyy-MM-dd");

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", dir.filePath("home"));
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(KORVANE_PLANNER, {plan});
    ASSERT_TRUE(program.waitForStarted());

    const auto connected = [&] {
        QFile lock(plan + ".LOCK");
        return lock.open(QIODevice::ReadOnly) && lock.size() >= 2 * LockRecord::Size;
    };
    EXPECT_TRUE(QTest::qWaitFor(connected, 30000));
    EXPECT_TRUE(QFileInfo::exists(backup));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(plan + ".LOCK"));
}

// Two planners on one timetable in a shared folder. The second is never touched: its timer
// alone notices that the first saved, and the first tick after the save shows the new
// appointment in its chart and its status bar's count.
TEST_F(DocumentTest, SecondPlannerFollowsTheFirstsSaveWithinOneTick)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", QDateTime(QDate::currentDate(), QTime(8, 0)),
                           QDateTime(QDate::currentDate(), QTime(9, 0))}});
    ProbedPlanner first(dir.filePath("first"), plan);
    ProbedPlanner second(dir.filePath("second"), plan);
    const auto loaded = [](const QString &state) {
        return ProbedPlanner::field(state, "items") == "1";
    };
    const QString firstLoaded = first.stateWhen(loaded, 30000);
    ASSERT_TRUE(loaded(firstLoaded)) << firstLoaded.toStdString() << "\nmessages: "
                                     << first.messages().toStdString();
    const QString secondLoaded = second.stateWhen(loaded, 30000);
    ASSERT_TRUE(loaded(secondLoaded)) << secondLoaded.toStdString() << "\nmessages: "
                                      << second.messages().toStdString();

    ASSERT_EQ(first.ask("edit"), "1");
    EXPECT_EQ(ProbedPlanner::field(first.ask("view"), "edit"), "F12 *Save*");
    ASSERT_EQ(first.ask("add Brakes"), "1");
    EXPECT_EQ(ProbedPlanner::field(first.ask("view"), "items"), "2");
    ASSERT_EQ(first.ask("save"), "1");
    const int ticksAtSave = ProbedPlanner::field(second.ask("view"), "ticks").toInt();

    const QString followed = second.stateWhen(
        [](const QString &state) { return ProbedPlanner::field(state, "items") == "2"; }, 30000);
    EXPECT_EQ(ProbedPlanner::field(followed, "captions"), "Oil change|Brakes");
    EXPECT_EQ(ProbedPlanner::field(followed, "items"), "2");
    EXPECT_LE(ProbedPlanner::field(followed, "ticks").toInt(), ticksAtSave + 1) << followed.toStdString();
}
