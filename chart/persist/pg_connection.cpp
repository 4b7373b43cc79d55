/*
 * Wraps the PostgreSQL client library. A PgConnection opens a connection from the parts of a
 * ServerAddress, runs statements with text parameters, sends COPY data, and turns each failed
 * status into a PgError carrying the server's name, a one-line message and the SQLSTATE. A
 * PgResult owns one library result and frees it when destroyed or move-assigned. check() accepts
 * command, row and both copy statuses. begin() refuses to start while the connection is inside a
 * transaction, and notifications are collected after the pending input has been read.
 */
#include "persist/pg_connection.h"

#include "persist/persist_errors.h"
#include "persist/server_address.h"

#include <libpq-fe.h>

#include <utility>
#include <vector>

namespace {

// The client library's messages run over several lines ("connection to server ... failed:
// FATAL: ..."); a message here is one line.
QString oneLine(const char *message)
{
    // simplified() trims the ends and turns every run of whitespace, newlines included, into one
    // space, so "failed:\n  FATAL: x" becomes "failed: FATAL: x".
    return QString::fromUtf8(message).simplified();
}

} // namespace

PgError::PgError(long number, const QString &description, QString sqlState)
    : ChartError(number, description), m_sqlState(std::move(sqlState))
{
}

// --- PgResult ----------------------------------------------------------------------------------

PgResult::~PgResult()
{
    PQclear(m_result);
}

PgResult &PgResult::operator=(PgResult &&other) noexcept
{
    // Without this guard a self-move would free the result and then keep the freed pointer.
    if (this != &other) {
        PQclear(m_result);
        m_result = other.m_result;
        // The source is emptied so that its destructor does not free the same result a second
        // time.
        other.m_result = nullptr;
    }
    return *this;
}

int PgResult::rows() const
{
    return PQntuples(m_result);
}

int PgResult::columns() const
{
    return PQnfields(m_result);
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column) != 0;
}

const char *PgResult::value(int row, int column) const
{
    return PQgetvalue(m_result, row, column);
}

int PgResult::length(int row, int column) const
{
    return PQgetlength(m_result, row, column);
}

QString PgResult::text(int row, int column) const
{
    // The stored length is passed, so exactly the field's bytes are converted.
    return QString::fromUtf8(value(row, column), length(row, column));
}

// --- PgConnection ------------------------------------------------------------------------------

PgConnection::PgConnection(const ServerAddress &address) : m_name(address.text())
{
    // Only what the address names is passed; the library adds its own settings (password file,
    // service file, PG* environment). The database name is taken as a name, never read as a
    // connection string.
    std::vector<QByteArray> keys, values;
    const auto set = [&](const char *key, const QString &value) {
        // An empty value is left out instead of being sent, so the library's default applies to
        // that key.
        if (value.isEmpty())
            return;
        keys.emplace_back(key);
        values.push_back(value.toUtf8());
    };
    set("host", address.host);
    set("port", address.port ? QString::number(*address.port) : QString());
    set("dbname", address.database);
    set("user", address.user);
    set("sslmode", address.sslmode);
    set("application_name", QStringLiteral("korvane"));
    // An unreachable server is given up on after a while rather than waited for without end.
    if (qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        set("connect_timeout", QStringLiteral("15"));
    set("client_encoding", QStringLiteral("UTF8"));
    // The pointers are gathered only after keys and values are complete; both vectors own the
    // bytes and must outlive the connect call.
    std::vector<const char *> keyPointers, valuePointers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyPointers.push_back(keys[i].constData());
        valuePointers.push_back(values[i].constData());
    }
    // The arrays end with a null entry, which marks their end for PQconnectdbParams.
    keyPointers.push_back(nullptr);
    valuePointers.push_back(nullptr);
    m_conn = PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0);
    if (!m_conn)
        fail(QStringLiteral("out of memory"));
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const QString message = oneLine(PQerrorMessage(m_conn));
        // The handle is freed here because a constructor that throws never runs the destructor.
        PQfinish(m_conn);
        m_conn = nullptr;
        fail(message);
    }
    // The server's notices ("already exists, skipping") are not the user's concern.
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
    // Numbers are read from the copy's text: every digit a double needs, whatever the database
    // or the user's settings ask for.
    try {
        exec(QStringLiteral("SET extra_float_digits = 3"));
    } catch (...) {
        // For the same reason the handle is released before the error is rethrown.
        PQfinish(std::exchange(m_conn, nullptr));
        throw;
    }
}

PgConnection::~PgConnection()
{
    PQfinish(m_conn);
}

bool PgConnection::isOpen() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

void PgConnection::fail(const QString &message, const QString &sqlState) const
{
    throw PgError(PersistErrorNumber::ServerFailure, QStringLiteral("\"%1\": %2").arg(m_name, message), sqlState);
}

void PgConnection::check(const PgResult &result) const
{
    // A missing result, for example after running out of memory or losing the connection, counts
    // as a fatal error.
    const ExecStatusType status = result.handle() ? PQresultStatus(result.handle()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_COPY_IN
        || status == PGRES_COPY_OUT)
        return;
    const char *state = result.handle() ? PQresultErrorField(result.handle(), PG_DIAG_SQLSTATE) : nullptr;
    const QString message = result.handle() ? oneLine(PQresultErrorMessage(result.handle())) : QString();
    // When the result carries no message, the connection's last error is used instead.
    fail(message.isEmpty() ? oneLine(PQerrorMessage(m_conn)) : message,
         state ? QString::fromLatin1(state) : QString());
}

bool PgConnection::isBusy() const
{
    // A lost connection reports an unknown state: not busy, so that its next statement fails with
    // the real reason.
    const PGTransactionStatusType state = m_conn ? PQtransactionStatus(m_conn) : PQTRANS_UNKNOWN;
    // A connection counts as busy inside a transaction, in a failed transaction, or while a
    // command is active.
    return state != PQTRANS_IDLE && state != PQTRANS_UNKNOWN;
}

void PgConnection::begin(const QString &statement)
{
    if (isBusy())
        fail(QStringLiteral("another save or load on this connection has not finished yet"));
    exec(statement);
}

PgResult PgConnection::exec(const QString &sql, const QList<PgValue> &parameters, bool binary)
{
    std::vector<const char *> values;
    std::vector<int> lengths;
    values.reserve(std::size_t(parameters.size()));
    for (const PgValue &parameter : parameters) {
        // An empty PgValue is sent as SQL NULL.
        values.push_back(parameter ? parameter->constData() : nullptr);
        lengths.push_back(parameter ? int(parameter->size()) : 0);
    }
    const QByteArray text = sql.toUtf8();
    // Parameters are always sent as text with server-inferred types; `binary` only selects the
    // format of the returned rows.
    PgResult result(PQexecParams(m_conn, text.constData(), int(parameters.size()), nullptr, values.data(),
                                 lengths.data(), nullptr, binary ? 1 : 0));
    check(result);
    return result;
}

void PgConnection::copyIn(const QString &sql, const QByteArray &data)
{
    const PgResult start = exec(sql);
    // exec() also accepts other success statuses, so the copy state is checked again here.
    if (PQresultStatus(start.handle()) != PGRES_COPY_IN)
        fail(QStringLiteral("the server did not take the copy"));
    // PQputCopyEnd with a null message ends the copy normally rather than aborting it.
    if (PQputCopyData(m_conn, data.constData(), int(data.size())) != 1 || PQputCopyEnd(m_conn, nullptr) != 1)
        fail(oneLine(PQerrorMessage(m_conn)));
    // The copy's outcome, then the end of the statement.
    for (PgResult result(PQgetResult(m_conn)); result.handle(); result = PgResult(PQgetResult(m_conn)))
        check(result);
}

int PgConnection::socket() const
{
    return m_conn ? PQsocket(m_conn) : -1;
}

int PgConnection::backendPid() const
{
    return m_conn ? PQbackendPID(m_conn) : 0;
}

QList<PgNotification> PgConnection::takeNotifications()
{
    // Pending input must be consumed before queued notifications appear; a lost connection throws
    // here.
    if (!m_conn || PQconsumeInput(m_conn) != 1 || PQstatus(m_conn) != CONNECTION_OK)
        fail(m_conn ? oneLine(PQerrorMessage(m_conn)) : QStringLiteral("not connected"));
    QList<PgNotification> out;
    while (PGnotify *notice = PQnotifies(m_conn)) {
        out.append({notice->be_pid, QString::fromUtf8(notice->relname), QString::fromUtf8(notice->extra)});
        // Each notice is copied into Qt strings first and then freed with the library's own
        // allocator.
        PQfreemem(notice);
    }
    return out;
}

QString PgConnection::quoteIdentifier(const QString &name) const
{
    const QByteArray utf8 = name.toUtf8();
    // The identifier is wrapped in double quotes with inner quotes doubled: my"t becomes "my""t".
    char *quoted = PQescapeIdentifier(m_conn, utf8.constData(), std::size_t(utf8.size()));
    if (!quoted)
        fail(oneLine(PQerrorMessage(m_conn)));
    const QString out = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return out;
}
