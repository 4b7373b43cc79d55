#include "persist/pg_rows.h"

#include "persist/persist_errors.h"
#include "persist/persist_limits.h"
#include "persist/pg_connection.h"

#include <QtEndian>

#include <libpq-fe.h>

#include <cstring>

namespace {

// The server's type numbers of the types a timetable uses.
constexpr Oid BooleanType = 16;
constexpr Oid Integer8Type = 20;
constexpr Oid Integer2Type = 21;
constexpr Oid Integer4Type = 23;
constexpr Oid Real4Type = 700;
constexpr Oid Real8Type = 701;

// A binary copy opens with this signature (its last byte a zero), 32 bits of flags and the
// length of an extension area that follows.
constexpr char Signature[] = "PGCOPY\n\377\r\n";
constexpr qsizetype SignatureBytes = sizeof Signature;
constexpr qsizetype HeaderBytes = SignatureBytes + 4 + 4;
// The flag of a copy that carries each row's object id before its values.
constexpr quint32 WithObjectIds = 1u << 16;

} // namespace

PgRows::PgRows(PgConnection &connection, const QString &query, QString timetable)
    : m_timetable(std::move(timetable))
{
    describe(connection, query);
    m_copy.emplace(connection, QStringLiteral("COPY (%1) TO STDOUT (FORMAT binary)").arg(query));
}

// A copy names no columns: the query run for no rows gives their names and types.
void PgRows::describe(PgConnection &connection, const QString &query)
{
    const PgResult result = connection.exec(query + QStringLiteral(" LIMIT 0"), {}, true);
    const int count = result.columns();
    for (int c = 0; c < count; ++c) {
        m_columns.insert(QString::fromUtf8(PQfname(result.handle(), c)).toCaseFolded(), c);
        switch (PQftype(result.handle(), c)) {
        case BooleanType:
            m_kinds.push_back(Kind::Boolean);
            break;
        case Integer2Type:
        case Integer4Type:
        case Integer8Type:
            m_kinds.push_back(Kind::Integer);
            break;
        case Real4Type:
        case Real8Type:
            m_kinds.push_back(Kind::Real);
            break;
        default:
            m_kinds.push_back(Kind::Bytes);
        }
    }
    m_fields.resize(m_kinds.size());
}

void PgRows::damaged() const
{
    throw PgError(PersistErrorNumber::ServerFailure,
                  QStringLiteral("\"%1\": the server's copy of a table breaks off or is damaged").arg(m_timetable));
}

// Returns the bytes the header takes, or 0 when `bytes` ends within it.
qsizetype PgRows::readHeader(QByteArrayView bytes) const
{
    if (bytes.size() < HeaderBytes)
        return 0;
    if (std::memcmp(bytes.data(), Signature, SignatureBytes) != 0
        || (qFromBigEndian<quint32>(bytes.data() + SignatureBytes) & WithObjectIds) != 0)
        damaged();
    const qint32 extension = qFromBigEndian<qint32>(bytes.data() + SignatureBytes + 4);
    if (extension < 0)
        damaged();
    return bytes.size() - HeaderBytes < extension ? 0 : HeaderBytes + extension;
}

// Points the fields at the row's values and returns the bytes the row takes, or 0 when `bytes`
// ends within it. The copy's last mark, a row of -1 values, finishes it.
qsizetype PgRows::readRow(QByteArrayView bytes)
{
    if (bytes.size() < 2)
        return 0;
    const char *const data = bytes.data();
    const qint16 count = qFromBigEndian<qint16>(data);
    if (count == -1) {
        m_finished = true;
        return 2;
    }
    if (count != qint16(m_fields.size()))
        damaged();
    qsizetype at = 2;
    for (std::size_t c = 0; c < m_fields.size(); ++c) {
        if (bytes.size() - at < 4)
            return 0;
        const qint32 size = qFromBigEndian<qint32>(data + at);
        at += 4;
        if (size < 0) {
            if (size != -1)
                damaged();
            m_fields[c] = {};
            continue;
        }
        if (m_kinds[c] == Kind::Bytes && size > PersistLimit::ValueBytes)
            throw valueTooLongIn(m_timetable);
        if (bytes.size() - at < size)
            return 0;
        m_fields[c] = {data + at, size};
        at += size;
    }
    return at;
}

// The server sends a row a piece, so a row rarely continues in the next piece; when it does,
// the unread end is joined with the next piece.
void PgRows::takeNextPiece()
{
    const QByteArray unread = m_bytes.sliced(m_position).toByteArray();
    const QByteArrayView piece = m_copy->next();
    if (piece.isEmpty())
        damaged();
    if (unread.isEmpty()) {
        m_bytes = piece;
    } else {
        m_joined = unread + piece.toByteArray();
        m_bytes = m_joined;
    }
    m_position = 0;
}

bool PgRows::next()
{
    while (!m_finished) {
        const QByteArrayView rest = m_bytes.sliced(m_position);
        const qsizetype used = m_headerRead ? readRow(rest) : readHeader(rest);
        if (used == 0) {
            takeNextPiece();
            continue;
        }
        m_position += used;
        if (!m_headerRead) {
            m_headerRead = true;
        } else if (!m_finished) {
            return true;
        } else if (m_position < m_bytes.size() || !m_copy->next().isEmpty()) {
            // Nothing follows the last mark but the end of the copy, whose outcome next() checks.
            damaged();
        }
    }
    return false;
}

int PgRows::column(const QString &name) const
{
    return m_columns.value(name.toCaseFolded(), -1);
}

qint64 PgRows::integer(int column) const
{
    if (isNull(column))
        return 0;
    const QByteArrayView bytes = raw(column);
    switch (m_kinds[std::size_t(column)]) {
    case Kind::Boolean:
        return bytes.size() == 1 && bytes[0] != 0 ? 1 : 0;
    case Kind::Integer:
        if (bytes.size() == 8)
            return qFromBigEndian<qint64>(bytes.data());
        if (bytes.size() == 4)
            return qFromBigEndian<qint32>(bytes.data());
        return bytes.size() == 2 ? qFromBigEndian<qint16>(bytes.data()) : 0;
    case Kind::Real:
        return static_cast<qint64>(real(column));
    case Kind::Bytes:
        break;
    }
    return bytes.toByteArray().trimmed().toLongLong();
}

double PgRows::real(int column) const
{
    if (isNull(column))
        return 0;
    const QByteArrayView bytes = raw(column);
    switch (m_kinds[std::size_t(column)]) {
    case Kind::Real:
        if (bytes.size() == 8) {
            const quint64 bits = qFromBigEndian<quint64>(bytes.data());
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        if (bytes.size() == 4) {
            const quint32 bits = qFromBigEndian<quint32>(bytes.data());
            float value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        return 0;
    case Kind::Boolean:
    case Kind::Integer:
        return static_cast<double>(integer(column));
    case Kind::Bytes:
        break;
    }
    return bytes.toByteArray().trimmed().toDouble();
}

QByteArrayView PgRows::utf8(int column) const
{
    if (isNull(column))
        return {};
    switch (m_kinds[std::size_t(column)]) {
    case Kind::Bytes:
        return raw(column);
    case Kind::Real:
        m_numberText = QByteArray::number(real(column), 'g', 17);
        return m_numberText;
    case Kind::Boolean:
    case Kind::Integer:
        m_numberText = QByteArray::number(integer(column));
        return m_numberText;
    }
    return {};
}

QString PgRows::text(int column) const
{
    if (isNull(column))
        return QString();
    const QByteArrayView bytes = utf8(column);
    return m_texts.text(column, bytes.data(), bytes.size());
}

QByteArray PgRows::blob(int column) const
{
    return isNull(column) ? QByteArray() : utf8(column).toByteArray();
}
