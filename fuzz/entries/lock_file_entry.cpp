/*
 * Writes the input as the lock file beside a dummy timetable and runs one connect, lock, list and
 * release cycle. It then scans what remains of the lock file record by record. If any record is
 * still held by this connection, the process aborts.
 */
#include "entries/fuzz_entries.h"
#include "entries/scratch.h"

#include "multiuser/lock_record.h"
#include "multiuser/multi_user.h"

#include <QFile>

namespace korvane::fuzz {

void lockFile(const QByteArray &bytes)
{
    (void)freshScratchFolder();
    const QString timetable = writeScratchFile(QStringLiteral("plan.rcd"), "timetable");
    writeScratchFile(QStringLiteral("plan.rcd.LOCK"), bytes);
    // A clock that always returns the same moment and a wait that returns at once keep each run
    // repeatable and quick.
    MultiUserHost host{QStringLiteral("FUZZ-PC"), QStringLiteral("fuzzer"),
                       [] { return QDateTime(QDate(2024, 3, 5), QTime(8, 0)); },
                       [](std::chrono::milliseconds) {}};
    clsMultiUser planner(std::move(host));
    planner.setFilename(timetable);
    (void)planner.EditOk(true);
    QList<ActiveUser> users;
    (void)planner.GetUsers(users);
    (void)planner.ReleaseFile();

    QFile file(planner.LockfileName());
    // A lock file that is gone passes: no record is left to name the connection.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
        broken("the lock file cannot be read back");
    const QByteArray left = file.readAll();
    // Only whole records are checked; trailing bytes shorter than LockRecord::Size are skipped.
    for (qsizetype at = 0; at + LockRecord::Size <= left.size(); at += LockRecord::Size) {
        if (LockRecord::fromBytes(left.mid(at, LockRecord::Size)).isHeldBy(planner.ID()))
            broken("a record still names the released connection");
    }
}

} // namespace korvane::fuzz
