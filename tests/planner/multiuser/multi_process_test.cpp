/*
 * Drives real lock_client processes against the fixture's timetable to check coordination through
 * the shared lock file. Record 0 carries the edit lock and takes the holder's computer name while
 * the lock is held; each connected planner adds one record after it, so n clients make n + 1
 * records. The tests cover taking and returning the edit lock, the users count and deletion of the
 * file, a lock file held by another process, save stamps and NeedSync, and eight processes
 * competing for the edit lock with a shared log as witness.
 */
#include "lock_client_process.h"
#include "multiuser_fixture.h"

#include "support/dialog_recorder.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <map>
#include <set>

using korvane::test::dialogRecorder;

// Two planners on one file: two connection records, and the second cannot edit until the
// first gives the lock back.
TEST_F(MultiUserTest, SecondProcessWaitsForTheFirstToCommit)
{
    LockClientProcess first(ClientNamed(QStringLiteral("PC1")));
    LockClientProcess second(ClientNamed(QStringLiteral("PC2")));
    ASSERT_EQ(first.ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    ASSERT_EQ(second.ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    // Two connections plus record 0 make three records.
    ASSERT_EQ(lockBytes().size(), 3 * LockRecord::Size);
    EXPECT_TRUE(record(1).isHeldBy(first.ask(QStringLiteral("id"))));
    EXPECT_TRUE(record(2).isHeldBy(second.ask(QStringLiteral("id"))));

    EXPECT_EQ(first.ask(QStringLiteral("edit")), ClientYes);
    // While the first client holds the edit lock, the second client's EditOk and TransactionBeginn
    // both answer 0.
    EXPECT_EQ(second.ask(QStringLiteral("editok")), ClientNo);
    EXPECT_EQ(second.ask(QStringLiteral("edit")), ClientNo);
    EXPECT_EQ(record(0).computerName(), QStringLiteral("PC1"));

    EXPECT_EQ(first.ask(QStringLiteral("commit")), ClientYes);
    // After the commit the lock is free for the second client, and once it takes the lock the
    // first client's EditOk turns 0.
    EXPECT_EQ(second.ask(QStringLiteral("editok")), ClientYes);
    EXPECT_EQ(second.ask(QStringLiteral("edit")), ClientYes);
    EXPECT_EQ(first.ask(QStringLiteral("editok")), ClientNo);
    // The hand-over raised no message box in the first client.
    EXPECT_EQ(first.ask(QStringLiteral("messages")), QString());
}

// Connections show in the users list and vanish on release; the last release deletes the file.
TEST_F(MultiUserTest, ConnectionsComeAndGoAcrossProcesses)
{
    LockClientProcess first(ClientNamed(QStringLiteral("PC1")));
    LockClientProcess second(ClientNamed(QStringLiteral("PC2")));
    LockClientProcess third(ClientNamed(QStringLiteral("PC3")));
    for (LockClientProcess *client : {&first, &second, &third})
        ASSERT_EQ(client->ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    // The count includes the asking client's own connection.
    EXPECT_EQ(first.ask(QStringLiteral("users")), QStringLiteral("3"));

    EXPECT_EQ(second.ask(QStringLiteral("release")), ClientYes);
    EXPECT_EQ(first.ask(QStringLiteral("users")), QStringLiteral("2"));
    EXPECT_EQ(third.ask(QStringLiteral("release")), ClientYes);
    EXPECT_EQ(first.ask(QStringLiteral("users")), QStringLiteral("1"));
    // The file stays while one connection is left; only the last release deletes it.
    EXPECT_TRUE(QFileInfo::exists(lockfile()));

    EXPECT_EQ(first.ask(QStringLiteral("release")), ClientYes);
    EXPECT_FALSE(QFileInfo::exists(lockfile()));
}

// Another planner keeps the lock file locked: four attempts, a wait between each, then the
// coordinator gives up for good and asks the program to stop.
TEST_F(MultiUserTest, LockFileHeldElsewhereMakesTheCoordinatorUnavailable)
{
    LockClientProcess holder(ClientNamed(QStringLiteral("PC9")));
    ASSERT_EQ(holder.ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    // The holder keeps the lock file itself locked until "unhold", so every attempt by the planner
    // finds it busy.
    ASSERT_EQ(holder.ask(QStringLiteral("hold")), QStringLiteral("held"));

    auto planner = coordinator(QStringLiteral("PC1"));
    QStringList statuses;
    QObject::connect(planner.get(), &clsMultiUser::ShowStatus,
                     [&](bool &, const QString &message) { statuses.append(message); });
    QSignalSpy panic(planner.get(), &clsMultiUser::PanicAbort);

    // The retries happen inside setFilename: four tries, each reporting "File was locked!", with
    // three 1-second waits between them recorded by the fixture.
    planner->setFilename(timetable);

    EXPECT_EQ(statuses, QStringList(4, QStringLiteral("File was locked!")));
    EXPECT_EQ(waits, std::vector<std::chrono::milliseconds>(3, std::chrono::seconds(1)));
    EXPECT_TRUE(planner->Unavailable());
    EXPECT_EQ(panic.count(), 1);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              QStringLiteral("Cannot access file '%1'").arg(lockfile()));
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);

    EXPECT_EQ(holder.ask(QStringLiteral("unhold")), QStringLiteral("ok"));
    // Once unavailable, the coordinator does not try again even after the file is free: no fifth
    // status appears.
    EXPECT_FALSE(planner->TransactionBeginn()) << "unavailable for good";
    EXPECT_EQ(statuses.size(), 4);
    // Two records means record 0 plus the holder's connection; the planner never added its own.
    EXPECT_EQ(lockBytes().size(), 2 * LockRecord::Size) << "nothing was written";
}

// After another planner saved, NeedSync turns true until SyncDone; the saver itself does not
// reload its own file.
TEST_F(MultiUserTest, NeedSyncAfterAnotherProcessSaved)
{
    LockClientProcess viewer(ClientNamed(QStringLiteral("PC1")));
    LockClientProcess editor(ClientNamed(QStringLiteral("PC2")));
    ASSERT_EQ(viewer.ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    ASSERT_EQ(editor.ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
    EXPECT_EQ(viewer.ask(QStringLiteral("needsync")), ClientNo);

    ASSERT_EQ(editor.ask(QStringLiteral("edit")), ClientYes);
    // A save appends to the timetable, hands the filename to the coordinator again and writes a
    // new save stamp.
    ASSERT_EQ(editor.ask(QStringLiteral("save")), QStringLiteral("ok"));

    // The editor's stamp is its own, so it does not need to reload.
    EXPECT_EQ(editor.ask(QStringLiteral("needsync")), ClientNo);
    EXPECT_EQ(editor.ask(QStringLiteral("ownstamp")), ClientYes);
    EXPECT_EQ(editor.ask(QStringLiteral("editok")), ClientYes) << "saving ended edit mode";
    EXPECT_EQ(viewer.ask(QStringLiteral("ownstamp")), ClientNo);
    // The viewer sees a stamp that is not its own until it calls syncdone.
    EXPECT_EQ(viewer.ask(QStringLiteral("needsync")), ClientYes);
    EXPECT_EQ(viewer.ask(QStringLiteral("syncdone")), QStringLiteral("ok"));
    EXPECT_EQ(viewer.ask(QStringLiteral("needsync")), ClientNo);
}

// Eight planners take and give back the edit lock 200 times each. Every hold is witnessed in a
// shared log; holds never overlap, record 1 always names the holder, and the lock file stays
// made of whole, well-formed records.
TEST_F(MultiUserTest, StressEightProcessesNeverHoldTheLockTwice)
{
    constexpr int Clients = 8;
    constexpr int Rounds = 200;
    // One log inside the fixture directory is shared by all eight clients.
    const QString log = dir.filePath(QStringLiteral("holds.log"));
    std::vector<std::unique_ptr<LockClientProcess>> clients;
    std::set<QString> ids;
    for (int i = 0; i < Clients; ++i) {
        const QString computer = QStringLiteral("PC%1").arg(i);
        clients.push_back(std::make_unique<LockClientProcess>(ClientNamed(computer)));
        ASSERT_EQ(clients.back()->ask(QStringLiteral("open ") + timetable), QStringLiteral("ok"));
        // The connection IDs are collected so they can be matched later against the records left
        // in the file.
        ids.insert(clients.back()->ask(QStringLiteral("id")));
    }

    // Every command is sent before any answer is read, so all eight loops run at the same time.
    // "done 0" means no client ever found record 0 without its own ID while it held the lock.
    for (auto &client : clients)
        client->send(QStringLiteral("stress %1 %2").arg(Rounds).arg(log));
    for (auto &client : clients)
        EXPECT_EQ(client->answer(600000), QStringLiteral("done 0"));

    QFile witness(log);
    ASSERT_TRUE(witness.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = witness.readAll().split('\n');
    // Each hold writes one B line and one E line; the final newline adds one empty element, so 2 ×
    // 8 × 200 + 1 = 3201.
    ASSERT_EQ(lines.size(), 2 * Clients * Rounds + 1);
    std::map<QByteArray, int> holds;
    // Each B line must be followed directly by the E line of the same pid. If another process had
    // written a line while a hold was open, the pairs would break, so this shows that no two holds
    // overlapped.
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        ASSERT_TRUE(lines[i].startsWith("B ")) << "line " << i << ": " << lines[i].constData();
        ASSERT_EQ(lines[i + 1], "E " + lines[i].mid(2)) << "line " << i + 1;
        ++holds[lines[i].mid(2)];
    }
    EXPECT_EQ(holds.size(), std::size_t(Clients));
    for (const auto &[pid, count] : holds)
        EXPECT_EQ(count, Rounds) << pid.constData();

    const QByteArray bytes = lockBytes();
    // Nine records means record 0 plus one per client; the stress loop did not add records.
    ASSERT_EQ(bytes.size(), (Clients + 1) * LockRecord::Size);
    EXPECT_TRUE(record(0).isFree());
    std::set<QString> listed;
    // Every record ends in CR LF, has a valid date and keeps a blank reserved field, so none was
    // torn or half-written.
    for (int i = 0; i <= Clients; ++i) {
        const LockRecord r = record(i);
        EXPECT_EQ(r.bytes().right(2), QByteArray("\r\n")) << "record " << i;
        EXPECT_TRUE(r.date().isValid()) << "record " << i;
        EXPECT_EQ(r.bytes().mid(LockRecord::ReservedField.offset, 200), QByteArray(200, ' '));
        if (i > 0)
            listed.insert(r.connectionId());
    }
    // Records 1 to 8 carry exactly the IDs that the clients reported.
    EXPECT_EQ(listed, ids);
    for (auto &client : clients) {
        EXPECT_EQ(client->ask(QStringLiteral("messages")), QString());
        // Only unavailability and panics are checked; status messages may have been shown during
        // the contention.
        EXPECT_TRUE(client->ask(QStringLiteral("state")).startsWith(
            QStringLiteral("unavailable=0 panics=0")));
    }

    // Releasing all eight connections deletes the file, as the last release did in the test above.
    for (auto &client : clients)
        EXPECT_EQ(client->ask(QStringLiteral("release")), ClientYes);
    EXPECT_FALSE(QFileInfo::exists(lockfile()));
}
