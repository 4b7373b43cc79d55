#include "multiuser_fixture.h"

#include "common/placeholders.h"

#include "multiuser/lock_file.h"
#include "multiuser/save_stamp.h"
#include "support/dialog_recorder.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

using korvane::test::dialogRecorder;

namespace {

const QString UnexpectedId = QStringLiteral("Unexpected ID by 'UnlockFile'!");

} // namespace

// An untitled timetable is always editable and never reloaded.
TEST_F(MultiUserTest, UntitledTimetableIsAlwaysEditable)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    QList<ActiveUser> users;

    EXPECT_TRUE(planner->ConnectToFile());
    EXPECT_TRUE(planner->EditOk(false));
    EXPECT_TRUE(planner->TransactionBeginn());
    EXPECT_TRUE(planner->TransactionActive());
    EXPECT_FALSE(planner->NeedSync());
    EXPECT_EQ(planner->GetUsers(users), 0);
    EXPECT_TRUE(planner->TransactionCommit());
    EXPECT_FALSE(planner->TransactionActive());
    EXPECT_TRUE(planner->ReleaseFile());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(QStringLiteral("plan.rcd")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

// Connecting creates the lock file: a fresh record 1, then this planner's connection.
TEST_F(MultiUserTest, FirstConnectionCreatesTheLockFile)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    planner->setFilename(timetable);

    EXPECT_EQ(planner->LockfileName(), timetable + QStringLiteral(".LOCK"));
    const QByteArray bytes = lockBytes();
    ASSERT_EQ(bytes.size(), 2 * LockRecord::Size);
    EXPECT_EQ(bytes.left(LockRecord::Size), LockRecord::fresh().bytes());
    EXPECT_EQ(record(1).bytes(),
              LockRecord::taken(Morning, QStringLiteral("PC1"), QStringLiteral("user of PC1"),
                                planner->ID())
                  .bytes());
    EXPECT_FALSE(planner->TransactionActive());
}

// A released record keeps its names with a blank ID and the release time; the next planner
// takes it over with its own date and time instead of growing the file.
TEST_F(MultiUserTest, FreedConnectionRecordIsReused)
{
    auto first = coordinator(QStringLiteral("PC1"));
    auto second = coordinator(QStringLiteral("PC2"), Morning.addSecs(3600));
    auto third = coordinator(QStringLiteral("PC3"), Morning.addSecs(7200));
    first->setFilename(timetable);
    second->setFilename(timetable);

    EXPECT_TRUE(first->ReleaseFile());
    EXPECT_TRUE(record(1).isFree());
    EXPECT_EQ(record(1).computerName(), QStringLiteral("PC1"));
    EXPECT_EQ(record(1).timeText(), QStringLiteral("07:09"));

    third->setFilename(timetable);
    EXPECT_EQ(lockBytes().size(), 3 * LockRecord::Size);
    EXPECT_TRUE(record(1).isHeldBy(third->ID()));
    EXPECT_EQ(record(1).computerName(), QStringLiteral("PC3"));
    EXPECT_EQ(record(1).timeText(), QStringLiteral("09:09"));
    EXPECT_TRUE(record(2).isHeldBy(second->ID()));
}

TEST_F(MultiUserTest, EditLockIsHeldByOnePlannerAtATime)
{
    auto first = coordinator(QStringLiteral("PC1"));
    auto second = coordinator(QStringLiteral("PC2"));
    first->setFilename(timetable);
    second->setFilename(timetable);

    ASSERT_TRUE(first->TransactionBeginn());
    EXPECT_TRUE(record(0).isHeldBy(first->ID()));
    EXPECT_EQ(record(0).computerName(), QStringLiteral("PC1"));
    EXPECT_FALSE(first->EditOk(false)) << "taken, even by this planner";
    EXPECT_FALSE(second->EditOk(false));
    EXPECT_FALSE(second->TransactionBeginn());
    EXPECT_FALSE(second->TransactionActive());
    // Asking again in edit mode keeps edit mode and the lock.
    EXPECT_TRUE(first->TransactionBeginn());
    EXPECT_TRUE(record(0).isHeldBy(first->ID()));

    EXPECT_TRUE(first->TransactionCancel());
    EXPECT_FALSE(first->TransactionActive());
    EXPECT_TRUE(record(0).isFree());
    EXPECT_EQ(record(0).bytes().left(16), QByteArray("2024/03/05 07:09")) << "date and time stay";
    EXPECT_TRUE(second->TransactionBeginn());
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// Giving the lock back when record 1 names someone else leaves record 1 alone.
TEST_F(MultiUserTest, ForeignIdInRecordOneIsLeftAlone)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    planner->setFilename(timetable);
    ASSERT_TRUE(planner->TransactionBeginn());
    const LockRecord intruder = LockRecord::taken(Morning, QStringLiteral("PC9"),
                                                  QStringLiteral("eve"), NewGuidKey());
    QByteArray bytes = lockBytes();
    bytes.replace(0, LockRecord::Size, intruder.bytes());
    writeLockBytes(bytes);

    EXPECT_TRUE(planner->TransactionCommit());

    EXPECT_FALSE(planner->TransactionActive());
    EXPECT_EQ(record(0).bytes(), intruder.bytes());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text, UnexpectedId);
}

// The list shows today's connections only: a record left behind yesterday does not appear.
TEST_F(MultiUserTest, UsersListsTodaysConnections)
{
    auto yesterday = coordinator(QStringLiteral("OLD-PC"), Morning.addDays(-1));
    auto today = coordinator(QStringLiteral("PC2"), Morning.addSecs(3600));
    yesterday->setFilename(timetable);
    today->setFilename(timetable);

    QList<ActiveUser> users{{QStringLiteral("stale"), {}, {}, {}}};
    ASSERT_EQ(today->GetUsers(users), 1);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].date, QStringLiteral("2024/03/05"));
    EXPECT_EQ(users[0].time, QStringLiteral("08:09"));
    EXPECT_EQ(users[0].computerName, QStringLiteral("PC2"));
    EXPECT_EQ(users[0].userName, QStringLiteral("user of PC2"));
}

TEST_F(MultiUserTest, LastReleaseDeletesTheLockFile)
{
    auto first = coordinator(QStringLiteral("PC1"));
    auto second = coordinator(QStringLiteral("PC2"));
    first->setFilename(timetable);
    second->setFilename(timetable);
    ASSERT_TRUE(second->TransactionBeginn());

    EXPECT_TRUE(second->ReleaseFile());
    EXPECT_FALSE(second->TransactionActive());
    EXPECT_TRUE(record(0).isFree()) << "releasing ends edit mode";
    EXPECT_TRUE(QFileInfo::exists(lockfile()));

    bool unregistered = false;
    first->setStoreUnregister([&] { unregistered = true; });
    first->Terminate();
    EXPECT_FALSE(QFileInfo::exists(lockfile()));
    EXPECT_TRUE(unregistered);
    EXPECT_TRUE(first->ReleaseFile()) << "a missing lock file is nothing to release";
}

// Handing over another file releases the old one and connects to the new one.
TEST_F(MultiUserTest, NewFilenameMovesTheConnection)
{
    const QString other = dir.filePath(QStringLiteral("other.rcd"));
    auto planner = coordinator(QStringLiteral("PC1"));
    planner->setFilename(timetable);
    planner->setFilename(other);

    EXPECT_FALSE(QFileInfo::exists(lockfile()));
    EXPECT_TRUE(QFileInfo::exists(other + QStringLiteral(".LOCK")));
    planner->setFilename({});
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral(".LOCK")));
    EXPECT_TRUE(planner->Filename().isEmpty());
}

// NeedSync: only outside edit mode, only while nobody else edits, and only until SyncDone.
TEST_F(MultiUserTest, NeedSyncFollowsChangesOfTheTimetable)
{
    auto viewer = coordinator(QStringLiteral("PC1"));
    auto editor = coordinator(QStringLiteral("PC2"));
    viewer->setFilename(timetable);
    editor->setFilename(timetable);
    EXPECT_FALSE(viewer->NeedSync());

    ASSERT_TRUE(editor->TransactionBeginn());
    QFile file(timetable);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("changed");
    file.close();
    EXPECT_FALSE(viewer->NeedSync()) << "the editor still holds the lock";
    editor->TransactionCommit();

    EXPECT_TRUE(viewer->NeedSync());
    viewer->SyncDone();
    EXPECT_FALSE(viewer->NeedSync());
}

// LockHasChanged tells the users list to read again; the edit-state checks of the main window
// (EditOk) do not use the change up.
TEST_F(MultiUserTest, LockHasChangedUntilTheUsersAreRead)
{
    auto planner = coordinator(QStringLiteral("PC1"));
    QList<ActiveUser> users;
    EXPECT_FALSE(planner->LockHasChanged()) << "no file";
    planner->setFilename(timetable);
    EXPECT_TRUE(planner->LockHasChanged());
    planner->GetUsers(users);
    EXPECT_FALSE(planner->LockHasChanged());

    touchLockFileLater();
    EXPECT_TRUE(planner->EditOk(false));
    EXPECT_TRUE(planner->LockHasChanged());
    planner->GetUsers(users);
    EXPECT_FALSE(planner->LockHasChanged());
}

TEST_F(MultiUserTest, SaveStampTellsOwnSavesFromOthers)
{
    auto saver = coordinator(QStringLiteral("PC1"));
    auto viewer = coordinator(QStringLiteral("PC2"));
    saver->setFilename(timetable);
    viewer->setFilename(timetable);

    EXPECT_FALSE(viewer->SaveStampIsOwn());
    const auto written = ReadSaveStampFile(timetable);
    ASSERT_TRUE(written.has_value()) << "a missing stamp is written first";
    EXPECT_EQ(written->size(), 38);

    ASSERT_TRUE(saver->WriteSaveStamp());
    QFile stamp(SaveStampName(timetable));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    const QByteArray content = stamp.readAll();
    EXPECT_EQ(content.size(), 40);
    EXPECT_TRUE(content.endsWith("\r\n"));
    EXPECT_NE(content.left(38), written->toLatin1());

    EXPECT_TRUE(saver->SaveStampIsOwn());
    EXPECT_FALSE(viewer->SaveStampIsOwn());
}

// A stamp that cannot be written whole (a file size limit stands in for a full disk) is reported,
// and the old stamp stays: the saver does not take the file on disk for its own.
TEST_F(MultiUserTest, SaveStampThatDoesNotFitKeepsTheOldOne)
{
    auto saver = coordinator(QStringLiteral("PC1"));
    saver->setFilename(timetable);
    ASSERT_TRUE(saver->WriteSaveStamp());
    const auto before = ReadSaveStampFile(timetable);
    auto other = coordinator(QStringLiteral("PC2"));
    other->setFilename(timetable);
    ASSERT_TRUE(other->WriteSaveStamp());
    const auto othersStamp = ReadSaveStampFile(timetable);
    {
        const korvane::test::FileSizeLimit limit(16);
        EXPECT_FALSE(saver->WriteSaveStamp());
    }
    EXPECT_EQ(ReadSaveStampFile(timetable), othersStamp);
    EXPECT_NE(othersStamp, before);
    EXPECT_FALSE(saver->SaveStampIsOwn());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              QStringLiteral("Error recreating file: ") + SaveStampName(timetable));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.GUID*")}, QDir::Files).size(), 1);
}

// A handler of ShowStatus may give up at once: no waiting, the coordinator is unavailable.
TEST_F(MultiUserTest, StatusHandlerCanGiveUpAtOnce)
{
    clsLockFile held;
    ASSERT_EQ(held.open(lockfile(), clsLockFile::Mode::CreateIfMissing, std::chrono::seconds(1)),
              clsLockFile::Status::Opened);
    auto planner = coordinator(QStringLiteral("PC1"));
    QStringList statuses;
    QObject::connect(planner.get(), &clsMultiUser::ShowStatus,
                     [&](bool &cancel, const QString &message) {
                         statuses.append(message);
                         cancel = true;
                     });
    QSignalSpy panic(planner.get(), &clsMultiUser::PanicAbort);

    planner->setFilename(timetable);

    EXPECT_EQ(statuses, QStringList{QStringLiteral("File was locked!")});
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(planner->Unavailable());
    EXPECT_EQ(panic.count(), 1);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text,
              QStringLiteral("Cannot access file '%1'").arg(lockfile()));
}

// Failures other than a held lock go to the error report: Retry tries again, Abort gives up.
TEST_F(MultiUserTest, OtherOpenFailuresAreReported)
{
    const QString unreachable = dir.filePath(QStringLiteral("no-such-folder/plan.rcd"));
    auto planner = coordinator(QStringLiteral("PC1"));
    QSignalSpy panic(planner.get(), &clsMultiUser::PanicAbort);
    auto &recorder = dialogRecorder();
    recorder.answers = {QMessageBox::Retry, QMessageBox::Abort};

    planner->setFilename(unreachable);

    ASSERT_EQ(recorder.messages.size(), 2u);
    for (const auto &message : recorder.messages) {
        EXPECT_TRUE(message.text.contains(QStringLiteral("(clsMultiUser:OpenLockFile)")));
        EXPECT_TRUE(message.text.contains(QStringLiteral("no-such-folder/plan.rcd.LOCK")));
        EXPECT_EQ(message.buttons,
                  QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
    }
    EXPECT_TRUE(planner->Unavailable());
    EXPECT_EQ(panic.count(), 1);

    // From now on every operation fails at once, without asking or waiting again.
    QList<ActiveUser> users;
    EXPECT_FALSE(planner->TransactionBeginn());
    EXPECT_FALSE(planner->ConnectToFile());
    EXPECT_EQ(planner->GetUsers(users), 0);
    EXPECT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(panic.count(), 1);
}

// A damaged lock file never stops a planner and loses no complete record: a torn record 1 is
// written fresh, a torn tail is overwritten by the new connection, garbage records count as
// taken.
TEST_F(MultiUserTest, DamagedLockFilesAreRepairedWithoutLoss)
{
    struct Case {
        const char *name;
        QByteArray content;
        int connectionSlot;
    };
    const QByteArray freeRecordOne = LockRecord::fresh().bytes();
    const Case cases[] = {
        {"torn record 1", QByteArray(300, 'z'), 1},
        {"torn tail", freeRecordOne + QByteArray(188, '\x7f'), 1},
        {"binary garbage", QByteArray(3 * LockRecord::Size + 77, '\xee'), 3},
    };
    for (const Case &c : cases) {
        writeLockBytes(c.content);
        auto planner = coordinator(QStringLiteral("PC1"));
        planner->setFilename(timetable);

        const QByteArray bytes = lockBytes();
        EXPECT_EQ(bytes.size(), (c.connectionSlot + 1) * LockRecord::Size) << c.name;
        EXPECT_TRUE(record(c.connectionSlot).isHeldBy(planner->ID())) << c.name;
        const int kept = static_cast<int>(c.content.size() / LockRecord::Size) * LockRecord::Size;
        EXPECT_EQ(bytes.left(kept), c.content.left(kept)) << c.name;
        EXPECT_FALSE(planner->Unavailable()) << c.name;
        EXPECT_TRUE(dialogRecorder().messages.empty()) << c.name;
        planner->ReleaseFile();
        QFile::remove(lockfile());
    }
}

// A link planted in place of the lock file is refused: the file it leads to stays untouched.
TEST_F(MultiUserTest, LinkInPlaceOfTheLockFileIsRefused)
{
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    ASSERT_TRUE(QFile::link(victim, lockfile()));
    auto planner = coordinator(QStringLiteral("PC1"));

    planner->setFilename(timetable);

    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("precious"));
    EXPECT_TRUE(planner->Unavailable());
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(
        QStringLiteral("(clsMultiUser:OpenLockFile)")));
}
