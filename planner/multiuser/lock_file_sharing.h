#pragma once

#include "multiuser/lock_file.h"
#include "multiuser/timetable_sharing.h"

#include <QDateTime>
#include <QString>

#include <optional>


// Planners sharing a timetable file meet in the lock file beside it, which lists who has the
// file open (the connections) and who holds the single edit lock (record 1); the save stamp
// beside it names the planner that saved last.
class clsLockFileSharing final : public iTimetableSharing
{
public:
    // `coordinator` gives the planner's identity and host, and hears when the lock file is busy
    // or cannot be reached.
    clsLockFileSharing(iSharingHost &coordinator, QString path);

    [[nodiscard]] QString lockfileName() const;

    bool connect() override;
    bool release() override;
    bool editOk(bool take) override;
    void giveLockBack() override;
    [[nodiscard]] bool lockStillHeld() override;
    [[nodiscard]] bool readNeedsLock() const override { return true; }
    [[nodiscard]] bool changedByOthers() override;
    void rememberAsLoaded() override;
    [[nodiscard]] bool isAsLoaded() override;
    bool noteOwnSave() override;
    [[nodiscard]] bool lastSaveIsOwn() override;
    [[nodiscard]] bool usersChanged() const override;
    int users(QList<ActiveUser> &table) override;

private:
    enum class LockAccess { Opened, Missing, GaveUp };
    [[nodiscard]] LockAccess openLockFile(clsLockFile &file, clsLockFile::Mode mode);
    void giveUp(bool lockedByOthers);
    [[nodiscard]] LockRecord ownRecord() const;
    // A taken record left by a planner of this computer that no longer runs.
    [[nodiscard]] bool isStale(const LockRecord &record) const;
    // Writes the stamp file; a failure is shown and keeps the old stamp.
    bool writeSaveStamp(const QString &stamp) const;

    template <typename Result, typename Body>
    Result guarded(const QString &source, Result failed, Body &&body);

    iSharingHost &m_coordinator;
    QString m_path;
    QDateTime m_fileTime;
    std::optional<FileIdentity> m_fileIdentity;
    // The stamp beside the file when it was last loaded, reloaded or saved here; none when the
    // file had none.
    std::optional<QString> m_seenStamp;
    QDateTime m_lockTime;
    QString m_saveStamp;
};
