#pragma once

#include "store/messenger.h"

#include "multiuser/liveness_mark.h"
#include "multiuser/lock_file.h"
#include "multiuser/multiuser_host.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One connection listed in the lock file, as the active-users window shows it.
struct ActiveUser {
    QString date;
    QString time;
    QString computerName;
    QString userName;
    // This connection holds the edit lock.
    bool holdsEditLock = false;
};

// The shared-file coordinator: one per process. Planners that open the same timetable meet in
// the lock file beside it, which lists who has the file open (the connections) and who holds
// the single edit lock. Only the holder edits (edit mode); the others view, and reload when
// someone else has saved.
// It listens to the appointment store without reacting: being registered is what lets Terminate
// take it out again.
class clsMultiUser : public QObject, public iMessenger
{
    Q_OBJECT

public:
    explicit clsMultiUser(MultiUserHost host = MultiUserHost::system(), QObject *parent = nullptr);

    // The connection ID naming this process in the lock file; also its listener ID in the store.
    [[nodiscard]] QString ID() const override { return m_connectionId; }

    [[nodiscard]] QString Filename() const { return m_filename; }
    // Releases the previous file, connects to the new one and remembers its last-write time; an
    // empty path connects to nothing.
    void setFilename(const QString &path);
    [[nodiscard]] QString LockfileName() const;

    bool ConnectToFile();
    bool ReleaseFile();
    bool EditOk(bool pBolDoLock);
    bool TransactionBeginn();
    bool TransactionCommit();
    bool TransactionCancel();
    [[nodiscard]] bool TransactionActive() const { return m_transactionActive; }
    // Another planner changed the file and it may be reloaded now.
    [[nodiscard]] bool NeedSync();
    void SyncDone();
    // In edit mode, whether record 1 of the lock file stopped naming this planner (the lock file
    // was deleted, cut short or rewritten meanwhile). False outside edit mode and without a file.
    [[nodiscard]] bool EditLockLost();
    // Ends edit mode after the lock was lost, leaving record 1 to whoever it names now.
    void ForgetEditLock() { m_transactionActive = false; }
    // The file on disk is still the timetable this planner loaded, reloaded or saved last: the
    // same file (device and inode), not written since, and with the save stamp last seen here.
    // Without a file, true.
    [[nodiscard]] bool FileIsAsLoaded() const;
    [[nodiscard]] bool LockHasChanged() const;
    // Fills `table` with today's connections, the holder of the edit lock marked, and returns
    // their number.
    int GetUsers(QList<ActiveUser> &table);
    // Releases the file, leaves the appointment store (see setStoreUnregister) and drops the mark
    // that shows this planner runs.
    void Terminate();

    // Writes a fresh save stamp after a save and remembers it.
    bool WriteSaveStamp();
    // Whether the file on disk was saved last by this process. A missing stamp is written fresh
    // first (and so is never this process's own).
    [[nodiscard]] bool SaveStampIsOwn();

    // The lock file could not be opened; from then on every operation fails at once.
    [[nodiscard]] bool Unavailable() const { return m_unavailable; }

    // How Terminate takes the coordinator out of the appointment store's listeners; the store
    // registers the coordinator and hands this in.
    void setStoreUnregister(std::function<void()> unregister);

signals:
    // Raised while waiting for the lock file; a handler may set pLngCancel to give up at once.
    void ShowStatus(bool &pLngCancel, const QString &pStrMsg);
    // The lock file cannot be opened; the program must stop.
    void PanicAbort();

private:
    enum class LockAccess { Opened, Missing, GaveUp };
    [[nodiscard]] LockAccess openLockFile(clsLockFile &file, clsLockFile::Mode mode);
    void giveUp(bool lockedByOthers);
    void giveLockBack();
    [[nodiscard]] LockRecord ownRecord() const;
    // A taken record left by a planner of this computer that no longer runs.
    // Writes the stamp file; a failure is shown and keeps the old stamp.
    bool writeSaveStamp(const QString &stamp) const;
    [[nodiscard]] bool isStale(const LockRecord &record) const;
    // Notes the file as it is now: its identity, last-write time and save stamp.
    void rememberFile();

    template <typename Result, typename Body>
    Result guarded(const QString &source, Result failed, Body &&body);

    MultiUserHost m_host;
    QString m_connectionId;
    // Held from creation to Terminate, so that planners of this computer can tell a record of
    // ours from one a crashed planner left behind.
    LivenessMark m_mark;
    QString m_filename;
    bool m_transactionActive = false;
    bool m_unavailable = false;
    QDateTime m_fileTime;
    std::optional<FileIdentity> m_fileIdentity;
    // The stamp beside the file when it was last loaded, reloaded or saved here; none when the
    // file had none.
    std::optional<QString> m_seenStamp;
    QDateTime m_lockTime;
    QString m_saveStamp;
    std::function<void()> m_storeUnregister;
};
