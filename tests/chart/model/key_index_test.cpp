#include "model/key_index.h"

#include <gtest/gtest.h>

namespace {

// Found under any letter case, the Kelvin sign under k; a key held already is refused and keeps
// its first position.
TEST(KeyIndex, FindsAnyCaseAndRefusesAKeyHeldAlready)
{
    clsKeyIndex index;
    EXPECT_EQ(index.find(u"missing"), -1);
    EXPECT_TRUE(index.insert(QStringLiteral("{AB12-CD}"), 1));
    EXPECT_TRUE(index.insert(QStringLiteral("k"), 2));
    EXPECT_EQ(index.find(u"{ab12-cd}"), 1);
    EXPECT_EQ(index.find(u"\u212a"), 2);
    EXPECT_FALSE(index.contains(u"{ab12-ce}"));
    EXPECT_FALSE(index.insert(QStringLiteral("K"), 3));
    EXPECT_EQ(index.find(u"k"), 2);
    EXPECT_EQ(index.size(), 2u);
    index.clear();
    EXPECT_EQ(index.find(u"k"), -1);
}

// Growing past its reserved room, whether reserved or not, loses no key; texts that differ in
// one character only stay apart.
TEST(KeyIndex, GrowingKeepsEveryKey)
{
    for (const std::size_t reserved : {std::size_t(0), std::size_t(100)}) {
        clsKeyIndex index;
        index.reserve(reserved);
        constexpr long Count = 5000;
        for (long p = 1; p <= Count; ++p)
            ASSERT_TRUE(index.insert(QStringLiteral("R%1").arg(p, 5, 10, QLatin1Char('0')), p));
        for (long p = 1; p <= Count; ++p)
            ASSERT_EQ(index.find(QStringLiteral("r%1").arg(p, 5, 10, QLatin1Char('0'))), p);
        EXPECT_EQ(index.find(u"R05001"), -1);
        EXPECT_EQ(index.size(), std::size_t(Count));
    }
}

} // namespace
