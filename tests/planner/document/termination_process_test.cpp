#include "planner_process_fixture.h"

#include "multiuser/lock_record.h"

#include <QTest>

#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

using namespace korvane::test;

namespace {

// The lock file's records, as another planner would read them.
std::vector<LockRecord> recordsOf(const QString &lock)
{
    QFile file(lock);
    std::vector<LockRecord> records;
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const QByteArray bytes = file.readAll();
    for (qsizetype at = 0; at + LockRecord::Size <= bytes.size(); at += LockRecord::Size)
        records.push_back(LockRecord::fromBytes(bytes.mid(at, LockRecord::Size)));
    return records;
}

// A file held locked by another process, as a planner rewriting it would hold it.
class HeldFile
{
public:
    explicit HeldFile(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC))
    {
        m_locked = m_fd >= 0 && ::flock(m_fd, LOCK_EX) == 0;
    }
    ~HeldFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;
    [[nodiscard]] bool locked() const { return m_locked; }

private:
    int m_fd;
    bool m_locked = false;
};

const QString Fixtures = QStringLiteral(KORVANE_FIXTURES);
const QString OtherHolder = QStringLiteral("{00000000-0000-0000-0000-000000000009}");

} // namespace

// A planner with an unsaved change is asked to end (SIGTERM) while something would once have
// opened a box nobody answers: the automatic save fails, the edit lock was rewritten by another
// planner, or the settings file is held by someone else. Nothing asks; the failure goes to the
// log, the change to the rescue copy, this planner's records leave the lock file and the
// process ends within five seconds.
TEST_F(PlannerProcessTest, TerminationAsksNothingAndKeepsTheChanges)
{
    struct Case {
        const char *name;
        bool saveAuto;
        // Sets up the trouble; what it returns lives until the planner has ended.
        std::function<std::shared_ptr<void>(const QString &plan)> trouble;
        const char *logged;
    };
    const std::vector<Case> cases = {
        {"save fails", true,
         [](const QString &plan) {
             // The save's journal cannot be made beside the file.
             QDir().mkpath(plan + "-journal/blocked");
             return std::shared_ptr<void>();
         },
         "Timetable was not saved!"},
        {"lock rewritten", false,
         [](const QString &plan) {
             QFile lock(plan + ".LOCK");
             if (lock.open(QIODevice::ReadWrite))
                 lock.write(LockRecord::taken(QDateTime::currentDateTime(), "PC9", "other",
                                              OtherHolder)
                                .bytes());
             return std::shared_ptr<void>();
         },
         "Unexpected ID by 'UnlockFile'!"},
        {"settings held", false,
         [](const QString &) -> std::shared_ptr<void> {
             auto held = std::make_shared<HeldFile>(SettingsFilePath());
             EXPECT_TRUE(held->locked());
             return held;
         },
         "Timeout accessing file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString plan = path("plan.rcd");
        QFile::remove(plan);
        QFile::remove(plan + ".LOCK"); // another planner's record from the case before
        for (const QString &rescue : QDir(DocumentsFolder()).entryList({"plan rescue *.rcd"}))
            QFile::remove(DocumentsFolder() + rescue);
        writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
        const QByteArray saved = fileHash(plan);
        options->setSaveAuto(c.saveAuto);
        const QString name = QString::fromLatin1(c.name).section(' ', 0, 0);
        auto planner = startPlanner(plan, name);
        ASSERT_EQ(planner->ask("edit"), "1");
        ASSERT_EQ(planner->ask("add Unsaved"), "1");

        const std::shared_ptr<void> trouble = c.trouble(plan);
        EXPECT_TRUE(terminate(*planner));
        EXPECT_EQ(planner->process().exitStatus(), QProcess::NormalExit);

        EXPECT_TRUE(messages(name).isEmpty());
        EXPECT_TRUE(textOf(logFile(name)).contains(QLatin1String(c.logged)));
        EXPECT_EQ(rescuedCaptions(), QStringList({"Oil change", "Unsaved"}));
        EXPECT_EQ(fileHash(plan), saved);
        // No record of the planner is left: a lock file it shared keeps only the other's.
        for (const LockRecord &record : recordsOf(plan + ".LOCK"))
            EXPECT_TRUE(record.isFree() || record.isHeldBy(OtherHolder));
        QDir(plan + "-journal").removeRecursively();
    }
}

// Asked to end while an import reports a damaged field in a message box (the import goes on after
// it): the planner ends in time, writes no timetable for the import and leaves no record in any
// lock file, neither of the timetable it had open nor of the one the import would have made.
TEST_F(PlannerProcessTest, TerminationDuringALoadErrorLeavesNoLockRecord)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    const QString damaged = path("damaged.ars");
    ASSERT_TRUE(QFile::copy(Fixtures + "/legacy/reports_in_boxes.ars", damaged));
    auto planner = startPlanner(plan, "A");

    planner->send("load " + damaged); // answered only once the report's box goes
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages("A").isEmpty(); }, 30000));
    EXPECT_TRUE(terminate(*planner));

    for (const QString &lock : {plan + ".LOCK", path("damaged.rcd.LOCK")})
        EXPECT_FALSE(QFileInfo::exists(lock)) << lock.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("damaged.rcd")));
}
