#pragma once

#include <QByteArrayView>
#include <QString>

class PgConnection;

// One "COPY ... TO STDOUT" under way on a connection: the server's data taken piece by piece as
// it arrives, so the caller reads while the server is still sending. Until the copy has ended
// the connection runs nothing else; a copy let go of early is read to its end, which leaves the
// connection ready for the next statement.
class PgCopyOut
{
public:
    // Starts the copy; a refusal throws PgError.
    PgCopyOut(PgConnection &connection, const QString &sql);
    ~PgCopyOut();
    PgCopyOut(const PgCopyOut &) = delete;
    PgCopyOut &operator=(const PgCopyOut &) = delete;

    // The next piece, valid until the next call; an empty view once the copy has ended and the
    // server has reported it done. A failure or a lost connection throws PgError.
    [[nodiscard]] QByteArrayView next();

private:
    void releasePiece();
    void finish();

    PgConnection &m_connection;
    char *m_piece = nullptr;
    bool m_ended = false;
};
