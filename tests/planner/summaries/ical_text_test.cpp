#include "summaries/ical_text.h"

#include <QList>
#include <gtest/gtest.h>

// TEXT values escape the characters the format gives a meaning, and write line breaks as "\n".
TEST(IcalText, EscapesAndLineBreaks)
{
    const struct {
        const char *text;
        const char *escaped;
    } cases[] = {
        {"Brakes, front; rear", "Brakes\\, front\\; rear"},
        {"C:\\photos", "C:\\\\photos"},
        {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"tab\tkept, bell\a gone", "tab\tkept\\, bell gone"},
        {"Größe €", "Größe €"},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IcalText(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped)) << c.text;
}

// Lines fold at 75 octets, continuation lines led by a space, never inside a character.
TEST(IcalText, FoldsAtSeventyFiveOctets)
{
    EXPECT_EQ(IcalLine(QStringLiteral("SUMMARY:short")), QByteArray("SUMMARY:short\r\n"));
    const QString exact = QStringLiteral("X:") + QString(73, QLatin1Char('a'));
    EXPECT_EQ(IcalLine(exact), exact.toUtf8() + "\r\n");

    for (const QString &line : {QStringLiteral("X:") + QString(200, QLatin1Char('a')),
                                QStringLiteral("X:") + QString(100, QChar(0x00D6)),   // 2 octets
                                QStringLiteral("X:a") + QString(60, QChar(0x20AC))}) { // 3 octets
        const QByteArray folded = IcalLine(line);
        ASSERT_TRUE(folded.endsWith("\r\n"));
        QByteArray unfolded;
        const QList<QByteArray> parts = folded.chopped(2).split('\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QByteArray part = parts[i];
            if (part.endsWith('\r'))
                part.chop(1);
            EXPECT_LE(part.size(), 75);
            EXPECT_EQ(part.startsWith(' '), i > 0);
            // every physical line is whole UTF-8
            EXPECT_EQ(QString::fromUtf8(part).toUtf8(), part);
            unfolded += i > 0 ? part.mid(1) : part;
        }
        EXPECT_GT(parts.size(), 1);
        EXPECT_EQ(QString::fromUtf8(unfolded), line);
    }
}
