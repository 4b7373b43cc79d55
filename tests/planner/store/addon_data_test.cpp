/*
 * Checks how clsAddOnData splits a text into named entries, how the text it writes reads back, and
 * how Value and setValue find and change entries. Each test builds an instance from a literal
 * text, then compares Entries or AddOnData with the expected result.
 */
#include "store/addon_data.h"

#include <gtest/gtest.h>

namespace {

// Y and P each hold a single character. The cases put Y before a name and P between the name and
// its value, so Y + "A" + P + "1" reads as one entry named A with value 1.
const QString Y(QChar(0x00FF));
const QString P(QChar(0x00FE));

using Entries = QList<clsAddOnData::Entry>;

// How a text splits into entries: text before the first entry is ignored, the first U+00FE ends
// the name, a piece without one is an empty entry.
TEST(AddOnDataTest, ReadingSplitsTheTextIntoEntries)
{
    const struct {
        const char *what;
        QString text;
        Entries entries;
    } cases[] = {
        {"two entries", Y + "$VIN" + P + "ABC" + Y + "$TASKTX" + P,
         {{"$VIN", "ABC"}, {"$TASKTX", ""}}},
        {"text before the first entry", "junk" + P + "x" + Y + "$VIN" + P + "ABC" + Y + "$TASKTX" + P,
         {{"$VIN", "ABC"}, {"$TASKTX", ""}}},
        {"extra separators belong to the value", Y + "A" + P + "1" + P + "2" + P,
         {{"A", "1" + P + "2" + P}}},
        {"piece without separator", Y + "lonely" + Y + "B" + P + "2", {{"", ""}, {"B", "2"}}},
        {"no entry mark", "plain text" + P + "x", {}},
        {"empty", "", {}},
        {"empty name", Y + P + "v", {{"", "v"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clsAddOnData(c.text).Entries(), c.entries) << c.what;
}

TEST(AddOnDataTest, WrittenTextReadsBackAsTheSameEntries)
{
    const QString exact = Y + "$VIN" + P + "ABC" + Y + "$TASKTX" + P;
    // A text that starts with Y and has exactly one P per entry comes back unchanged.
    EXPECT_EQ(clsAddOnData(exact).AddOnData(), exact);

    // These texts have leading junk, a value holding P, or a piece without P. They need not come
    // back as written. Written once, though, they read back as the same entries and are written
    // again as the same text.
    for (const QString &odd : {"lead" + exact, Y + "A" + P + "1" + P + "2", Y + "x" + Y + "B" + P}) {
        const clsAddOnData first(odd);
        const clsAddOnData second(first.AddOnData());
        EXPECT_EQ(second.Entries(), first.Entries());
        EXPECT_EQ(second.AddOnData(), first.AddOnData());
    }
    // A piece without P is written as an empty entry: Y directly followed by P.
    EXPECT_EQ(clsAddOnData(Y + "x").AddOnData(), Y + P);
    EXPECT_EQ(clsAddOnData().AddOnData(), QString());
}

TEST(AddOnDataTest, ValueReadsTheFirstEntryAndWritesInPlaceOrAtTheEnd)
{
    clsAddOnData data(Y + "A" + P + "1" + Y + "B" + P + "2" + Y + "A" + P + "3");
    EXPECT_EQ(data.Value("A"), "1");
    EXPECT_EQ(data.Value("a"), QString());
    EXPECT_EQ(data.Value("absent"), QString());

    data.setValue("A", "9");
    data.setValue("C", "new");
    EXPECT_EQ(data.AddOnData(), Y + "A" + P + "9" + Y + "B" + P + "2" + Y + "A" + P + "3" + Y + "C" + P + "new");
    data.setValue("C", "again");
    EXPECT_EQ(data.Value("C"), "again");
    EXPECT_EQ(data.Entries().size(), 4);

    data.Reset();
    EXPECT_EQ(data.AddOnData(), QString());
}

} // namespace
