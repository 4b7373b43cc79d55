#include "persist/pg_copy_out.h"

#include "persist/persist_errors.h"
#include "persist/pg_connection.h"

#include <libpq-fe.h>

PgCopyOut::PgCopyOut(PgConnection &connection, const QString &sql) : m_connection(connection)
{
    const PgResult start = m_connection.exec(sql);
    if (PQresultStatus(start.handle()) != PGRES_COPY_OUT) {
        // A statement that is no copy has run to its end already.
        m_ended = true;
        throw PgError(PersistErrorNumber::ServerFailure,
                      QStringLiteral("\"%1\": the server did not start the copy").arg(m_connection.name()));
    }
}

PgCopyOut::~PgCopyOut()
{
    releasePiece();
    if (m_ended)
        return;
    PGconn *conn = m_connection.handle();
    char *rest = nullptr;
    while (PQgetCopyData(conn, &rest, 0) > 0)
        PQfreemem(rest);
    while (PGresult *result = PQgetResult(conn))
        PQclear(result);
}

void PgCopyOut::releasePiece()
{
    if (m_piece)
        PQfreemem(m_piece);
    m_piece = nullptr;
}

QByteArrayView PgCopyOut::next()
{
    releasePiece();
    if (m_ended)
        return {};
    const int size = PQgetCopyData(m_connection.handle(), &m_piece, 0);
    if (size > 0)
        return QByteArrayView(m_piece, size);
    finish();
    return {};
}

// The copy's outcome and the end of the statement. After -2 from the client library (a lost
// connection, a failure of the server) the outcome is an error result, or none at all; every
// result is taken before the first failure is reported, which leaves the connection idle.
void PgCopyOut::finish()
{
    m_ended = true;
    PgResult outcome;
    for (PgResult result(PQgetResult(m_connection.handle())); result.handle();
         result = PgResult(PQgetResult(m_connection.handle()))) {
        if (!outcome.handle() || PQresultStatus(outcome.handle()) == PGRES_COMMAND_OK)
            outcome = std::move(result);
    }
    m_connection.check(outcome);
}
