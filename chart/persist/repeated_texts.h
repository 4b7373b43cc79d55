#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

// Short texts that repeat from row to row (row keys, style and layer references) are converted
// from UTF-8 once per column and shared by the rows that hold them. A column whose texts hardly
// repeat (captions, keys) stops being looked up.
class RepeatedTexts
{
public:
    [[nodiscard]] QString text(int column, const char *data, qsizetype size);
    // Whether text() would give this text as one string shared with other rows: the column's
    // pool holds it or still takes new texts.
    [[nodiscard]] bool repeats(int column, const char *data, qsizetype size) const;

private:
    // The UTF-8 of a pooled text, hashed by the pool itself: the library's seeded hash of bytes
    // costs more than a short text's conversion on processors where it runs slowly.
    struct Bytes {
        QByteArray utf8;
        bool operator==(const Bytes &other) const { return utf8 == other.utf8; }
    };
    friend size_t qHash(const Bytes &bytes, size_t seed) noexcept;

    struct Pool {
        QHash<Bytes, QString> texts;
        qsizetype hits = 0;
        bool closed = false;
    };
    std::vector<Pool> m_pools;
};
