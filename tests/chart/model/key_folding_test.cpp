#include "model/key_folding.h"

#include <gtest/gtest.h>

namespace {

// The quick fold of plain ASCII keys agrees with Unicode case folding on every kind of key.
TEST(KeyFolding, AgreesWithUnicodeCaseFolding)
{
    const QString keys[] = {
        QString(),
        QStringLiteral(""),
        QStringLiteral("r00012"),
        QStringLiteral("R00012"),
        QStringLiteral("{1F1C3BC9-C41D-4CCF-9295-9BD6FD133926}"),
        QStringLiteral("Mixed Case 42 [x]@Z"),
        QStringLiteral("Stra\u00dfe"),
        QStringLiteral("ABC\u00c9"),
        QStringLiteral("\u00c9abc"),
        QStringLiteral("\u212a"), // the Kelvin sign folds to an ASCII k
        QStringLiteral("\u0130stanbul"),
        QStringLiteral("\u03a3\u039f\u03a3"),
    };
    for (const QString &key : keys)
        EXPECT_EQ(foldedKey(key), key.toCaseFolded()) << key.toStdString();
}

// A key that is folded already is not copied.
TEST(KeyFolding, AFoldedKeyComesBackShared)
{
    const QString key = QStringLiteral("r00012-{abc}").repeated(2);
    EXPECT_EQ(foldedKey(key).constData(), key.constData());
}

} // namespace
