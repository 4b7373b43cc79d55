#pragma once

#include <QList>
#include <QString>

struct MultiUserHost;

// One connected planner, as the active-users window shows it.
struct ActiveUser {
    QString date;
    QString time;
    QString computerName;
    QString userName;
    // This connection holds the edit lock.
    bool holdsEditLock = false;
};

// What a place of sharing needs of the coordinator it serves.
class iSharingHost
{
public:
    virtual ~iSharingHost() = default;

    // Who this planner runs for, the clock and the wait.
    [[nodiscard]] virtual const MultiUserHost &host() const = 0;
    // The ID naming this planner among the connections.
    [[nodiscard]] virtual QString connectionId() const = 0;
    // The place is busy with another planner; true when the wait is to be given up at once.
    virtual bool busyWaitCancelled(const QString &status) = 0;
    // The place cannot be reached: from then on every operation fails at once, and the program
    // must stop.
    virtual void giveUpPlace() = 0;
    [[nodiscard]] virtual bool placeGivenUp() const = 0;
};

// Where the planners that opened one timetable meet: the lock file beside a timetable file, or
// the database server that holds the timetable. The coordinator (clsMultiUser) keeps edit mode
// and its rules; this answers for the place: who is connected, who holds the edit lock, and
// whether someone else has saved.
class iTimetableSharing
{
public:
    virtual ~iTimetableSharing() = default;

    // Lists this planner among the connected ones.
    virtual bool connect() = 0;
    // Takes it out again (the edit lock has been given back before).
    virtual bool release() = 0;
    // True when the edit lock is free; with `take` this planner then holds it.
    virtual bool editOk(bool take) = 0;
    virtual void giveLockBack() = 0;
    // In edit mode: whether this planner still holds the edit lock.
    [[nodiscard]] virtual bool lockStillHeld() = 0;

    // Whether a reader must hold the edit lock, so that no save runs under the read. A server
    // reads one consistent state whatever is saved meanwhile.
    [[nodiscard]] virtual bool readNeedsLock() const = 0;
    // Someone else saved since this planner last loaded, reloaded or saved.
    [[nodiscard]] virtual bool changedByOthers() = 0;
    // Notes the timetable as it is now, as loaded or reloaded.
    virtual void rememberAsLoaded() = 0;
    // The stored timetable is still the one this planner loaded, reloaded or saved last.
    [[nodiscard]] virtual bool isAsLoaded() = 0;
    // Notes a save of this planner; whether the stored timetable is still this planner's save.
    virtual bool noteOwnSave() = 0;
    [[nodiscard]] virtual bool lastSaveIsOwn() = 0;

    // Whether the list of connected planners may have changed since it was last read.
    [[nodiscard]] virtual bool usersChanged() const = 0;
    // Today's connections, the holder of the edit lock marked.
    virtual int users(QList<ActiveUser> &table) = 0;
};
