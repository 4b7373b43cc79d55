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

// Every save, print and export dialog names its file by one rule: a name typed without a suffix
// takes the suffix of the filter chosen with it, else the dialog's default; a typed suffix stays.
TEST(DialogsTest, ANameTypedWithoutASuffixTakesTheChosenFilters)
{
    const struct {
        const char *typed;
        const char *filter;
        const char *defaultSuffix;
        const char *named;
    } cases[] = {
        {"/w/workshop", "Timetable files (*.rcd)", "rcd", "/w/workshop.rcd"},
        {"/w/workshop", "All files(*.*)", "rcd", "/w/workshop.rcd"},
        {"/w/workshop", "", "rcd", "/w/workshop.rcd"},
        {"/w/chart", "PDF files (*.pdf)", "pdf", "/w/chart.pdf"},
        {"/w/list", "Export files (*.csv)", "html", "/w/list.csv"},
        {"/w/workshop.", "Timetable files (*.rcd)", "rcd", "/w/workshop.rcd"},
        {"/w/workshop.rcd", "Timetable files (*.rcd)", "rcd", "/w/workshop.rcd"},
        {"/w/workshop.RCD", "Timetable files (*.rcd)", "rcd", "/w/workshop.RCD"},
        {"/w/week.txt", "Timetable files (*.rcd)", "rcd", "/w/week.txt"},
        {"/w/plans.2026/workshop", "Timetable files (*.rcd)", "rcd", "/w/plans.2026/workshop.rcd"},
        {"/w/workshop", "All files(*.*)", "", "/w/workshop"},
        {"", "Timetable files (*.rcd)", "rcd", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WithFilterSuffix(QString::fromUtf8(c.typed), QString::fromUtf8(c.filter),
                                   QString::fromUtf8(c.defaultSuffix)),
                  QString::fromUtf8(c.named))
            << c.typed << " with " << c.filter;
}
