#include "persist/pg_rows.h"

#include "persist/persist_limits.h"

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

} // namespace

PgRows::PgRows(PgResult result, QString timetable)
    : m_result(std::move(result)), m_timetable(std::move(timetable)), m_rowCount(m_result.rows())
{
    const int count = m_result.columns();
    for (int c = 0; c < count; ++c) {
        m_columns.insert(QString::fromUtf8(PQfname(m_result.handle(), c)).toCaseFolded(), c);
        switch (PQftype(m_result.handle(), c)) {
        case BooleanType:
            m_kinds.push_back(Kind::Boolean);
            m_widths.push_back(1);
            break;
        case Integer2Type:
        case Integer4Type:
        case Integer8Type:
            m_kinds.push_back(Kind::Integer);
            m_widths.push_back(PQfsize(m_result.handle(), c));
            break;
        case Real4Type:
        case Real8Type:
            m_kinds.push_back(Kind::Real);
            m_widths.push_back(PQfsize(m_result.handle(), c));
            break;
        default:
            m_kinds.push_back(Kind::Bytes);
            m_widths.push_back(0);
        }
    }
}

bool PgRows::next()
{
    if (m_row + 1 >= m_rowCount)
        return false;
    ++m_row;
    for (int c = 0; c < int(m_kinds.size()); ++c)
        if (m_kinds[std::size_t(c)] == Kind::Bytes && m_result.length(m_row, c) > PersistLimit::ValueBytes)
            throw valueTooLongIn(m_timetable);
    return true;
}

int PgRows::column(const QString &name) const
{
    return m_columns.value(name.toCaseFolded(), -1);
}

bool PgRows::isNull(int column) const
{
    return m_result.isNull(m_row, column);
}

QByteArrayView PgRows::raw(int column) const
{
    return QByteArrayView(m_result.value(m_row, column), m_result.length(m_row, column));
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
