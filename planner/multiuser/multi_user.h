#pragma once

#include "store/messenger.h"

#include "multiuser/liveness_mark.h"
#include "multiuser/multiuser_host.h"
#include "multiuser/timetable_sharing.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class clsServerSharing;

// The shared-timetable coordinator: one per process. Planners that open the same timetable meet
// in the lock file beside a timetable file, or on the server holding the timetable
// (iTimetableSharing), which tell who has it open (the connections) and who holds the single
// edit lock. Only the holder edits (edit mode); the others view, and reload when someone else
// has saved.
// It listens to the appointment store without reacting: being registered is what lets Terminate
// take it out again.
class clsMultiUser : public QObject, public iMessenger, private iSharingHost
{
    Q_OBJECT

public:
    explicit clsMultiUser(MultiUserHost host = MultiUserHost::system(), QObject *parent = nullptr);
    ~clsMultiUser() override;

    // The connection ID naming this process in the lock file; also its listener ID in the store.
    [[nodiscard]] QString ID() const override { return m_connectionId; }

    [[nodiscard]] QString Filename() const { return m_filename; }
    // Releases the previous timetable, connects to the new one (a file path or a server address)
    // and remembers its state; an empty path connects to nothing.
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
    // Around a reload: holds off the saves of others where a read needs that (a timetable
    // file: the edit lock is taken); false when they cannot be held off now.
    bool BeginReload();
    void EndReload();
    void SyncDone();
    // In edit mode, whether this planner no longer holds the edit lock (on a file: record 1 of
    // the lock file was deleted, cut short or rewritten meanwhile; on a server: another planner
    // took it while the connection was away). False outside edit mode and without a file.
    [[nodiscard]] bool EditLockLost();
    // Ends edit mode after the lock was lost, leaving it to whoever holds it now.
    void ForgetEditLock() { m_transactionActive = false; }
    // The stored timetable is still the one this planner loaded, reloaded or saved last (a file:
    // the same file, device and inode, not written since, and with the save stamp last seen
    // here). Without a file, true.
    [[nodiscard]] bool FileIsAsLoaded() const;
    [[nodiscard]] bool LockHasChanged() const;
    // Fills `table` with today's connections, the holder of the edit lock marked, and returns
    // their number.
    int GetUsers(QList<ActiveUser> &table);
    // Releases the file, leaves the appointment store (see setStoreUnregister) and drops the mark
    // that shows this planner runs.
    void Terminate();

    // The server side of the current timetable when it lives on a server, else null.
    [[nodiscard]] clsServerSharing *Server() const;
    // The server side for `address`: the current one, or a new connection that the next
    // setFilename with that address takes over. A refused connection throws ChartError.
    clsServerSharing &ServerFor(const QString &address);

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
    // Another planner saved the timetable on the server, took its edit lock or gave it up (ending
    // included), or the connection to it ended: the state is worth refreshing now rather than at
    // the next tick.
    void OthersSaved();

private:
    [[nodiscard]] const MultiUserHost &host() const override { return m_host; }
    [[nodiscard]] QString connectionId() const override { return m_connectionId; }
    bool busyWaitCancelled(const QString &status) override;
    void giveUpPlace() override;
    [[nodiscard]] bool placeGivenUp() const override { return m_unavailable; }

    [[nodiscard]] std::unique_ptr<iTimetableSharing> sharingFor(const QString &path);

    MultiUserHost m_host;
    QString m_connectionId;
    // Held from creation to Terminate, so that planners of this computer can tell a record of
    // ours from one a crashed planner left behind.
    LivenessMark m_mark;
    QString m_filename;
    bool m_transactionActive = false;
    bool m_unavailable = false;
    std::unique_ptr<iTimetableSharing> m_sharing;
    // A server connection opened to read a timetable before it becomes the current one.
    std::unique_ptr<clsServerSharing> m_pendingServer;
    std::function<void()> m_storeUnregister;
};
