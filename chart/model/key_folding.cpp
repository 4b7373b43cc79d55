#include "model/key_folding.h"

#include <algorithm>

namespace {

constexpr bool isAscii(char16_t c) { return c < 0x80; }
constexpr bool isAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }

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
        out[i] = QChar(isAsciiUpper(c) ? char16_t(c - u'A' + u'a') : c);
    }
    return folded;
}
