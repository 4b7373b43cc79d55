#include "persist/repeated_texts.h"

namespace {

// Texts up to this length may repeat across rows (a key column holds 64 characters, a row key
// is mostly a braced GUID of 38); a column shares at most this many distinct texts.
constexpr qsizetype MaxPooledTextBytes = 64;
constexpr qsizetype PoolCapacity = 4096;

} // namespace

// FNV-1a over the bytes: a few cycles a byte for the short texts the pools hold.
size_t qHash(const RepeatedTexts::Bytes &bytes, size_t seed) noexcept
{
    quint64 hash = 14695981039346656037ull ^ seed;
    for (const char c : bytes.utf8) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

QString RepeatedTexts::text(int column, const char *data, qsizetype size)
{
    if (size == 0) {
        static const QString empty = QString::fromUtf8(data, 0);
        return empty;
    }
    if (const QString *pooled = shared(column, data, size))
        return *pooled;
    return QString::fromUtf8(data, size);
}

const QString *RepeatedTexts::shared(int column, const char *data, qsizetype size)
{
    if (size > MaxPooledTextBytes || column < 0)
        return nullptr;
    if (std::size_t(column) >= m_pools.size())
        m_pools.resize(std::size_t(column) + 1);
    Pool &pool = m_pools[std::size_t(column)];
    if (pool.closed)
        return nullptr;
    const auto found = pool.texts.constFind(Bytes{QByteArray::fromRawData(data, size)});
    if (found != pool.texts.cend()) {
        ++pool.hits;
        return &*found;
    }
    if (pool.texts.size() < PoolCapacity)
        return &*pool.texts.insert(Bytes{QByteArray(data, size)}, QString::fromUtf8(data, size));
    if (pool.hits < pool.texts.size()) {
        pool.closed = true;
        pool.texts.clear();
    }
    return nullptr;
}
