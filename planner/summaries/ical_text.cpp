#include "summaries/ical_text.h"

namespace {

constexpr int MaxLineOctets = 75;
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Whether a byte continues a UTF-8 sequence (10xxxxxx).
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The control characters a TEXT value may not hold: all but the tab.
bool isControl(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}

} // namespace

QString IcalText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i; // CR LF is one break
            escaped += QLatin1String("\\n");
        } else if (c == QLatin1Char('\n')) {
            escaped += QLatin1String("\\n");
        } else if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            escaped += QLatin1Char('\\');
            escaped += c;
        } else if (isControl(c)) {
            continue; // the format has no way to write them
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray IcalLine(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray folded;
    qsizetype start = 0;
    int room = MaxLineOctets;
    while (bytes.size() - start > room) {
        qsizetype cut = start + room;
        while (cut > start && continuesCharacter(bytes.at(cut)))
            --cut;
        folded += bytes.mid(start, cut - start) + LineEnd + ' ';
        start = cut;
        room = MaxLineOctets - 1; // the leading space takes one octet
    }
    return folded + bytes.mid(start) + LineEnd;
}
