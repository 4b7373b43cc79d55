/*
 * Shares a timetable through a lock file named after it plus .LOCK. Record 1 (index 0) carries the
 * edit lock, and each later record one connection. Every operation gets its file from
 * openLockFile, which retries busy attempts, lets the coordinator cancel, and on errors asks
 * through ReportException. Records are read and written while the flock is held, and the
 * clsLockFile local closes when the lambda ends. guarded turns any exception into a report and a
 * fallback value. The timetable's write time, identity and save stamp taken at load let isAsLoaded
 * and changedByOthers spot writes by others, and a fresh key per own save lets lastSaveIsOwn tell
 * whose save is last.
 */
#include "multiuser/lock_file_sharing.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "multiuser/liveness_mark.h"
#include "multiuser/multiuser_host.h"
#include "multiuser/save_stamp.h"

namespace {

// At most this many busy attempts, with AttemptWait between them: four attempts of 100 ms grace
// and three waits of one second give up after roughly 3.4 s.
constexpr int OpenAttempts = 4;
constexpr auto AttemptWait = std::chrono::seconds(1);
// Every operation holds the lock file for microseconds; an attempt waits this long for the
// operation of another planner to end before it counts as failed.
constexpr auto AttemptGrace = std::chrono::milliseconds(100);
constexpr long FileAccessError = 75;

const QString LockSuffix = QStringLiteral(".LOCK");
const QString LockedStatus = QStringLiteral("File was locked!");
const QString CannotAccessMessage = QStringLiteral("Cannot access file '%s'");
const QString RecreateFailedMessage = QStringLiteral("Error recreating file: ");
const QString UnexpectedIdMessage = QStringLiteral("Unexpected ID by 'UnlockFile'!");

} // namespace

clsLockFileSharing::clsLockFileSharing(iSharingHost &coordinator, QString path)
    : m_coordinator(coordinator), m_path(std::move(path))
{
}

// Runs one operation; an unexpected failure is reported (information only) under `source` and
// gives `failed`. The lock file is closed before the report shows, so no planner waits on it.
template <typename Result, typename Body>
Result clsLockFileSharing::guarded(const QString &source, Result failed, Body &&body)
{
    try {
        return body();
    } catch (...) {
        ReportException(source, true);
        return failed;
    }
}

QString clsLockFileSharing::lockfileName() const
{
    return m_path + LockSuffix;
}

void clsLockFileSharing::rememberAsLoaded()
{
    // The three values taken here are the baseline that isAsLoaded and changedByOthers compare
    // against later.
    m_fileTime = lastWriteTime(m_path);
    m_fileIdentity = fileIdentity(m_path);
    m_seenStamp = ReadSaveStampFile(m_path);
}

clsLockFileSharing::LockAccess clsLockFileSharing::openLockFile(clsLockFile &file, clsLockFile::Mode mode)
{
    // Once the coordinator's place is given up, no further operation touches the lock file.
    if (m_coordinator.placeGivenUp())
        return LockAccess::GaveUp;
    // Only busy results advance the attempt count; after a failure the loop goes on for as long as
    // the user answers Retry or Ignore.
    for (int attempt = 1;;) {
        switch (file.open(lockfileName(), mode, AttemptGrace)) {
        case clsLockFile::Status::Opened:
            return LockAccess::Opened;
        case clsLockFile::Status::Missing:
            return LockAccess::Missing;
        case clsLockFile::Status::Busy: {
            if (m_coordinator.busyWaitCancelled(LockedStatus) || attempt == OpenAttempts) {
                giveUp(true);
                return LockAccess::GaveUp;
            }
            ++attempt;
            m_coordinator.host().wait(AttemptWait);
            break;
        }
        case clsLockFile::Status::Failed: {
            const auto answer = ReportException({FileAccessError, 0, file.errorString(), {}},
                                                QStringLiteral("clsMultiUser:OpenLockFile"));
            // Any other answer gives up without the cannot-access message, since the report
            // already said why.
            if (answer != QMessageBox::Retry && answer != QMessageBox::Ignore) {
                giveUp(false);
                return LockAccess::GaveUp;
            }
            break;
        }
        }
    }
}

void clsLockFileSharing::giveUp(bool lockedByOthers)
{
    if (lockedByOthers)
        ShowMessage(FillPlaceholders(CannotAccessMessage, {lockfileName()}), QMessageBox::Ok,
                    QMessageBox::Critical);
    // The coordinator gives up its place in both cases, busy or failed.
    m_coordinator.giveUpPlace();
}

LockRecord clsLockFileSharing::ownRecord() const
{
    const MultiUserHost &host = m_coordinator.host();
    // The record carries the current date and time, this computer and user, and this planner's
    // connection ID.
    return LockRecord::taken(host.now(), host.computerName, host.userName, m_coordinator.connectionId());
}

bool clsLockFileSharing::isStale(const LockRecord &record) const
{
    // Only records of this computer can be judged; the name is compared as this planner would
    // write it, cut to its field.
    if (record.isFree() || record.isHeldBy(m_coordinator.connectionId()) ||
        record.computerName() !=
            LockRecord::taken({}, m_coordinator.host().computerName, {}, {}).computerName())
        return false;
    // Only Gone makes a record stale; Unknown, like Alive, keeps it, so a failing check never
    // frees a slot.
    return LivenessMark::of(record.connectionId()) == LivenessMark::Liveness::Gone;
}

bool clsLockFileSharing::connect()
{
    return guarded(QStringLiteral("Function:clsMultiUser:ConnectToFile"), false, [this] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::CreateIfMissing) != LockAccess::Opened)
            return false;
        // A new file, or one cut short inside record 1, starts with a fresh edit lock.
        if (file.recordCount() == 0)
            file.write(0, LockRecord::fresh());
        // The count is read again after the possible first write, so a new file counts 1.
        const int count = file.recordCount();
        for (int i = 0; i < count; ++i) {
            LockRecord record = file.read(i);
            if (!isStale(record))
                continue;
            // A stale record keeps its place but becomes free, stamped with the time it was freed,
            // so the search below can reuse it.
            record.stamp(m_coordinator.host().now());
            record.clearConnectionId();
            file.write(i, record);
        }
        int slot = count; // after the last complete record, over any torn tail
        // The search starts at 1 because index 0 is the edit lock. With records 0 to 3 and record
        // 2 free, slot is 2; with none free, slot stays 4 and the record is appended.
        for (int i = 1; i < count; ++i) {
            if (file.read(i).isFree()) {
                slot = i;
                break;
            }
        }
        file.write(slot, ownRecord());
        // The reset time makes usersChanged report a change, so the users list is read again after
        // joining.
        m_lockTime = {};
        return true;
    });
}

bool clsLockFileSharing::release()
{
    return guarded(QStringLiteral("Function:clsMultiUser:ReleaseFile"), false, [this] {
        clsLockFile file;
        switch (openLockFile(file, clsLockFile::Mode::ExistingOnly)) {
        case LockAccess::Missing:
            // Without a lock file there is no connection to leave.
            return true;
        case LockAccess::GaveUp:
            return false;
        case LockAccess::Opened:
            break;
        }
        int others = 0;
        // The loop starts at 0, so an edit lock held in record 0 by this planner is given back
        // along with its connection, and another planner's edit lock counts as one of the others.
        for (int i = 0, count = file.recordCount(); i < count; ++i) {
            LockRecord record = file.read(i);
            if (record.isHeldBy(m_coordinator.connectionId())) {
                record.stamp(m_coordinator.host().now());
                record.clearConnectionId();
                file.write(i, record);
            } else if (!record.isFree() && !isStale(record)) {
                ++others;
            }
        }
        // With no live holder left, the file is deleted while still locked; a planner that opens
        // it later finds, through stillNamedByPath, that the name is gone or names a new file.
        if (others == 0)
            file.remove();
        return true;
    });
}

bool clsLockFileSharing::editOk(bool take)
{
    return guarded(QStringLiteral("Function:clsMultiUser:EditOk"), false, [&] {
        clsLockFile file;
        switch (openLockFile(file, clsLockFile::Mode::ExistingOnly)) {
        case LockAccess::Missing:
            return true; // nobody is connected, so nobody holds the edit lock
        case LockAccess::GaveUp:
            return false;
        case LockAccess::Opened:
            break;
        }
        // An empty file, cut short to zero, has no edit lock holder.
        bool free = file.recordCount() == 0;
        if (!free) {
            const LockRecord holder = file.read(0);
            // A stale holder counts as free, so a planner of this computer that stopped running
            // does not block editing.
            free = holder.isFree() || isStale(holder);
        }
        // Only a call with take writes this planner into record 1; editOk(false) just asks.
        if (free && take)
            file.write(0, ownRecord());
        return free;
    });
}

void clsLockFileSharing::giveLockBack()
{
    // foreign is true only when record 1 holds another planner's ID; that record is then left
    // untouched.
    const bool foreign = guarded(QStringLiteral("Sub:clsMultiUser:UnlockFile"), false, [this] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened ||
            file.recordCount() == 0)
            return false;
        LockRecord record = file.read(0);
        if (!record.isHeldBy(m_coordinator.connectionId()))
            return true;
        record.clearConnectionId(); // the date and time of taking it stay
        file.write(0, record);
        return false;
    });
    // Shown after the file is closed: a question must never keep the others waiting.
    if (foreign)
        ShowMessage(UnexpectedIdMessage);
}

bool clsLockFileSharing::changedByOthers()
{
    // Only the write time is compared; a file replaced with the same time goes unnoticed here,
    // unlike in isAsLoaded.
    return lastWriteTime(m_path) != m_fileTime;
}

bool clsLockFileSharing::lockStillHeld()
{
    return guarded(QStringLiteral("Function:clsMultiUser:EditLockLost"), false, [this] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened)
            return false; // a deleted lock file holds nobody's lock
        // An empty file or another ID in record 1 means the lock is lost.
        return file.recordCount() > 0 && file.read(0).isHeldBy(m_coordinator.connectionId());
    });
}

bool clsLockFileSharing::isAsLoaded()
{
    const auto identity = fileIdentity(m_path);
    // A missing file, another file under the same name, or a write since loading all count as
    // changed.
    if (!identity || identity != m_fileIdentity || lastWriteTime(m_path) != m_fileTime)
        return false;
    // A stamp that appeared where there was none was written by a planner that found it
    // missing, which changes no timetable.
    const auto stamp = ReadSaveStampFile(m_path);
    // Only a stamp that changed from one value to another counts as a foreign save; a stamp that
    // vanished passes as well.
    return !m_seenStamp || !stamp || *stamp == *m_seenStamp;
}

bool clsLockFileSharing::usersChanged() const
{
    // m_lockTime is set by users and reset by connect, so this stays true until the list has been
    // read and turns true again after any write, own writes included.
    return lastWriteTime(lockfileName()) != m_lockTime;
}

int clsLockFileSharing::users(QList<ActiveUser> &table)
{
    return guarded(QStringLiteral("Function:clsMultiUser:GetUsers"), 0, [&] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened)
            return 0;
        // Only connections stamped today are listed.
        const QDate today = m_coordinator.host().now().date();
        const int count = file.recordCount();
        QString holder;
        // The edit lock holder's ID comes from record 1 unless it is free or stale.
        if (count > 0) {
            const LockRecord lock = file.read(0);
            if (!lock.isFree() && !isStale(lock))
                holder = lock.connectionId();
        }
        // Index 0 is the edit lock, not a connection, so the listing starts at 1.
        for (int i = 1; i < count; ++i) {
            const LockRecord record = file.read(i);
            if (!record.isFree() && record.date() == today && !isStale(record))
                table.append({record.date().toString(QStringLiteral("yyyy/MM/dd")),
                              record.timeText(), record.computerName(), record.userName(),
                              !holder.isEmpty() && record.isHeldBy(holder)});
        }
        // Taken while the lock is held, so it matches the records just read.
        m_lockTime = file.lastModified();
        // Rows are appended to whatever the caller's table already held, and the returned count is
        // the whole table's size.
        return static_cast<int>(table.size());
    });
}

bool clsLockFileSharing::writeSaveStamp(const QString &stamp) const
{
    if (WriteSaveStampFile(m_path, stamp))
        return true;
    ShowMessage(RecreateFailedMessage + SaveStampName(m_path), QMessageBox::Ok,
                QMessageBox::Critical);
    return false;
}

bool clsLockFileSharing::noteOwnSave()
{
    return guarded(QStringLiteral("Function:clsMultiUser:WriteSaveStamp"), false, [this] {
        // A fresh key for each save, so no two saves leave the same stamp.
        const QString stamp = NewGuidKey();
        if (!writeSaveStamp(stamp))
            return false;
        m_saveStamp = stamp;
        // Both are set, so isAsLoaded takes this planner's own stamp as already seen.
        m_seenStamp = stamp;
        return true;
    });
}

bool clsLockFileSharing::lastSaveIsOwn()
{
    return guarded(QStringLiteral("Function:clsMultiUser:SaveStampIsOwn"), false, [this] {
        std::optional<QString> stamp = ReadSaveStampFile(m_path);
        // A missing stamp file is written again with a new key, which cannot match m_saveStamp, so
        // the answer is then false.
        if (!stamp) {
            stamp = NewGuidKey();
            if (!writeSaveStamp(*stamp))
                return false;
        }
        // Before any save of this planner m_saveStamp is empty and the answer is false.
        return !m_saveStamp.isEmpty() && *stamp == m_saveStamp;
    });
}
