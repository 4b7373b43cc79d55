#include "model/sparse_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// Texts set one by one, in any order, replaced and emptied, read back as a plain map of slots
// would hold them; emptying a text keeps the others, and empty texts alone take no room.
TEST(SparseTextsTest, ReadsBackAsAMapOfSlots)
{
    const std::vector<std::vector<std::pair<int, QString>>> cases{
        {},
        {{3, ""}, {1, ""}},
        {{4, "photo"}},
        {{3, "tag"}, {0, "text"}, {4, "photo"}, {1, "series"}, {2, "picture"}},
        {{0, "text"}, {0, "again"}, {3, "tag"}, {0, ""}, {2, "picture"}},
        {{1, "series"}, {1, ""}, {1, "back"}},
    };
    for (const auto &steps : cases) {
        SparseTexts texts;
        std::map<int, QString> expected;
        for (const auto &[slot, value] : steps) {
            texts.set(slot, value);
            expected[slot] = value;
        }
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(texts.text(slot), expected.count(slot) ? expected[slot] : QString()) << "slot " << slot;
        const bool anySet = std::any_of(steps.begin(), steps.end(), [](const auto &step) { return !step.second.isEmpty(); });
        EXPECT_EQ(texts.empty(), !anySet);
    }
}

// A text held in one slot may be given for another, also when that moves the texts held.
TEST(SparseTextsTest, AHeldTextCanBeGivenForAnotherSlot)
{
    SparseTexts texts;
    texts.set(0, QStringLiteral("text"));
    texts.set(3, texts.text(0));
    texts.set(0, texts.text(3));
    EXPECT_EQ(texts.text(0), QStringLiteral("text"));
    EXPECT_EQ(texts.text(3), QStringLiteral("text"));
}
