#include "lock_client_process.h"
#include "multiuser_fixture.h"

#include "common/placeholders.h"
#include "multiuser/liveness_mark.h"

#include <QFileInfo>

#include <iostream>
#include <map>
#include <random>
#include <set>

namespace {

const QString Ok = QStringLiteral("ok");

} // namespace

TEST(LivenessMarkTest, MarkShowsWhileHeldAndGoesWithIt)
{
    const QString id = NewGuidKey();
    EXPECT_EQ(LivenessMark::of(id), LivenessMark::Liveness::Gone);
    {
        LivenessMark mark(id);
        ASSERT_TRUE(mark.isHeld());
        EXPECT_EQ(LivenessMark::of(id), LivenessMark::Liveness::Alive);
        EXPECT_FALSE(LivenessMark(id).isHeld()) << "one holder per ID";
    }
    EXPECT_EQ(LivenessMark::of(id), LivenessMark::Liveness::Gone);
    // A name no address can hold cannot be judged.
    EXPECT_EQ(LivenessMark::of(QString(200, QLatin1Char('x'))), LivenessMark::Liveness::Unknown);
}

// Records in the lock file that this computer's crashed planners left behind: record 1 and a
// connection of PC1 with IDs nobody holds. A live PC1 planner, a live planner under another
// name and a record of another computer stay untouched.
TEST_F(MultiUserTest, StaleRecordsOfThisComputerAreFreed)
{
    auto live = coordinator(QStringLiteral("PC1"));
    live->setFilename(timetable);
    const QDateTime crashed = Morning.addDays(-1);
    const LockRecord deadEditor =
        LockRecord::taken(crashed, QStringLiteral("PC1"), QStringLiteral("ann"), NewGuidKey());
    const LockRecord deadViewer =
        LockRecord::taken(crashed, QStringLiteral("PC1"), QStringLiteral("bob"), NewGuidKey());
    const LockRecord remote =
        LockRecord::taken(Morning, QStringLiteral("PC9"), QStringLiteral("eve"), NewGuidKey());
    QByteArray bytes = lockBytes();
    bytes.replace(0, LockRecord::Size, deadEditor.bytes());
    bytes += deadViewer.bytes() + remote.bytes();
    writeLockBytes(bytes);

    QList<ActiveUser> users;
    EXPECT_EQ(live->GetUsers(users), 2) << "the dead viewer is not listed";
    EXPECT_TRUE(live->EditOk(false)) << "a dead planner's edit lock counts as free";
    EXPECT_EQ(record(0).bytes(), deadEditor.bytes()) << "looking takes nothing";

    // A PC2 planner judges nothing of PC1's.
    auto other = coordinator(QStringLiteral("PC2"), Morning.addSecs(60));
    other->setFilename(timetable);
    EXPECT_FALSE(other->EditOk(false));
    EXPECT_TRUE(record(2).isHeldBy(deadViewer.connectionId()));
    EXPECT_EQ(lockBytes().size(), 5 * LockRecord::Size);

    // The next PC1 planner frees both records, stamped with the time of freeing, and takes the
    // dead viewer's slot.
    auto next = coordinator(QStringLiteral("PC1"), Morning.addSecs(120));
    next->setFilename(timetable);
    EXPECT_TRUE(record(0).isFree());
    EXPECT_EQ(record(0).timeText(), QStringLiteral("07:11"));
    EXPECT_TRUE(record(2).isHeldBy(next->ID()));
    EXPECT_EQ(record(3).bytes(), remote.bytes());
    EXPECT_TRUE(next->TransactionBeginn());
    EXPECT_FALSE(live->EditOk(false)) << "a live holder is never displaced";
    EXPECT_FALSE(live->TransactionBeginn());
    EXPECT_TRUE(record(0).isHeldBy(next->ID()));

    // The other computer's record keeps the file when every planner here has gone.
    for (auto *planner : {live.get(), other.get(), next.get()})
        EXPECT_TRUE(planner->ReleaseFile());
    EXPECT_EQ(record(3).bytes(), remote.bytes());
}

// A planner's records count as live until Terminate, and as stale afterwards.
TEST_F(MultiUserTest, TerminateDropsTheMark)
{
    auto first = coordinator(QStringLiteral("PC1"));
    auto second = coordinator(QStringLiteral("PC1"));
    first->setFilename(timetable);
    second->setFilename(timetable);
    ASSERT_TRUE(first->TransactionBeginn());
    EXPECT_FALSE(second->EditOk(false));
    EXPECT_EQ(LivenessMark::of(first->ID()), LivenessMark::Liveness::Alive);
    first->Terminate();
    EXPECT_EQ(LivenessMark::of(first->ID()), LivenessMark::Liveness::Gone);
    EXPECT_TRUE(second->EditOk(false));
}

// A planner killed while editing: another planner of the same computer takes the edit lock
// over, and the file stays made of whole records.
TEST_F(MultiUserTest, KilledEditorsLockIsTakenOver)
{
    LockClientProcess dead(ClientNamed(QStringLiteral("BAY")));
    LockClientProcess viewer(ClientNamed(QStringLiteral("BAY")));
    ASSERT_EQ(dead.ask(QStringLiteral("open ") + timetable), Ok);
    ASSERT_EQ(viewer.ask(QStringLiteral("open ") + timetable), Ok);
    ASSERT_EQ(dead.ask(QStringLiteral("edit")), ClientYes);
    const QString deadId = dead.ask(QStringLiteral("id"));
    EXPECT_EQ(viewer.ask(QStringLiteral("editok")), ClientNo);

    dead.kill();
    EXPECT_TRUE(record(0).isHeldBy(deadId)) << "nothing was released";
    EXPECT_EQ(viewer.ask(QStringLiteral("users")), QStringLiteral("1"));
    EXPECT_EQ(viewer.ask(QStringLiteral("editok")), ClientYes);
    EXPECT_EQ(viewer.ask(QStringLiteral("edit")), ClientYes);
    EXPECT_TRUE(record(0).isHeldBy(viewer.ask(QStringLiteral("id"))));
    EXPECT_EQ(lockBytes().size(), 3 * LockRecord::Size);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(record(i).bytes().right(2), QByteArray("\r\n")) << "record " << i;
    EXPECT_EQ(viewer.ask(QStringLiteral("messages")), QString());
}

// A planner killed while only connected: the next connection reuses its record, and the last
// live planner's release deletes the lock file. A killed planner of another computer keeps its
// record, and so the file.
TEST_F(MultiUserTest, KilledConnectionsAreReusedAndDoNotKeepTheFile)
{
    LockClientProcess first(ClientNamed(QStringLiteral("BAY")));
    LockClientProcess second(ClientNamed(QStringLiteral("BAY")));
    ASSERT_EQ(first.ask(QStringLiteral("open ") + timetable), Ok);
    ASSERT_EQ(second.ask(QStringLiteral("open ") + timetable), Ok);
    first.kill();

    LockClientProcess third(ClientNamed(QStringLiteral("BAY")));
    ASSERT_EQ(third.ask(QStringLiteral("open ") + timetable), Ok);
    EXPECT_TRUE(record(1).isHeldBy(third.ask(QStringLiteral("id"))));
    EXPECT_EQ(lockBytes().size(), 3 * LockRecord::Size);
    third.kill();
    EXPECT_EQ(second.ask(QStringLiteral("users")), QStringLiteral("1"));
    EXPECT_EQ(second.ask(QStringLiteral("release")), ClientYes);
    EXPECT_FALSE(QFileInfo::exists(lockfile()));

    LockClientProcess remote(ClientNamed(QStringLiteral("YARD")));
    LockClientProcess local(ClientNamed(QStringLiteral("BAY")));
    ASSERT_EQ(remote.ask(QStringLiteral("open ") + timetable), Ok);
    ASSERT_EQ(remote.ask(QStringLiteral("edit")), ClientYes);
    const QString remoteId = remote.ask(QStringLiteral("id"));
    remote.kill();
    ASSERT_EQ(local.ask(QStringLiteral("open ") + timetable), Ok);
    EXPECT_EQ(local.ask(QStringLiteral("editok")), ClientNo);
    EXPECT_EQ(local.ask(QStringLiteral("users")), QStringLiteral("2"));
    EXPECT_EQ(local.ask(QStringLiteral("release")), ClientYes);
    ASSERT_TRUE(QFileInfo::exists(lockfile()));
    EXPECT_TRUE(record(0).isHeldBy(remoteId));
    EXPECT_TRUE(record(1).isHeldBy(remoteId));
}

// Eight planners take and give back the edit lock while a ninth, of the same computer as one of
// them, kills itself at random points and starts again. Every hold is witnessed in a shared log:
// a hold begins only after the previous one ended or its holder died.
TEST_F(MultiUserTest, StressWithAKilledPlannerNeverHoldsTheLockTwice)
{
    constexpr int Clients = 8;
    constexpr int Rounds = 100;
    constexpr int Crashes = 6;
    const unsigned seed = std::random_device{}();
    std::cout << "stale lock stress seed " << seed << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killStep(1, 4 * 20);

    const QString log = dir.filePath(QStringLiteral("holds.log"));
    std::vector<std::unique_ptr<LockClientProcess>> clients;
    std::set<QString> ids;
    for (int i = 0; i < Clients; ++i) {
        clients.push_back(std::make_unique<LockClientProcess>(ClientNamed(QStringLiteral("PC%1").arg(i))));
        ASSERT_EQ(clients.back()->ask(QStringLiteral("open ") + timetable), Ok);
        ids.insert(clients.back()->ask(QStringLiteral("id")));
    }
    for (auto &client : clients)
        client->send(QStringLiteral("stress %1 %2").arg(Rounds).arg(log));

    std::set<QByteArray> killedPids;
    for (int crash = 0; crash < Crashes; ++crash) {
        LockClientProcess crasher(ClientNamed(QStringLiteral("PC0")));
        ASSERT_EQ(crasher.ask(QStringLiteral("open ") + timetable), Ok) << "seed " << seed;
        killedPids.insert(QByteArray::number(crasher.pid()));
        crasher.send(QStringLiteral("stress 1000 %1 %2").arg(log).arg(killStep(random)));
        ASSERT_TRUE(crasher.waitForEnd()) << "seed " << seed;
    }
    // Only a planner of the crashers' computer judges their records, and PC0 may have finished
    // its rounds already: one connecting now frees a hold the last crasher left behind.
    LockClientProcess sweeper(ClientNamed(QStringLiteral("PC0")));
    ASSERT_EQ(sweeper.ask(QStringLiteral("open ") + timetable), Ok) << "seed " << seed;
    for (auto &client : clients)
        EXPECT_EQ(client->answer(600000), QStringLiteral("done 0")) << "seed " << seed;

    QFile witness(log);
    ASSERT_TRUE(witness.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = witness.readAll().split('\n');
    lines.removeLast();
    std::map<QByteArray, int> holds;
    for (int i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].startsWith("B ")) << "line " << i << ", seed " << seed;
        const QByteArray pid = lines[i].mid(2);
        ++holds[pid];
        // A hold that never ended is a crasher's last; the next line begins a new hold.
        if (i + 1 == lines.size() || lines[i + 1].startsWith("B ")) {
            EXPECT_TRUE(killedPids.count(pid)) << "line " << i << ", seed " << seed;
            continue;
        }
        ASSERT_EQ(lines[i + 1], "E " + pid) << "line " << i + 1 << ", seed " << seed;
        ++i;
    }
    for (auto &client : clients)
        EXPECT_EQ(client->ask(QStringLiteral("messages")), QString());
    EXPECT_EQ(sweeper.ask(QStringLiteral("release")), ClientYes);
    // PC0 goes last: only a planner of the crashers' computer judges their records.
    for (auto client = clients.rbegin(); client != clients.rend(); ++client)
        EXPECT_EQ((*client)->ask(QStringLiteral("release")), ClientYes);
    EXPECT_FALSE(QFileInfo::exists(lockfile())) << "the crashers' records do not keep the file";
}
