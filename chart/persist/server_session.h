#pragma once

#include "korvane_gantt_internal.h"
#include "persist/pg_connection.h"
#include "persist/server_address.h"

#include <QDateTime>
#include <QList>
#include <QString>

class clsChartModel;
class iTimetableSource;
class iTimetableTarget;

// A planner's standing connection to one timetable on a database server. Besides loading and
// saving it carries what planners sharing the timetable need of each other:
//
// - the edit lock, an advisory lock of the server held by this session, so that the server frees
//   it the moment the session ends, however the planner ended;
// - the list of connected planners, a small table beside the timetable's tables whose rows count
//   only while the session that wrote them still runs;
// - a save count in the same schema, raised by every save in the save's own transaction, which
//   also notifies the listening sessions of the others.
//
// Failures throw ChartError (PgError for the server's refusals and a lost connection).
class KORVANE_GANTT_INTERNAL ServerTimetableSession
{
public:
    // Connects, checks that the timetable exists, makes the shared tables when they are missing
    // and listens for the saves of others.
    explicit ServerTimetableSession(const QString &address);

    // The address as shown: never with a password.
    [[nodiscard]] const QString &address() const { return m_address; }
    [[nodiscard]] const QString &timetable() const { return m_parsed.timetable; }
    [[nodiscard]] bool isOpen() const { return m_connection.isOpen(); }
    // A load or a save is under way: what runs meanwhile (inside its progress window) leaves the
    // connection alone.
    [[nodiscard]] bool isBusy() const { return m_connection.isBusy(); }
    // Readable when another session's save is announced or the connection ends.
    [[nodiscard]] int socket() const { return m_connection.socket(); }

    // Reads the whole timetable, from one consistent state of the server, into the model and the
    // target, and returns the save count of that state.
    qint64 read(clsChartModel &model, iTimetableTarget &target);
    // Saves the model's changes (every object with `everything`) in one transaction, which raises
    // the save count and announces the save. Returns the new count. A failure changes nothing
    // on the server and leaves the model's changes marked for the next save.
    qint64 write(clsChartModel &model, const iTimetableSource &source, bool everything);
    [[nodiscard]] qint64 saveCount();

    // Takes the edit lock when it is free or this session holds it already; newly taken, it is
    // announced to the others.
    bool takeEditLock();
    void releaseEditLock();
    [[nodiscard]] bool holdsEditLock();
    // The server process of the session holding the edit lock; 0 when it is free.
    [[nodiscard]] int editLockHolder();
    // This session's server process, as editLockHolder names it.
    [[nodiscard]] int serverProcess() const { return m_connection.backendPid(); }

    // Lists this planner among the connected ones; `release` takes it out again.
    void enrol(const QString &computerName, const QString &userName);
    void release();
    struct Member {
        QDateTime since;
        QString computerName;
        QString userName;
        bool holdsEditLock = false;
    };
    // The planners connected now, longest connected first.
    [[nodiscard]] QList<Member> members();

    // Whether another session announced a save or took the edit lock since the last call. A lost
    // connection throws.
    [[nodiscard]] bool othersChanged();

private:
    void prepareSharedTables();
    [[nodiscard]] QList<PgValue> lockKey() const;
    [[nodiscard]] QString shared(const QString &table) const;

    ServerAddress m_parsed;
    QString m_address;
    PgConnection m_connection;
    QString m_schema; // quoted
    QString m_channel;
    quint32 m_key = 0;
};
