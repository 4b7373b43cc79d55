#include "model/key_index.h"

#include <gtest/gtest.h>

namespace {

struct Keyed : clsChartObject {
    QString key;
    explicit Keyed(QString k) : key(std::move(k)) {}
    QString Key() const override { return key; }
    QVariant mp_vGetProperty(const QString &) const override { return {}; }
};

clsKeyIndex::Objects objectsKeyed(const QStringList &keys)
{
    clsKeyIndex::Objects objects;
    for (const QString &key : keys)
        objects.push_back(std::make_shared<Keyed>(key));
    return objects;
}

// Found under any letter case, the Kelvin sign under k; a key held already is refused and keeps
// its first position.
TEST(KeyIndex, FindsAnyCaseAndRefusesAKeyHeldAlready)
{
    const auto objects = objectsKeyed({QStringLiteral("{AB12-CD}"), QStringLiteral("k"), QStringLiteral("K")});
    clsKeyIndex index(objects);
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
        constexpr long Count = 5000;
        QStringList keys;
        for (long p = 1; p <= Count; ++p)
            keys << QStringLiteral("R%1").arg(p, 5, 10, QLatin1Char('0'));
        const auto objects = objectsKeyed(keys);
        clsKeyIndex index(objects);
        index.reserve(reserved);
        for (long p = 1; p <= Count; ++p)
            ASSERT_TRUE(index.insert(keys[p - 1], p));
        for (long p = 1; p <= Count; ++p)
            ASSERT_EQ(index.find(QStringLiteral("r%1").arg(p, 5, 10, QLatin1Char('0'))), p);
        EXPECT_EQ(index.find(u"R05001"), -1);
        EXPECT_EQ(index.size(), std::size_t(Count));
    }
}

// Unfrozen, a probe reads the key of the object at the entry's position; frozen, each entry
// answers under the text it was entered with, whatever has become of its object since.
TEST(KeyIndex, AFrozenIndexAnswersAsItStood)
{
    auto objects = objectsKeyed({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    clsKeyIndex index(objects);
    for (long p = 1; p <= 3; ++p)
        ASSERT_TRUE(index.insert(objects[std::size_t(p - 1)]->Key(), p));
    index.freeze();
    objects.erase(objects.begin());
    EXPECT_EQ(index.find(u"a"), 1);
    EXPECT_EQ(index.find(u"c"), 3);
    EXPECT_TRUE(index.insert(QStringLiteral("Entered"), 3));
    EXPECT_EQ(index.find(u"ENTERED"), 3);
    EXPECT_FALSE(index.insert(QStringLiteral("b"), 4));
    index.clear();
    EXPECT_FALSE(index.frozen());
    EXPECT_EQ(index.find(u"a"), -1);
}

} // namespace
