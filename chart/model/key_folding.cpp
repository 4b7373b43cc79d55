#include "model/key_folding.h"

#include <QHashFunctions>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr bool isAscii(char16_t c) { return c < 0x80; }
constexpr bool isAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr char16_t lowerAscii(char16_t c) { return isAsciiUpper(c) ? char16_t(c - u'A' + u'a') : c; }

bool isPlainAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isAscii(c.unicode()); });
}

// Hash of the ASCII fold of `text`, which is the text itself once it has been case-folded.
size_t asciiFoldedHash(QStringView text, size_t seed)
{
    QVarLengthArray<char16_t, 128> folded(text.size());
    std::transform(text.begin(), text.end(), folded.begin(), [](QChar c) { return lowerAscii(c.unicode()); });
    return qHash(QStringView(folded.constData(), folded.size()), seed);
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

bool operator==(const CaseInsensitiveKey &a, const CaseInsensitiveKey &b)
{
    const QString &x = a.m_text;
    const QString &y = b.m_text;
    // Case folding maps each character to one character, so folded forms line up with the texts.
    if (x.size() != y.size())
        return !(isPlainAscii(x) && isPlainAscii(y)) && foldedKey(x) == foldedKey(y);
    for (qsizetype i = 0; i < x.size(); ++i) {
        const char16_t p = x[i].unicode(), q = y[i].unicode();
        if (!isAscii(p) || !isAscii(q))
            return foldedKey(x) == foldedKey(y);
        if (lowerAscii(p) != lowerAscii(q))
            return false;
    }
    return true;
}

size_t qHash(const CaseInsensitiveKey &key, size_t seed) noexcept
{
    if (isPlainAscii(key.m_text))
        return asciiFoldedHash(key.m_text, seed);
    return asciiFoldedHash(key.m_text.toCaseFolded(), seed);
}
