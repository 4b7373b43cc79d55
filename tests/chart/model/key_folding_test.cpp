#include "model/key_folding.h"

#include <gtest/gtest.h>

namespace {

const QString SampleKeys[] = {
    QString(),
    QStringLiteral(""),
    QStringLiteral("r00012"),
    QStringLiteral("R00012"),
    QStringLiteral("R0001"),
    QStringLiteral("{1F1C3BC9-C41D-4CCF-9295-9BD6FD133926}"),
    QStringLiteral("{1f1c3bc9-c41d-4ccf-9295-9bd6fd133926}"),
    QStringLiteral("Mixed Case 42 [x]@Z"),
    QStringLiteral("mixed case 42 [X]@z"),
    QStringLiteral("Stra\u00dfe"),
    QStringLiteral("STRA\u00dfE"),
    QStringLiteral("ABC\u00c9"),
    QStringLiteral("abc\u00e9"),
    QStringLiteral("\u00c9abc"),
    QStringLiteral("\u212a"), // the Kelvin sign folds to an ASCII k
    QStringLiteral("k"),
    QStringLiteral("K"),
    QStringLiteral("\u0130stanbul"),
    QStringLiteral("\u03a3\u039f\u03a3"),
    QStringLiteral("\u03c3\u03bf\u03c2"),
    QStringLiteral("@[`{"), // the neighbours of the letters are not letters
    QStringLiteral("`{@["),
};

// The quick fold of plain ASCII keys agrees with Unicode case folding on every kind of key.
TEST(KeyFolding, AgreesWithUnicodeCaseFolding)
{
    for (const QString &key : SampleKeys)
        EXPECT_EQ(foldedKey(key), key.toCaseFolded()) << key.toStdString();
}

// A key that is folded already is not copied.
TEST(KeyFolding, AFoldedKeyComesBackShared)
{
    const QString key = QStringLiteral("r00012-{abc}").repeated(2);
    EXPECT_EQ(foldedKey(key).constData(), key.constData());
}

// Two keys are the same exactly when their case-folded forms are equal, and the same keys hash
// alike, ASCII or not.
TEST(KeyFolding, KeysMeetByTheirFoldedForms)
{
    for (const QString &a : SampleKeys) {
        for (const QString &b : SampleKeys) {
            const bool same = a.toCaseFolded() == b.toCaseFolded();
            EXPECT_EQ(sameKey(a, b), same) << a.toStdString() << " / " << b.toStdString();
            if (same) {
                EXPECT_EQ(keyHash(a), keyHash(b)) << a.toStdString() << " / " << b.toStdString();
            }
        }
    }
}

} // namespace
