#include "config/style_rules.h"
#include "config/style_usage.h"
#include "model/styles.h"

#include <gtest/gtest.h>

namespace {

// A reference names the style "Red" at position 3 as the chart resolves it: the key in any
// letter case, or the position written as a plain decimal number.
TEST(StyleReference, NamesTheStyleByKeyInAnyCaseOrByPosition)
{
    const StyleReference red(QStringLiteral("Red"), 3);
    const struct {
        const char *reference;
        bool names;
    } cases[] = {{"Red", true}, {"red", true}, {"RED", true}, {"3", true},
                 {"Reds", false}, {"03", false}, {"3.0", false}, {"0", false},
                 {"2", false}, {"", false}};
    for (const auto &c : cases)
        EXPECT_EQ(red.isNamedBy(QString::fromLatin1(c.reference)), c.names) << c.reference;
}

TEST(StyleRules, BorderEntriesMapBothWays)
{
    const struct {
        int entry;
        E_STYLEBORDER border;
        E_STYLEAPPEARANCE appearance;
    } entries[] = {{BorderNone, SBR_NONE, SA_FLAT}, {BorderFlat, SBR_SINGLE, SA_FLAT},
                   {Border3D, SBR_SINGLE, SA_RAISED}};
    clsStyles styles;
    styles.Add(QStringLiteral("S"));
    clsStyle &style = *styles.Item(QStringLiteral("S"));
    for (const auto &e : entries) {
        ApplyBorderEntry(style, e.entry);
        EXPECT_EQ(style.BorderStyle(), e.border) << e.entry;
        EXPECT_EQ(style.Appearance(), e.appearance) << e.entry;
        EXPECT_EQ(BorderEntryOf(style), e.entry);
    }
    // Any other appearance with a border shows as "3D"; without a border as "No Border".
    style.setAppearance(SA_SUNKEN);
    EXPECT_EQ(BorderEntryOf(style), Border3D);
    style.setBorderStyle(SBR_NONE);
    EXPECT_EQ(BorderEntryOf(style), BorderNone);
}

} // namespace
