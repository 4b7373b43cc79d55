#include "model/key_folding.h"

#include <QHash>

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

// A key map entry meets another exactly when their case-folded forms are equal, and equal
// entries hash alike, ASCII or not.
TEST(KeyFolding, CaseInsensitiveKeysMeetByTheirFoldedForms)
{
    for (const QString &a : SampleKeys) {
        for (const QString &b : SampleKeys) {
            const bool same = a.toCaseFolded() == b.toCaseFolded();
            const CaseInsensitiveKey x(a), y(b);
            EXPECT_EQ(x == y, same) << a.toStdString() << " / " << b.toStdString();
            if (same) {
                EXPECT_EQ(qHash(x, 7), qHash(y, 7)) << a.toStdString() << " / " << b.toStdString();
            }
        }
    }
}

// A key map finds its entries under any letter case, the Kelvin sign under k.
TEST(KeyFolding, AMapOfCaseInsensitiveKeysFindsAnyCase)
{
    QHash<CaseInsensitiveKey, int> map;
    map.insert(CaseInsensitiveKey(QStringLiteral("{AB12-CD}")), 1);
    map.insert(CaseInsensitiveKey(QStringLiteral("k")), 2);
    EXPECT_EQ(map.value(CaseInsensitiveKey(QStringLiteral("{ab12-cd}"))), 1);
    EXPECT_EQ(map.value(CaseInsensitiveKey(QStringLiteral("\u212a"))), 2);
    EXPECT_FALSE(map.contains(CaseInsensitiveKey(QStringLiteral("{ab12-ce}"))));
}

} // namespace
