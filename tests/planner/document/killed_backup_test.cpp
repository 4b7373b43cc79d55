#include "document_fixture.h"

#include <QProcess>

#include <iostream>
#include <random>

using namespace korvane::test;

namespace {

struct BackupRun {
    int exitCode = -1; // -SIGKILL when the program was killed
    long operations = 0;
};

// Runs the kill-backup program on `plan` for 4 March 2024.
BackupRun runKillBackup(const QString &plan, long killAt)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_KILL_BACKUP),
                  {plan, QStringLiteral("2024-03-04"), QString::number(killAt)});
    if (!process.waitForFinished(60000))
        return {};
    if (process.exitStatus() == QProcess::CrashExit)
        return {-SIGKILL}; // the only signal the program raises
    const QByteArray out = process.readAllStandardOutput();
    return {process.exitCode(), out.startsWith("operations ") ? out.mid(11).trimmed().toLong() : 0};
}

} // namespace

// A planner killed at any point of the day's backup copy leaves the timetable as it was and either
// no file under the backup's name or the whole copy; the next backup of the day then succeeds.
TEST_F(DocumentTest, KilledBackupLeavesNoBackupOrAWholeOne)
{
    const QString plan = path(QStringLiteral("plan.rcd"));
    std::vector<Appointment> items;
    for (int n = 0; n < 300; ++n)
        items.push_back({QStringLiteral("Job %1").arg(n), Morning.addSecs(n * 3600),
                         Morning.addSecs(n * 3600 + 1800)});
    writeTimetable(plan, items);
    const QByteArray planHash = fileHash(plan);
    const QString backup = path(QStringLiteral("plan.rcd.BACKUP.2024-03-04"));

    const BackupRun through = runKillBackup(plan, 0);
    ASSERT_EQ(through.exitCode, 0);
    ASSERT_GT(through.operations, 10) << "the copy should take many writes";
    ASSERT_EQ(fileHash(backup), planHash);
    const QStringList wholeFolder = QDir(folder()).entryList(QDir::Files | QDir::Hidden);

    const unsigned seed = qEnvironmentVariableIsSet("KORVANE_KILL_SEED")
                              ? qEnvironmentVariableIntValue("KORVANE_KILL_SEED")
                              : std::random_device{}();
    std::cout << "backup: " << through.operations << " operations, seed " << seed
              << " (KORVANE_KILL_SEED replays)" << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killPoint(1, through.operations);

    int none = 0, whole = 0;
    // The rename into place is the last call: the first two kills land on it and just before it.
    for (int kill = 0; kill < 24; ++kill) {
        const long k = kill < 2 ? through.operations - kill : killPoint(random);
        const std::string at = QStringLiteral("kill at %1 of %2, seed %3")
                                   .arg(k).arg(through.operations).arg(seed).toStdString();
        ASSERT_TRUE(QFile::remove(backup)) << at;
        ASSERT_EQ(runKillBackup(plan, k).exitCode, -SIGKILL) << at;
        EXPECT_EQ(fileHash(plan), planHash) << at;
        if (QFile::exists(backup)) {
            ASSERT_EQ(fileHash(backup), planHash) << at << ": a partial backup";
            ++whole;
        } else {
            ++none;
        }
        // Whatever the kill left, a later backup of the day is made whole and clears it away.
        if (!QFile::exists(backup)) {
            ASSERT_EQ(runKillBackup(plan, 0).exitCode, 0) << at;
            EXPECT_EQ(fileHash(backup), planHash) << at;
        }
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), wholeFolder) << at;
    }
    std::cout << "backup: none " << none << ", whole " << whole << std::endl;
    EXPECT_GT(none, 0);
    EXPECT_GT(whole, 0);
}
