#pragma once

#include "multiuser/timetable_sharing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

class QSocketNotifier;
class ServerTimetableSession;
class TavoraChartCtl;

// Planners sharing a timetable on a database server meet on the server itself: the edit lock is
// an advisory lock of this planner's session, which the server frees the moment the session
// ends however the planner ended; the connected planners are listed beside the timetable; every
// save raises the timetable's save count and is announced to the others, who reload at once.
//
// A lost connection is taken up again at the next question asked here. Until then nothing is
// known, so nothing is given up either: edit mode stays, and the lock is taken again on the
// new session unless another planner took it or saved meanwhile.
//
// A planner that ends while it holds the edit lock, a crash included, sends no word; while
// another holds it, it is watched here more often than the window's state is refreshed, so that
// the next planner can edit the moment it is free.
class clsServerSharing final : public QObject, public iTimetableSharing
{
    Q_OBJECT

public:
    // Connects (throws ChartError when the server refuses or the timetable is missing).
    clsServerSharing(iSharingHost &coordinator, const QString &address);
    ~clsServerSharing() override;

    [[nodiscard]] QString address() const { return m_address; }

    // Reads the timetable into the chart, as a load or a reload; failures throw ChartError.
    void read(TavoraChartCtl &chart);
    // Saves the chart's changes (all of it with `everything`) in one transaction; failures throw
    // ChartError and change nothing on the server.
    void write(TavoraChartCtl &chart, bool everything);

    bool connect() override;
    bool release() override;
    bool editOk(bool take) override;
    void giveLockBack() override;
    [[nodiscard]] bool lockStillHeld() override;
    [[nodiscard]] bool readNeedsLock() const override { return false; }
    [[nodiscard]] bool changedByOthers() override;
    // A read notes what it read itself; without one the timetable is noted as it is now.
    void rememberAsLoaded() override;
    [[nodiscard]] bool isAsLoaded() override;
    bool noteOwnSave() override { return true; } // a write notes its save itself
    [[nodiscard]] bool lastSaveIsOwn() override;
    [[nodiscard]] bool usersChanged() const override { return true; }
    int users(QList<ActiveUser> &table) override;

signals:
    // Another planner saved the timetable, took the edit lock or gave it up (ending with it
    // included), or the connection ended.
    void Changed();

private:
    // The session, connected again when it was lost; null while the server cannot be reached.
    ServerTimetableSession *session();
    void openSession();
    void dropSession();
    void readNotices();
    void watchLock();
    // Runs `body` on the session; `unreachable` when the server cannot be reached or refuses.
    template <typename Result, typename Body>
    Result onSession(Result unreachable, Body &&body);
    // Whether the session holds the edit lock, taking it up again on a new session.
    bool holdLock(ServerTimetableSession &session);
    [[nodiscard]] qint64 currentCount();

    iSharingHost &m_coordinator;
    QString m_address;
    std::unique_ptr<ServerTimetableSession> m_session;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_enrolled = false;
    // Started when the server could not be reached.
    QElapsedTimer m_retryPause;
    // Runs while another planner holds the edit lock.
    QTimer m_lockWatch;
    // The save count of what this planner loaded, reloaded or saved last, and of its own last save.
    qint64 m_seenCount = -1;
    qint64 m_ownCount = -1;
};
