/*
 * Coordinates edit mode for one timetable by handing each question to an iTimetableSharing: a
 * plain path gets a lock-file sharing, a server address gets a server sharing. setFilename
 * releases the previous timetable, picks the sharing, connects and notes the state as loaded. The
 * transaction flag records whether this planner took the edit lock, and commit or cancel gives it
 * back. The sharing calls back through iSharingHost to report waits and to give up the place.
 */
#include "multiuser/multi_user.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "multiuser/lock_file_sharing.h"
#include "multiuser/server_sharing.h"
#include "persist/server_address.h"

namespace {

const QString LockSuffix = QStringLiteral(".LOCK");

} // namespace

clsMultiUser::clsMultiUser(MultiUserHost host, QObject *parent)
    : QObject(parent), m_host(std::move(host)), m_connectionId(NewGuidKey()),
      m_mark(m_connectionId)
{
}

clsMultiUser::~clsMultiUser() = default;

// `cancel` starts false, so with no connected handler the wait goes on.
bool clsMultiUser::busyWaitCancelled(const QString &status)
{
    bool cancel = false;
    emit ShowStatus(cancel, status);
    return cancel;
}

// The flag is set before the signal so that handlers already see Unavailable() true, and
// LockHasChanged and GetUsers answer with nothing from then on.
void clsMultiUser::giveUpPlace()
{
    m_unavailable = true;
    emit PanicAbort();
}

QString clsMultiUser::LockfileName() const
{
    return m_filename + LockSuffix;
}

// A server connection opened earlier by ServerFor for this same address is taken over; one opened
// for another address is destroyed when `server` is replaced.
std::unique_ptr<iTimetableSharing> clsMultiUser::sharingFor(const QString &path)
{
    if (!ServerAddress::isAddress(path))
        return std::make_unique<clsLockFileSharing>(static_cast<iSharingHost &>(*this), path);
    try {
        std::unique_ptr<clsServerSharing> server = std::move(m_pendingServer);
        if (!server || server->address() != path)
            server = std::make_unique<clsServerSharing>(static_cast<iSharingHost &>(*this), path);
        connect(server.get(), &clsServerSharing::Changed, this, &clsMultiUser::OthersSaved);
        return server;
    } catch (...) {
        // Without the server the timetable stays in view mode; the next load tries again.
        ReportException(QStringLiteral("Property:clsMultiUser:Filename"), true);
        return nullptr;
    }
}

void clsMultiUser::setFilename(const QString &path)
{
    // The old timetable's lock is given back and its connection removed before the sharing is
    // replaced.
    if (!m_filename.isEmpty())
        ReleaseFile();
    // The same timetable again (after a save) keeps its place: the server connection, and what
    // this planner knows of its own saves.
    if (path != m_filename || !m_sharing)
        m_sharing = path.isEmpty() ? nullptr : sharingFor(path);
    // The pending connection was either taken by sharingFor or belongs to another address.
    m_pendingServer.reset();
    m_filename = path;
    if (path.isEmpty())
        return;
    ConnectToFile();
    if (m_sharing)
        m_sharing->rememberAsLoaded();
}

clsServerSharing *clsMultiUser::Server() const
{
    return dynamic_cast<clsServerSharing *>(m_sharing.get());
}

clsServerSharing &clsMultiUser::ServerFor(const QString &address)
{
    if (clsServerSharing *current = Server(); current && current->address() == address)
        return *current;
    if (!m_pendingServer || m_pendingServer->address() != address)
        m_pendingServer = std::make_unique<clsServerSharing>(static_cast<iSharingHost &>(*this), address);
    return *m_pendingServer;
}

bool clsMultiUser::ConnectToFile()
{
    if (m_filename.isEmpty())
        return true;
    // The mark is dropped only by Terminate; a later connect makes a new one.
    if (!m_mark.isHeld())
        m_mark = LivenessMark(m_connectionId);
    if (!m_sharing || !m_sharing->connect())
        return false;
    // A fresh connection holds no edit lock, so edit mode starts off.
    m_transactionActive = false;
    return true;
}

bool clsMultiUser::ReleaseFile()
{
    if (m_filename.isEmpty())
        return true;
    // The edit lock goes back before the connection is removed, as release expects.
    TransactionCommit();
    return !m_sharing || m_sharing->release();
}

bool clsMultiUser::EditOk(bool pBolDoLock)
{
    if (m_filename.isEmpty())
        return true;
    return m_sharing && m_sharing->editOk(pBolDoLock);
}

bool clsMultiUser::TransactionBeginn()
{
    // Taking the lock a second time would find it taken (by us) and drop edit mode while the
    // lock stays held.
    if (m_transactionActive)
        return true;
    // The flag becomes true only when the lock was actually taken.
    m_transactionActive = EditOk(true);
    return m_transactionActive;
}

bool clsMultiUser::TransactionCommit()
{
    if (!m_transactionActive)
        return true;
    if (!m_filename.isEmpty() && m_sharing)
        m_sharing->giveLockBack();
    m_transactionActive = false;
    return true;
}

bool clsMultiUser::TransactionCancel()
{
    // Nothing is undone here: a cancel only gives the edit lock back, exactly like a commit.
    return TransactionCommit();
}

bool clsMultiUser::NeedSync()
{
    // In edit mode this planner holds the lock, so nobody else can have saved.
    if (m_transactionActive || m_filename.isEmpty() || !m_sharing)
        return false;
    // On a lock file, a lock held by another planner may mean a save is under way, so a sync waits
    // until the lock is free.
    if (m_sharing->readNeedsLock() && !EditOk(false))
        return false;
    return m_sharing->changedByOthers();
}

bool clsMultiUser::BeginReload()
{
    if (m_sharing && !m_sharing->readNeedsLock())
        return true;
    // On a lock file the lock is taken for the reload; in edit mode this returns true at once.
    return TransactionBeginn();
}

void clsMultiUser::EndReload()
{
    if (m_sharing && !m_sharing->readNeedsLock())
        return;
    TransactionCancel();
}

void clsMultiUser::SyncDone()
{
    if (m_sharing)
        m_sharing->rememberAsLoaded();
}

bool clsMultiUser::EditLockLost()
{
    if (!m_transactionActive || m_filename.isEmpty())
        return false;
    // In edit mode, a missing sharing counts as a lost lock.
    return !m_sharing || !m_sharing->lockStillHeld();
}

bool clsMultiUser::FileIsAsLoaded() const
{
    if (m_filename.isEmpty())
        return true;
    return m_sharing && m_sharing->isAsLoaded();
}

bool clsMultiUser::LockHasChanged() const
{
    if (m_unavailable || m_filename.isEmpty() || !m_sharing)
        return false;
    return m_sharing->usersChanged();
}

int clsMultiUser::GetUsers(QList<ActiveUser> &table)
{
    table.clear();
    if (m_unavailable || m_filename.isEmpty() || !m_sharing)
        return 0;
    return m_sharing->users(table);
}

void clsMultiUser::Terminate()
{
    // Giving the file back comes first, before the mark that proves this planner runs is dropped.
    ReleaseFile();
    m_mark.drop();
    if (m_storeUnregister)
        m_storeUnregister();
}

bool clsMultiUser::WriteSaveStamp()
{
    if (m_filename.isEmpty() || !m_sharing)
        return false;
    return m_sharing->noteOwnSave();
}

bool clsMultiUser::SaveStampIsOwn()
{
    if (m_filename.isEmpty() || !m_sharing)
        return false;
    return m_sharing->lastSaveIsOwn();
}

void clsMultiUser::setStoreUnregister(std::function<void()> unregister)
{
    m_storeUnregister = std::move(unregister);
}
