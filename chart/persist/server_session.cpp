#include "persist/server_session.h"

#include "persist/persist_errors.h"
#include "persist/pg_storage.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_writer.h"

namespace {

// The two key spaces of the advisory locks, each paired with the schema's object id: the edit
// lock, and the short lock that lets one session at a time make the shared tables.
constexpr qint32 EditLockSpace = 0x4B525645;
constexpr qint32 SetupLockSpace = EditLockSpace + 1;

const QString PlannersTable = QStringLiteral("korvane_planners");
const QString SavesTable = QStringLiteral("korvane_saves");
const QString ChannelPrefix = QStringLiteral("korvane_saved_");

// Runs `body` inside a transaction begun with `begin`; a failure rolls it back and goes on up.
template <typename Body>
auto inTransaction(PgConnection &connection, const QString &begin, Body &&body)
{
    connection.begin(begin);
    try {
        auto result = body();
        connection.exec(QStringLiteral("COMMIT"));
        return result;
    } catch (...) {
        try {
            connection.exec(QStringLiteral("ROLLBACK"));
        } catch (const ChartError &) {
            // A lost connection has ended the transaction on the server already.
        }
        throw;
    }
}

} // namespace

ServerTimetableSession::ServerTimetableSession(const QString &address)
    : m_parsed(ServerAddress::parse(address)), m_address(m_parsed.text()), m_connection(m_parsed),
      m_schema(m_connection.quoteIdentifier(m_parsed.timetable))
{
    const PgResult schema = m_connection.exec(QStringLiteral("SELECT oid FROM pg_namespace WHERE nspname = $1"),
                                              {m_parsed.timetable.toUtf8()});
    if (schema.rows() == 0)
        throw ChartError(PersistErrorNumber::NoSuchTimetable,
                         QStringLiteral("\"%1\": the database holds no timetable \"%2\"")
                             .arg(m_address, m_parsed.timetable));
    // The schema's object id names the timetable uniquely within its database, where advisory
    // locks and notifications live.
    m_key = schema.text(0, 0).toUInt();
    m_channel = ChannelPrefix + QString::number(m_key);
    prepareSharedTables();
    m_connection.exec(QStringLiteral("LISTEN %1").arg(m_connection.quoteIdentifier(m_channel)));
}

QString ServerTimetableSession::shared(const QString &table) const
{
    return m_schema + QLatin1Char('.') + table;
}

QList<PgValue> ServerTimetableSession::lockKey() const
{
    return {QByteArray::number(EditLockSpace), QByteArray::number(qint32(m_key))};
}

void ServerTimetableSession::prepareSharedTables()
{
    // Made once, by the first planner to open the timetable; the users granted the timetable
    // afterwards need no right to make tables.
    const PgResult present = m_connection.exec(QStringLiteral("SELECT to_regclass($1) IS NOT NULL AND to_regclass($2) IS NOT NULL"),
                                               {shared(PlannersTable).toUtf8(), shared(SavesTable).toUtf8()});
    if (present.text(0, 0) == QLatin1String("t"))
        return;
    // Two planners opening a fresh timetable together must not both make the tables.
    inTransaction(m_connection, QStringLiteral("BEGIN"), [this] {
        m_connection.exec(QStringLiteral("SELECT pg_advisory_xact_lock($1::int, $2::int)"),
                          {QByteArray::number(SetupLockSpace), QByteArray::number(qint32(m_key))});
        m_connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (pid integer PRIMARY KEY, "
                                         "computer_name text NOT NULL, user_name text NOT NULL, "
                                         "since timestamptz NOT NULL DEFAULT now())")
                              .arg(shared(PlannersTable)));
        m_connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (id integer PRIMARY KEY CHECK (id = 1), "
                                         "count bigint NOT NULL)")
                              .arg(shared(SavesTable)));
        m_connection.exec(QStringLiteral("INSERT INTO %1 VALUES (1, 0) ON CONFLICT DO NOTHING").arg(shared(SavesTable)));
        return true;
    });
}

qint64 ServerTimetableSession::read(clsChartModel &model, iTimetableTarget &target)
{
    return inTransaction(m_connection, QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"), [&] {
        PgTimetableStorage storage(m_connection, m_parsed.timetable);
        readTimetable(model, target, storage, TimetableAccess::LeaveFileAsItIs);
        return saveCount();
    });
}

qint64 ServerTimetableSession::write(clsChartModel &model, const iTimetableSource &source, bool everything)
{
    PgTimetableStorage storage(m_connection, m_parsed.timetable);
    qint64 count = 0;
    storage.setBeforeCommit([&] {
        count = m_connection.exec(QStringLiteral("UPDATE %1 SET count = count + 1 RETURNING count").arg(shared(SavesTable)))
                    .text(0, 0)
                    .toLongLong();
        // Delivered to the listeners only once the save commits.
        m_connection.exec(QStringLiteral("SELECT pg_notify($1, $2)"), {m_channel.toUtf8(), QByteArray::number(count)});
    });
    writeTimetable(model, source, storage, everything);
    return count;
}

qint64 ServerTimetableSession::saveCount()
{
    return m_connection.exec(QStringLiteral("SELECT count FROM %1").arg(shared(SavesTable))).text(0, 0).toLongLong();
}

bool ServerTimetableSession::takeEditLock()
{
    // Session locks count up: taken twice, one release would leave it held.
    if (holdsEditLock())
        return true;
    if (m_connection.exec(QStringLiteral("SELECT pg_try_advisory_lock($1::int, $2::int)"), lockKey()).text(0, 0) !=
        QLatin1String("t"))
        return false;
    // The others show the timetable locked at once rather than at their next refresh.
    m_connection.exec(QStringLiteral("SELECT pg_notify($1, '')"), {m_channel.toUtf8()});
    return true;
}

void ServerTimetableSession::releaseEditLock()
{
    if (holdsEditLock())
        m_connection.exec(QStringLiteral("SELECT pg_advisory_unlock($1::int, $2::int)"), lockKey());
}

bool ServerTimetableSession::holdsEditLock()
{
    return editLockHolder() == m_connection.backendPid();
}

int ServerTimetableSession::editLockHolder()
{
    const PgResult holder = m_connection.exec(
        QStringLiteral("SELECT pid FROM pg_locks WHERE locktype = 'advisory' AND granted "
                       "AND database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                       "AND classid = $1::oid AND objid = $2::oid AND objsubid = 2"),
        {QByteArray::number(EditLockSpace), QByteArray::number(m_key)});
    return holder.rows() > 0 ? holder.text(0, 0).toInt() : 0;
}

void ServerTimetableSession::enrol(const QString &computerName, const QString &userName)
{
    inTransaction(m_connection, QStringLiteral("BEGIN"), [&] {
        // Rows of sessions that ended without leaving (a killed planner, a cut connection) go too.
        m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE pid = pg_backend_pid() "
                                         "OR pid NOT IN (SELECT pid FROM pg_stat_activity)")
                              .arg(shared(PlannersTable)));
        m_connection.exec(QStringLiteral("INSERT INTO %1 (pid, computer_name, user_name) "
                                         "VALUES (pg_backend_pid(), $1, $2)")
                              .arg(shared(PlannersTable)),
                          {computerName.toUtf8(), userName.toUtf8()});
        return true;
    });
}

void ServerTimetableSession::release()
{
    releaseEditLock();
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE pid = pg_backend_pid()").arg(shared(PlannersTable)));
}

QList<ServerTimetableSession::Member> ServerTimetableSession::members()
{
    const int holder = editLockHolder();
    // A row counts only while its session runs: a planner that ended in any way drops out at once.
    const PgResult rows = m_connection.exec(
        QStringLiteral("SELECT (extract(epoch FROM since) * 1000)::bigint, computer_name, user_name, pid FROM %1 "
                       "WHERE pid IN (SELECT pid FROM pg_stat_activity) ORDER BY since, pid")
            .arg(shared(PlannersTable)));
    QList<Member> out;
    for (int r = 0; r < rows.rows(); ++r)
        out.append({QDateTime::fromMSecsSinceEpoch(rows.text(r, 0).toLongLong()), rows.text(r, 1), rows.text(r, 2),
                    holder != 0 && rows.text(r, 3).toInt() == holder});
    return out;
}

bool ServerTimetableSession::othersChanged()
{
    bool changed = false;
    for (const PgNotification &notice : m_connection.takeNotifications())
        changed = changed || (notice.channel == m_channel && notice.senderPid != m_connection.backendPid());
    return changed;
}
