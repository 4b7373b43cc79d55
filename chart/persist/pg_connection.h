#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_error.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct ServerAddress;
typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

// A failure of the database server or of the connection to it, with the server's error code
// ("SQLSTATE") where it gave one. The message never holds a password.
class KORVANE_GANTT_INTERNAL PgError : public ChartError
{
public:
    PgError(long number, const QString &description, QString sqlState = {});

    [[nodiscard]] const QString &sqlState() const { return m_sqlState; }

private:
    QString m_sqlState;
};

// One result of the server, freed with the object.
class KORVANE_GANTT_INTERNAL PgResult
{
public:
    PgResult() = default;
    explicit PgResult(PGresult *result) : m_result(result) {}
    ~PgResult();
    PgResult(PgResult &&other) noexcept : m_result(other.m_result) { other.m_result = nullptr; }
    PgResult &operator=(PgResult &&other) noexcept;
    PgResult(const PgResult &) = delete;
    PgResult &operator=(const PgResult &) = delete;

    [[nodiscard]] PGresult *handle() const { return m_result; }
    [[nodiscard]] int rows() const;
    [[nodiscard]] int columns() const;
    [[nodiscard]] bool isNull(int row, int column) const;
    // The value as the server sent it: text, or the binary form when asked for.
    [[nodiscard]] const char *value(int row, int column) const;
    [[nodiscard]] int length(int row, int column) const;
    [[nodiscard]] QString text(int row, int column) const;

private:
    PGresult *m_result = nullptr;
};

// A parameter of a statement in the server's text form; no value is NULL.
using PgValue = std::optional<QByteArray>;

// A notification the server passed on to a listening connection.
struct PgNotification {
    int senderPid = 0; // the sending session's server process
    QString channel;
    QString payload;
};

// One connection to a database server, used by the thread that opened it. Statements take their
// values as bound parameters ($1, $2 ...), never spliced into the SQL text; names are quoted
// with quoteIdentifier.
class KORVANE_GANTT_INTERNAL PgConnection
{
public:
    // Connects to the address's server and database. The password, when the server asks for
    // one, comes from the client library's own sources; a refusal throws PgError.
    explicit PgConnection(const ServerAddress &address);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    [[nodiscard]] PGconn *handle() const { return m_conn; }
    // The address, for messages.
    [[nodiscard]] const QString &name() const { return m_name; }
    // False once the connection has been lost.
    [[nodiscard]] bool isOpen() const;

    // Runs one statement; rows come back in the binary form when `binary` is set.
    PgResult exec(const QString &sql, const QList<PgValue> &parameters = {}, bool binary = false);
    // A transaction or a statement is still under way on this connection.
    [[nodiscard]] bool isBusy() const;
    // Opens a transaction with `statement` (a BEGIN). One still open on this connection, as when
    // a save is asked for again while the first runs, is refused rather than joined: the second's
    // COMMIT would end the first half-way and leave its rest outside any transaction.
    void begin(const QString &statement = QStringLiteral("BEGIN"));
    // Sends `data` (the copy's text form) to a "COPY ... FROM STDIN" statement.
    void copyIn(const QString &sql, const QByteArray &data);
    // The connection's socket, which becomes readable when the server sends something unasked
    // (a notification, or the end of the connection); -1 once the connection is gone.
    [[nodiscard]] int socket() const;
    // The server process serving this connection.
    [[nodiscard]] int backendPid() const;
    // Reads what the server has sent and returns the notifications among it. A connection found
    // lost throws PgError.
    [[nodiscard]] QList<PgNotification> takeNotifications();

    // The name quoted as the server's identifier, quotes within it doubled.
    [[nodiscard]] QString quoteIdentifier(const QString &name) const;

    // Turns a failed result, or a lost connection, into PgError.
    void check(const PgResult &result) const;

private:
    [[noreturn]] void fail(const QString &message, const QString &sqlState = {}) const;

    PGconn *m_conn = nullptr;
    QString m_name;
};
