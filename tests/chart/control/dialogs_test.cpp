#include "prompts/dialogs.h"

#include <gtest/gtest.h>

// The suffix a save dialog gives a bare file name comes from the first pattern of the chosen
// filter; a filter that matches everything gives none.
TEST(DialogsTest, FilterSuffixIsTheFirstPatternsExtension)
{
    const struct {
        const char *filter;
        const char *suffix;
    } cases[] = {
        {"Internet files (*.html)", "html"},
        {"Export files (*.csv)", "csv"},
        {"Pictures (*.png *.bmp)", "png"},
        {"All files (*.*)", ""},
        {"All files (*)", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(filterSuffix(QString::fromUtf8(c.filter)), QString::fromUtf8(c.suffix))
            << c.filter;
}
