#include "multiuser/multi_user.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "multiuser/save_stamp.h"

namespace {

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

clsMultiUser::clsMultiUser(MultiUserHost host, QObject *parent)
    : QObject(parent), m_host(std::move(host)), m_connectionId(NewGuidKey()),
      m_mark(m_connectionId)
{
}

// Runs one operation; an unexpected failure is reported (information only) under `source` and
// gives `failed`. The lock file is closed before the report shows, so no planner waits on it.
template <typename Result, typename Body>
Result clsMultiUser::guarded(const QString &source, Result failed, Body &&body)
{
    try {
        return body();
    } catch (...) {
        ReportException(source, true);
        return failed;
    }
}

QString clsMultiUser::LockfileName() const
{
    return m_filename + LockSuffix;
}

void clsMultiUser::setFilename(const QString &path)
{
    if (!m_filename.isEmpty())
        ReleaseFile();
    m_filename = path;
    if (path.isEmpty()) {
        m_fileTime = {};
        m_fileIdentity.reset();
        m_seenStamp.reset();
        return;
    }
    ConnectToFile();
    rememberFile();
}

void clsMultiUser::rememberFile()
{
    m_fileTime = lastWriteTime(m_filename);
    m_fileIdentity = fileIdentity(m_filename);
    m_seenStamp = ReadSaveStampFile(m_filename);
}

clsMultiUser::LockAccess clsMultiUser::openLockFile(clsLockFile &file, clsLockFile::Mode mode)
{
    if (m_unavailable)
        return LockAccess::GaveUp;
    for (int attempt = 1;;) {
        switch (file.open(LockfileName(), mode, AttemptGrace)) {
        case clsLockFile::Status::Opened:
            return LockAccess::Opened;
        case clsLockFile::Status::Missing:
            return LockAccess::Missing;
        case clsLockFile::Status::Busy: {
            bool cancel = false;
            emit ShowStatus(cancel, LockedStatus);
            if (cancel || attempt == OpenAttempts) {
                giveUp(true);
                return LockAccess::GaveUp;
            }
            ++attempt;
            m_host.wait(AttemptWait);
            break;
        }
        case clsLockFile::Status::Failed: {
            const auto answer = ReportException({FileAccessError, 0, file.errorString(), {}},
                                                QStringLiteral("clsMultiUser:OpenLockFile"));
            if (answer != QMessageBox::Retry && answer != QMessageBox::Ignore) {
                giveUp(false);
                return LockAccess::GaveUp;
            }
            break;
        }
        }
    }
}

void clsMultiUser::giveUp(bool lockedByOthers)
{
    m_unavailable = true;
    if (lockedByOthers)
        ShowMessage(FillPlaceholders(CannotAccessMessage, {LockfileName()}), QMessageBox::Ok,
                    QMessageBox::Critical);
    emit PanicAbort();
}

LockRecord clsMultiUser::ownRecord() const
{
    return LockRecord::taken(m_host.now(), m_host.computerName, m_host.userName, m_connectionId);
}

bool clsMultiUser::isStale(const LockRecord &record) const
{
    // Only records of this computer can be judged; the name is compared as this planner would
    // write it, cut to its field.
    if (record.isFree() || record.isHeldBy(m_connectionId) ||
        record.computerName() !=
            LockRecord::taken({}, m_host.computerName, {}, {}).computerName())
        return false;
    return LivenessMark::of(record.connectionId()) == LivenessMark::Liveness::Gone;
}

bool clsMultiUser::ConnectToFile()
{
    if (m_filename.isEmpty())
        return true;
    if (!m_mark.isHeld())
        m_mark = LivenessMark(m_connectionId);
    const bool connected =
        guarded(QStringLiteral("Function:clsMultiUser:ConnectToFile"), false, [this] {
            clsLockFile file;
            if (openLockFile(file, clsLockFile::Mode::CreateIfMissing) != LockAccess::Opened)
                return false;
            // A new file, or one cut short inside record 1, starts with a fresh edit lock.
            if (file.recordCount() == 0)
                file.write(0, LockRecord::fresh());
            const int count = file.recordCount();
            for (int i = 0; i < count; ++i) {
                LockRecord record = file.read(i);
                if (!isStale(record))
                    continue;
                record.stamp(m_host.now());
                record.clearConnectionId();
                file.write(i, record);
            }
            int slot = count; // after the last complete record, over any torn tail
            for (int i = 1; i < count; ++i) {
                if (file.read(i).isFree()) {
                    slot = i;
                    break;
                }
            }
            file.write(slot, ownRecord());
            return true;
        });
    if (!connected)
        return false;
    m_lockTime = {};
    m_transactionActive = false;
    return true;
}

bool clsMultiUser::ReleaseFile()
{
    if (m_filename.isEmpty())
        return true;
    TransactionCommit();
    return guarded(QStringLiteral("Function:clsMultiUser:ReleaseFile"), false, [this] {
        clsLockFile file;
        switch (openLockFile(file, clsLockFile::Mode::ExistingOnly)) {
        case LockAccess::Missing:
            return true;
        case LockAccess::GaveUp:
            return false;
        case LockAccess::Opened:
            break;
        }
        int others = 0;
        for (int i = 0, count = file.recordCount(); i < count; ++i) {
            LockRecord record = file.read(i);
            if (record.isHeldBy(m_connectionId)) {
                record.stamp(m_host.now());
                record.clearConnectionId();
                file.write(i, record);
            } else if (!record.isFree() && !isStale(record)) {
                ++others;
            }
        }
        if (others == 0)
            file.remove();
        return true;
    });
}

bool clsMultiUser::EditOk(bool pBolDoLock)
{
    if (m_filename.isEmpty())
        return true;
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
        bool free = file.recordCount() == 0;
        if (!free) {
            const LockRecord holder = file.read(0);
            free = holder.isFree() || isStale(holder);
        }
        if (free && pBolDoLock)
            file.write(0, ownRecord());
        return free;
    });
}

bool clsMultiUser::TransactionBeginn()
{
    // Taking the lock a second time would find record 1 taken (by us) and drop edit mode while
    // the lock stays held.
    if (m_transactionActive)
        return true;
    m_transactionActive = EditOk(true);
    return m_transactionActive;
}

bool clsMultiUser::TransactionCommit()
{
    if (!m_transactionActive)
        return true;
    if (!m_filename.isEmpty())
        giveLockBack();
    m_transactionActive = false;
    return true;
}

bool clsMultiUser::TransactionCancel()
{
    return TransactionCommit();
}

void clsMultiUser::giveLockBack()
{
    const bool foreign = guarded(QStringLiteral("Sub:clsMultiUser:UnlockFile"), false, [this] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened ||
            file.recordCount() == 0)
            return false;
        LockRecord record = file.read(0);
        if (!record.isHeldBy(m_connectionId))
            return true;
        record.clearConnectionId(); // the date and time of taking it stay
        file.write(0, record);
        return false;
    });
    // Shown after the file is closed: a question must never keep the others waiting.
    if (foreign)
        ShowMessage(UnexpectedIdMessage);
}

bool clsMultiUser::NeedSync()
{
    if (m_transactionActive || m_filename.isEmpty() || !EditOk(false))
        return false;
    return lastWriteTime(m_filename) != m_fileTime;
}

void clsMultiUser::SyncDone()
{
    rememberFile();
}

bool clsMultiUser::EditLockLost()
{
    if (!m_transactionActive || m_filename.isEmpty())
        return false;
    const bool held = guarded(QStringLiteral("Function:clsMultiUser:EditLockLost"), false, [this] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened)
            return false; // a deleted lock file holds nobody's lock
        return file.recordCount() > 0 && file.read(0).isHeldBy(m_connectionId);
    });
    return !held;
}

bool clsMultiUser::FileIsAsLoaded() const
{
    if (m_filename.isEmpty())
        return true;
    const auto identity = fileIdentity(m_filename);
    if (!identity || identity != m_fileIdentity || lastWriteTime(m_filename) != m_fileTime)
        return false;
    // A stamp that appeared where there was none was written by a planner that found it
    // missing, which changes no timetable.
    const auto stamp = ReadSaveStampFile(m_filename);
    return !m_seenStamp || !stamp || *stamp == *m_seenStamp;
}

bool clsMultiUser::LockHasChanged() const
{
    if (m_unavailable || m_filename.isEmpty())
        return false;
    return lastWriteTime(LockfileName()) != m_lockTime;
}

int clsMultiUser::GetUsers(QList<ActiveUser> &table)
{
    table.clear();
    if (m_unavailable || m_filename.isEmpty())
        return 0;
    return guarded(QStringLiteral("Function:clsMultiUser:GetUsers"), 0, [&] {
        clsLockFile file;
        if (openLockFile(file, clsLockFile::Mode::ExistingOnly) != LockAccess::Opened)
            return 0;
        const QDate today = m_host.now().date();
        const int count = file.recordCount();
        QString holder;
        if (count > 0) {
            const LockRecord lock = file.read(0);
            if (!lock.isFree() && !isStale(lock))
                holder = lock.connectionId();
        }
        for (int i = 1; i < count; ++i) {
            const LockRecord record = file.read(i);
            if (!record.isFree() && record.date() == today && !isStale(record))
                table.append({record.date().toString(QStringLiteral("yyyy/MM/dd")),
                              record.timeText(), record.computerName(), record.userName(),
                              !holder.isEmpty() && record.isHeldBy(holder)});
        }
        // Taken while the lock is held, so it matches the records just read.
        m_lockTime = file.lastModified();
        return static_cast<int>(table.size());
    });
}

void clsMultiUser::Terminate()
{
    ReleaseFile();
    m_mark.drop();
    if (m_storeUnregister)
        m_storeUnregister();
}

bool clsMultiUser::writeSaveStamp(const QString &stamp) const
{
    if (WriteSaveStampFile(m_filename, stamp))
        return true;
    ShowMessage(RecreateFailedMessage + SaveStampName(m_filename), QMessageBox::Ok,
                QMessageBox::Critical);
    return false;
}

bool clsMultiUser::WriteSaveStamp()
{
    if (m_filename.isEmpty())
        return false;
    return guarded(QStringLiteral("Function:clsMultiUser:WriteSaveStamp"), false, [this] {
        const QString stamp = NewGuidKey();
        if (!writeSaveStamp(stamp))
            return false;
        m_saveStamp = stamp;
        m_seenStamp = stamp;
        return true;
    });
}

bool clsMultiUser::SaveStampIsOwn()
{
    if (m_filename.isEmpty())
        return false;
    return guarded(QStringLiteral("Function:clsMultiUser:SaveStampIsOwn"), false, [this] {
        std::optional<QString> stamp = ReadSaveStampFile(m_filename);
        if (!stamp) {
            stamp = NewGuidKey();
            if (!writeSaveStamp(*stamp))
                return false;
        }
        return !m_saveStamp.isEmpty() && *stamp == m_saveStamp;
    });
}

void clsMultiUser::setStoreUnregister(std::function<void()> unregister)
{
    m_storeUnregister = std::move(unregister);
}
