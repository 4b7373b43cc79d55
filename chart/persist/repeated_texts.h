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
    // The string the column's rows share for this non-empty text, when its pool holds it or takes
    // it now; null when the text is converted for its row alone. Valid until the next call.
    [[nodiscard]] const QString *shared(int column, const char *data, qsizetype size);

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
