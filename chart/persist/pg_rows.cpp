#include "persist/pg_rows.h"

#include "persist/persist_errors.h"
#include "persist/persist_limits.h"
#include "persist/pg_connection.h"

#include <libpq-fe.h>

#include <array>
#include <bit>
#include <charconv>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The server's type numbers of the types a timetable uses.
constexpr Oid BooleanType = 16;
constexpr Oid BinaryType = 17;
constexpr Oid Integer8Type = 20;
constexpr Oid Integer2Type = 21;
constexpr Oid Integer4Type = 23;
constexpr Oid Real4Type = 700;
constexpr Oid Real8Type = 701;

// The copy's text form: a row a line, values split by tabs, NULL written "\N", and a backslash
// before the characters that would break a line or a value.
constexpr char RowEnd = '\n';
constexpr char Separator = '\t';
constexpr char Escape = '\\';

// Whether a byte ends a value or starts an escape: the only bytes reading a row stops at.
constexpr std::array<bool, 256> SpecialBytes = [] {
    std::array<bool, 256> special{};
    special[static_cast<unsigned char>(RowEnd)] = true;
    special[static_cast<unsigned char>(Separator)] = true;
    special[static_cast<unsigned char>(Escape)] = true;
    return special;
}();

// The first byte from `from` on that ends a value or starts an escape, or `end`. Values are
// short, so the bytes are looked at sixteen at a time where the processor offers it.
const char *nextSpecial(const char *from, const char *end)
{
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(Separator);
    const __m128i rowEnds = _mm_set1_epi8(RowEnd);
    const __m128i escapes = _mm_set1_epi8(Escape);
    while (end - from >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, separators), _mm_cmpeq_epi8(bytes, rowEnds)),
                                             _mm_cmpeq_epi8(bytes, escapes));
        if (const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(special)))
            return from + std::countr_zero(found);
        from += 16;
    }
#endif
    while (from != end && !SpecialBytes[static_cast<unsigned char>(*from)])
        ++from;
    return from;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// A value of the copy without its escapes.
QByteArray unescaped(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != Escape || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x':
            if (i + 1 < text.size() && hexDigit(text[i + 1]) >= 0) {
                int value = hexDigit(text[++i]);
                if (i + 1 < text.size() && hexDigit(text[i + 1]) >= 0)
                    value = value * 16 + hexDigit(text[++i]);
                out += char(value);
            } else {
                out += c;
            }
            break;
        default:
            if (isOctal(c)) {
                int value = c - '0';
                for (int n = 0; n < 2 && i + 1 < text.size() && isOctal(text[i + 1]); ++n)
                    value = value * 8 + (text[++i] - '0');
                out += char(value);
            } else {
                out += c;
            }
        }
    }
    return out;
}

// The server writes binary values as "\x" and hexadecimal digits, or, set to its older form,
// printable bytes as they are, a backslash doubled and other bytes as "\" and three octal digits.
std::optional<QByteArray> binaryFromText(QByteArrayView text)
{
    QByteArray out;
    if (text.startsWith("\\x")) {
        if (text.size() % 2 != 0)
            return std::nullopt;
        out.reserve((text.size() - 2) / 2);
        for (qsizetype i = 2; i < text.size(); i += 2) {
            const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += char(high * 16 + low);
        }
        return out;
    }
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != Escape) {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == Escape) {
            out += Escape;
            ++i;
        } else if (i + 3 < text.size() && isOctal(text[i + 1]) && isOctal(text[i + 2]) && isOctal(text[i + 3])) {
            out += char((text[i + 1] - '0') * 64 + (text[i + 2] - '0') * 8 + (text[i + 3] - '0'));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

PgRows::PgRows(PgConnection &connection, const QString &query, const std::vector<PgColumn> &columns,
               QString timetable)
    : m_timetable(std::move(timetable))
{
    for (const PgColumn &column : columns) {
        m_columns.insert(column.name.toCaseFolded(), int(m_kinds.size()));
        switch (column.type) {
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
        case BinaryType:
            m_kinds.push_back(Kind::Blob);
            break;
        default:
            m_kinds.push_back(Kind::Text);
        }
    }
    m_fields.resize(m_kinds.size());
    m_decoded.resize(m_kinds.size());
    m_copy.emplace(connection, QStringLiteral("COPY (%1) TO STDOUT").arg(query));
}

void PgRows::damaged() const
{
    throw PgError(PersistErrorNumber::ServerFailure,
                  QStringLiteral("\"%1\": the server's copy of a table breaks off or is damaged").arg(m_timetable));
}

// A value used in place, the common case, or decoded.
void PgRows::readField(std::size_t column, QByteArrayView text, bool escaped)
{
    const Kind kind = m_kinds[column];
    if (escaped || kind == Kind::Blob) {
        readDecodedField(column, text, escaped);
        return;
    }
    if (kind == Kind::Text && text.size() > PersistLimit::ValueBytes)
        throw valueTooLongIn(m_timetable);
    m_fields[column] = {text.data(), text.size()};
}

void PgRows::readDecodedField(std::size_t column, QByteArrayView text, bool escaped)
{
    Field &field = m_fields[column];
    const Kind kind = m_kinds[column];
    if (escaped) {
        if (text == QByteArrayView("\\N")) {
            field = {};
            return;
        }
        m_decoded[column] = unescaped(text);
        text = m_decoded[column];
    }
    if (kind == Kind::Blob) {
        std::optional<QByteArray> bytes = binaryFromText(text);
        if (!bytes)
            damaged();
        m_decoded[column] = std::move(*bytes);
        text = m_decoded[column];
    }
    if ((kind == Kind::Text || kind == Kind::Blob) && text.size() > PersistLimit::ValueBytes)
        throw valueTooLongIn(m_timetable);
    field = {text.data(), text.size()};
}

// Points the fields at the row's values and returns the bytes the row takes, or 0 when `bytes`
// ends within it. One pass over the row finds the separators, the row's end and the values that
// hold an escape; a separator within a value is escaped, so one after the last value is one value
// too many.
qsizetype PgRows::readRow(QByteArrayView bytes)
{
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();
    const std::size_t columns = m_fields.size();
    const char *value = begin;
    std::size_t column = 0;
    bool escaped = false;
    for (const char *at = nextSpecial(begin, end); at != end; at = nextSpecial(at + 1, end)) {
        const char c = *at;
        if (c == Escape) {
            // The escaped character is part of the value whatever it is.
            escaped = true;
            if (++at == end)
                return 0;
            continue;
        }
        if (column == columns)
            damaged();
        readField(column++, QByteArrayView(value, at - value), escaped);
        if (c == RowEnd) {
            if (column != columns)
                damaged();
            return at + 1 - begin;
        }
        escaped = false;
        value = at + 1;
    }
    return 0;
}

// The server sends a row a piece, so a row rarely continues in the next piece; when it does,
// the unread end is joined with the next piece. A copy that ends within a row is damaged.
void PgRows::takeNextPiece()
{
    // Copied out first: the unread end may lie in m_joined itself.
    QByteArray unread = m_bytes.sliced(m_position).toByteArray();
    const QByteArrayView piece = m_copy->next();
    m_position = 0;
    if (piece.isEmpty()) {
        if (!unread.isEmpty())
            damaged();
        m_finished = true;
        m_bytes = {};
    } else if (unread.isEmpty()) {
        m_bytes = piece;
    } else {
        m_joined = std::move(unread);
        m_joined += piece;
        m_bytes = m_joined;
    }
}

bool PgRows::next()
{
    while (!m_finished) {
        const qsizetype used = readRow(m_bytes.sliced(m_position));
        if (used > 0) {
            m_position += used;
            return true;
        }
        takeNextPiece();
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
        return bytes == "t" ? 1 : 0;
    case Kind::Integer: {
        qint64 value = 0;
        std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
        return value;
    }
    case Kind::Real:
        return static_cast<qint64>(real(column));
    case Kind::Text:
    case Kind::Blob:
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
    case Kind::Real: {
        // The server's words for the values that are no numbers.
        if (bytes == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (bytes == "-Infinity")
            return -std::numeric_limits<double>::infinity();
        if (bytes == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        double value = 0;
        std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
        return value;
    }
    case Kind::Boolean:
    case Kind::Integer:
        return static_cast<double>(integer(column));
    case Kind::Text:
    case Kind::Blob:
        break;
    }
    return bytes.toByteArray().trimmed().toDouble();
}

QByteArrayView PgRows::utf8(int column) const
{
    if (isNull(column))
        return {};
    switch (m_kinds[std::size_t(column)]) {
    case Kind::Text:
    case Kind::Blob:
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
