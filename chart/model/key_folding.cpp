#include "model/key_folding.h"


#include <algorithm>
#include <cstring>

namespace {

constexpr bool isAscii(char16_t c) { return c < 0x80; }
constexpr bool isAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr char16_t lowerAscii(char16_t c) { return isAsciiUpper(c) ? char16_t(c - u'A' + u'a') : c; }

bool isPlainAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isAscii(c.unicode()); });
}

// Four UTF-16 characters at a time. A word of four ASCII characters is lowered in place: a
// lane's bit 7 tells whether adding an offset carried it past 'A' (or past 'Z'), and no lane
// can carry into the next one below 0x80.
constexpr quint64 NonAsciiLanes = 0xFF80FF80FF80FF80ull;

constexpr quint64 lowerAsciiLanes(quint64 word)
{
    constexpr quint64 FromA = 0x003F003F003F003Full;   // 0x80 - 'A'
    constexpr quint64 PastZ = 0x0025002500250025ull;   // 0x80 - 'Z' - 1
    constexpr quint64 Bit7 = 0x0080008000800080ull;
    const quint64 upper = (word + FromA) & ~(word + PastZ) & Bit7;
    return word | (upper >> 2); // 0x80 >> 2 is the 0x20 between the two cases
}

constexpr quint64 Mixer = 0x9E3779B97F4A7C15ull;

// Hash of `text` with ASCII letters lowered, which is the text itself once it has been
// case-folded. `plain` tells whether every character was ASCII.
size_t lowerAsciiHash(QStringView text, size_t seed, bool &plain)
{
    const char16_t *chars = text.utf16();
    qsizetype left = text.size();
    quint64 hash = quint64(seed) ^ (quint64(left) * Mixer);
    quint64 nonAscii = 0;
    const auto mix = [&](quint64 word) {
        nonAscii |= word & NonAsciiLanes;
        if (!(word & NonAsciiLanes))
            word = lowerAsciiLanes(word);
        hash = (hash ^ word) * Mixer;
        hash ^= hash >> 29;
    };
    for (; left >= 4; left -= 4, chars += 4) {
        quint64 word;
        std::memcpy(&word, chars, sizeof word);
        mix(word);
    }
    if (left > 0) {
        quint64 word = 0;
        std::memcpy(&word, chars, std::size_t(left) * sizeof(char16_t));
        mix(word);
    }
    plain = nonAscii == 0;
    hash ^= hash >> 32;
    hash *= Mixer;
    hash ^= hash >> 29;
    return size_t(hash);
}

} // namespace

QString foldedKey(const QString &key)
{
    const QChar *chars = key.constData();
    const qsizetype size = key.size();
    qsizetype first = 0;
    for (; first < size; ++first) {
        const char16_t c = chars[first].unicode();
        if (!isAscii(c))
            return key.toCaseFolded();
        if (isAsciiUpper(c))
            break;
    }
    if (first == size)
        return key;

    QString folded(size, Qt::Uninitialized);
    QChar *out = folded.data();
    std::copy(chars, chars + first, out);
    for (qsizetype i = first; i < size; ++i) {
        const char16_t c = chars[i].unicode();
        if (!isAscii(c))
            return key.toCaseFolded();
        out[i] = QChar(lowerAscii(c));
    }
    return folded;
}

bool sameKey(QStringView a, QStringView b)
{
    // Case folding maps each character to one character, so folded forms line up with the texts.
    if (a.data() == b.data() && a.size() == b.size())
        return true;
    const auto folded = [](QStringView text) { return text.toString().toCaseFolded(); };
    if (a.size() != b.size())
        return !(isPlainAscii(a) && isPlainAscii(b)) && folded(a) == folded(b);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t p = a[i].unicode(), q = b[i].unicode();
        if (!isAscii(p) || !isAscii(q))
            return folded(a) == folded(b);
        if (lowerAscii(p) != lowerAscii(q))
            return false;
    }
    return true;
}

quint32 keyHash(QStringView key)
{
    bool plain = true;
    const size_t hash = lowerAsciiHash(key, 0, plain);
    if (plain)
        return quint32(hash);
    return quint32(lowerAsciiHash(key.toString().toCaseFolded(), 0, plain));
}
