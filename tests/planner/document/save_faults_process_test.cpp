#include "planner_process_fixture.h"

#include "multiuser/lock_record.h"

#include <sys/mount.h>

using namespace korvane::test;

namespace {

const QStringList Original{QStringLiteral("Oil change")};

void writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile output(file);
    ASSERT_TRUE(output.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(output.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &file)
{
    QFile input(file);
    return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
}

} // namespace

// The open file deleted, or another timetable put in its place, while a planner edits: its save
// asks first; declined, nothing is written (the stranger stays byte for byte); accepted, the
// whole timetable is written, never the changes alone and never merged into the other one.
TEST_F(PlannerProcessTest, SaveIntoAFileThatIsNoLongerTheOneLoaded)
{
    struct Case {
        const char *name;
        // Does the harm; returns the bytes the file must keep when the user declines.
        std::function<QByteArray(const QString &plan, const QString &other)> harm;
    };
    const std::vector<Case> cases = {
        {"deleted",
         [](const QString &plan, const QString &) {
             QFile::remove(plan);
             return QByteArray();
         }},
        {"another timetable moved over it",
         [](const QString &plan, const QString &other) {
             const QByteArray stranger = bytesOf(other);
             ::rename(QFile::encodeName(other).constData(), QFile::encodeName(plan).constData());
             return stranger;
         }},
        {"another timetable copied into it (same inode)",
         [](const QString &plan, const QString &other) {
             const QByteArray stranger = bytesOf(other);
             writeBytes(plan, stranger);
             return stranger;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString plan = path("plan.rcd");
        const QString other = path("other.rcd");
        QFile::remove(plan);
        writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
        writeTimetable(other, {{"Stranger", Morning, Morning.addSecs(7200)}});
        const QString name = QStringLiteral("case%1").arg(&c - cases.data());
        auto planner = startPlanner(plan, name);
        ASSERT_EQ(planner->ask("edit"), "1");
        ASSERT_EQ(planner->ask("add Brakes"), "1");

        const QByteArray kept = c.harm(plan, other);
        ASSERT_EQ(planner->ask("answer No"), "ok");
        EXPECT_EQ(planner->ask("save"), "0");
        EXPECT_EQ(bytesOf(plan), kept);
        ASSERT_EQ(messages(name).size(), 1);
        EXPECT_TRUE(messages(name)[0].contains("is no longer the timetable that was loaded"));
        EXPECT_EQ(planner->ask("state"), "dirty=1 edit=1");

        ASSERT_EQ(planner->ask("answer Yes"), "ok");
        EXPECT_EQ(planner->ask("save"), "1");
        EXPECT_EQ(captionsIn(plan), QStringList({"Brakes", "Oil change"}));
        EXPECT_EQ(planner->ask("state"), "dirty=0 edit=0");
    }
}

// The lock file deleted, cut short or rewritten while planner A edits: B gets edit rights and
// saves its change; A finds its lock lost at its next save or timer tick, writes nothing into the
// file, keeps its change in a rescue copy and says so. Neither change is lost.
TEST_F(PlannerProcessTest, TamperedLockFileLosesNoChange)
{
    struct Case {
        const char *name;
        std::function<void(const QString &lock)> tamper;
        const char *noticedBy; // the command after which A must know
    };
    const std::vector<Case> cases = {
        {"deleted", [](const QString &lock) { QFile::remove(lock); }, "save"},
        {"truncated", [](const QString &lock) { QFile(lock).resize(0); }, "tick"},
        {"rewritten",
         [](const QString &lock) { writeBytes(lock, LockRecord::fresh().bytes()); }, "save"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString plan = path("plan.rcd");
        QFile::remove(plan);
        for (const QString &rescue : QDir(DocumentsFolder()).entryList({"plan rescue *.rcd"}))
            QFile::remove(DocumentsFolder() + rescue);
        writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
        const QString a = QStringLiteral("A-") + QLatin1String(c.name);
        const QString b = QStringLiteral("B-") + QLatin1String(c.name);
        auto first = startPlanner(plan, a);
        ASSERT_EQ(first->ask("edit"), "1");
        ASSERT_EQ(first->ask("add A change"), "1");

        c.tamper(plan + ".LOCK");
        auto second = startPlanner(plan, b);
        ASSERT_EQ(second->ask("edit"), "1");
        ASSERT_EQ(second->ask("add B change"), "1");
        ASSERT_EQ(second->ask("save"), "1");

        // A's own timer may find out first: every box it opens is answered.
        ASSERT_EQ(first->ask("answer Ok"), "ok");
        ASSERT_EQ(first->ask("answer Ok"), "ok");
        const QString noticedBy = QLatin1String(c.noticedBy);
        EXPECT_EQ(first->ask(noticedBy), noticedBy == "save" ? "0" : "ok");
        EXPECT_EQ(first->ask("state"), "dirty=0 edit=0");
        ASSERT_FALSE(messages(a).isEmpty());
        EXPECT_TRUE(messages(a)[0].startsWith("Another planner has taken the edit lock"));
        EXPECT_TRUE(messages(a)[0].contains("The unsaved changes were kept in"));

        EXPECT_EQ(captionsIn(plan), QStringList({"B change", "Oil change"}));
        EXPECT_EQ(rescuedCaptions(), QStringList({"A change", "Oil change"}));
        EXPECT_TRUE(messages(b).isEmpty());
    }
}

// Save as onto an existing file on a full file system: the save fails with its message and the
// old file is kept whole, with no partial file left beside it.
TEST_F(PlannerProcessTest, SaveAsOnAFullFileSystemKeepsTheOldFile)
{
    const QString full = dir.filePath("full");
    ASSERT_TRUE(QDir().mkpath(full));
    if (::mount("tmpfs", QFile::encodeName(full).constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "a small file system needs the right to mount one";
    struct Unmount {
        QString at;
        ~Unmount() { ::umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{full};

    const QString old = full + "/old.rcd";
    writeTimetable(old, {{"Old one", Morning, Morning.addSecs(3600)}});
    const QByteArray before = bytesOf(old);
    // What is left of the space is taken, all but a few bytes.
    QFile filler(full + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    auto planner = startPlanner(plan, "A");
    ASSERT_EQ(planner->ask("edit"), "1");
    ASSERT_EQ(planner->ask("add Brakes"), "1");
    ASSERT_EQ(planner->ask("answer Ok"), "ok");
    EXPECT_EQ(planner->ask("saveas " + old), "0");

    ASSERT_EQ(messages("A").size(), 1);
    EXPECT_TRUE(messages("A")[0].startsWith("Error "));
    EXPECT_TRUE(messages("A")[0].endsWith("Timetable was not saved!"));
    EXPECT_EQ(bytesOf(old), before);
    EXPECT_EQ(QDir(full).entryList(QDir::Files), QStringList({"filler", "old.rcd"}));
    EXPECT_EQ(planner->ask("state"), "dirty=1 edit=1");

    // The failed save wrote part of the timetable somewhere: the next save into the open file
    // still carries every change.
    EXPECT_EQ(planner->ask("save"), "1");
    EXPECT_EQ(captionsIn(plan), QStringList({"Brakes", "Oil change"}));
}
