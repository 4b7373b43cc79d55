#include "document_fixture.h"

#include "document/committed_copy.h"
#include "document/daily_backup.h"

#include "support/file_size_limit.h"
#include "support/hot_journal.h"

#include <QDirIterator>

#include <latch>
#include <thread>

using namespace korvane::test;

namespace {

QStringList backupsIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList({"*.BACKUP.*"}, QDir::Files);
    names.sort();
    return names;
}

void touch(const QString &file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old copy");
}

} // namespace

// Which backups go before today's copy: only when at least BackupDays are there, the dated ones
// beyond the newest BackupDays - 2; names are compared literally, case ignored.
TEST(BackupSelectionTest, PrunesTheOldestDatedBackups)
{
    const QString a = "plan.rcd.BACKUP.2024-03-01";
    const QString b = "plan.rcd.BACKUP.2024-03-02";
    const QString c = "plan.rcd.backup.2024-03-03";
    const QString undated = "plan.rcd.BACKUP.old";
    struct Case {
        QStringList names;
        QString timetable;
        long backupDays;
        QStringList expected;
    };
    const Case cases[] = {
        {{a, b, c}, "plan.rcd", 3, {b, a}},
        {{a, b}, "plan.rcd", 3, {}},
        {{a, b, c, undated}, "plan.rcd", 4, {a}},
        {{undated, a}, "plan.rcd", 2, {a}},
        {{a, b, c}, "PLAN.RCD", 3, {b, a}},
        {{a, b, c, "other.rcd.BACKUP.2024-01-01"}, "plan.rcd", 3, {b, a}},
        // a name holding pattern characters selects only its own backups
        {{a, b, c, "p[l]an.rcd.BACKUP.2024-01-01"}, "p[l]an.rcd", 1,
         {"p[l]an.rcd.BACKUP.2024-01-01"}},
        {{a, b, c}, "*.rcd", 1, {}},
        {{a, b, c}, "plan.rc?", 1, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BackupsToDelete(c.names, c.timetable, c.backupDays), c.expected)
            << c.timetable.toStdString() << " " << c.backupDays;
}

// Real files: three dated backups and BackupDays 3 leave two; two leave three; an undated one
// stays; BackupDays below 1 writes nothing; a second load the same day makes no second copy.
TEST_F(DocumentTest, DailyBackupKeepsTheNewest)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    const QDate today = Morning.date();
    struct Case {
        QStringList existing;
        long backupDays;
        QStringList expected;
    };
    const QString today_ = "plan.rcd.BACKUP.2024-03-04";
    const Case cases[] = {
        {{"plan.rcd.BACKUP.2024-03-01", "plan.rcd.BACKUP.2024-03-02", "plan.rcd.BACKUP.2024-03-03"},
         3,
         {"plan.rcd.BACKUP.2024-03-03", today_}},
        {{"plan.rcd.BACKUP.2024-03-02", "plan.rcd.BACKUP.2024-03-03"},
         3,
         {"plan.rcd.BACKUP.2024-03-02", "plan.rcd.BACKUP.2024-03-03", today_}},
        {{"plan.rcd.BACKUP.2024-03-02", "plan.rcd.BACKUP.mine"},
         2,
         {today_, "plan.rcd.BACKUP.mine"}},
        {{"plan.rcd.BACKUP.2024-03-02"}, 0, {"plan.rcd.BACKUP.2024-03-02"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.backupDays);
        for (const QString &name : backupsIn(folder()))
            QFile::remove(path(name));
        for (const QString &name : c.existing)
            touch(path(name));
        DailyBackup(plan, c.backupDays, today);
        EXPECT_EQ(backupsIn(folder()), c.expected);
    }
    EXPECT_TRUE(recorder().messages.empty());

    // The copy is the file; a second backup the same day leaves the first alone.
    DailyBackup(plan, 3, today);
    EXPECT_EQ(fileHash(path(today_)), fileHash(plan));
    touch(path(today_));
    DailyBackup(plan, 3, today);
    EXPECT_NE(fileHash(path(today_)), fileHash(plan));
}

// A name with pattern characters never selects another timetable's backups on disk.
TEST_F(DocumentTest, DailyBackupOfAPatternNameLeavesOtherBackups)
{
    const QString plan = path("p[l]an*.rcd");
    writeTimetable(plan);
    touch(path("plan.rcd.BACKUP.2024-03-01"));
    touch(path("plxan.rcd.BACKUP.2024-03-01"));
    DailyBackup(plan, 2, Morning.date());
    EXPECT_EQ(backupsIn(folder()), (QStringList{"p[l]an*.rcd.BACKUP.2024-03-04",
                                                "plan.rcd.BACKUP.2024-03-01",
                                                "plxan.rcd.BACKUP.2024-03-01"}));
}

// A backup that cannot be written is reported with its name (here the source cannot be copied).
TEST_F(DocumentTest, DailyBackupReportsAFailedCopy)
{
    const QString plan = path("plan.rcd");
    ASSERT_TRUE(QDir().mkpath(plan));
    DailyBackup(plan, 3, Morning.date());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text,
              "Unable to create backup-file " + plan + ".BACKUP.2024-03-04");
}

// A backup beside a hot journal, left by a save killed half-way, holds the committed state: the
// journal is rolled back before the copy, never copied over as a torn file.
TEST_F(DocumentTest, DailyBackupBesideAHotJournalHoldsTheCommittedState)
{
    const QString committed = path("committed.rcd");
    writeTimetable(committed);
    const QString plan = path("plan.rcd");
    ASSERT_TRUE(makeHotJournalCopy(committed, plan));
    DailyBackup(plan, 3, Morning.date());
    const QString backup = path("plan.rcd.BACKUP.2024-03-04");
    EXPECT_EQ(fileHash(backup), fileHash(committed));
    EXPECT_FALSE(QFile::exists(plan + "-journal")) << "the journal was rolled back";
    EXPECT_TRUE(recorder().messages.empty());
}

// A copy cut short (a file size limit stands in for a full disk or a crash) leaves nothing under
// the backup's name, so the next load tries again; the partial copy is gone too.
TEST_F(DocumentTest, DailyBackupCutShortLeavesNoBackup)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    const QString backup = path("plan.rcd.BACKUP.2024-03-04");
    {
        const FileSizeLimit limit(QFileInfo(plan).size() / 2);
        DailyBackup(plan, 3, Morning.date());
    }
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"plan.rcd"});
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, "Unable to create backup-file " + backup);

    // A partial copy left by a killed planner is not a backup and is replaced.
    touch(plan + ".BACKUP-PARTIAL");
    DailyBackup(plan, 3, Morning.date());
    EXPECT_EQ(fileHash(backup), fileHash(plan));
    EXPECT_EQ(backupsIn(folder()), QStringList{"plan.rcd.BACKUP.2024-03-04"});
    EXPECT_FALSE(QFile::exists(plan + ".BACKUP-PARTIAL"));
}

// Two planners opening one file at the same moment both back it up to the same names: each copy
// succeeds, whichever renames first, and a whole copy stands as the backup.
TEST_F(DocumentTest, TwoPlannersBackingUpAtOnceBothSucceed)
{
    const QString plan = path("plan.rcd");
    std::vector<Appointment> items;
    for (int n = 0; n < 200; ++n)
        items.push_back({QStringLiteral("Job %1").arg(n), Morning.addSecs(n * 3600),
                         Morning.addSecs(n * 3600 + 1800)});
    writeTimetable(plan, items);
    const QString backup = path("plan.rcd.BACKUP.2024-03-04");
    const QString partial = plan + ".BACKUP-PARTIAL";
    for (int round = 0; round < 20; ++round) {
        QFile::remove(backup);
        std::latch start(2);
        bool copied[2] = {false, false};
        const auto copy = [&](int planner) {
            start.arrive_and_wait();
            copied[planner] = CopyCommittedTimetable(plan, backup, partial);
        };
        std::thread first(copy, 0);
        std::thread second(copy, 1);
        first.join();
        second.join();
        EXPECT_TRUE(copied[0] && copied[1]) << "round " << round;
        EXPECT_EQ(fileHash(backup), fileHash(plan)) << "round " << round;
        EXPECT_FALSE(QFile::exists(partial)) << "round " << round;
    }
}
