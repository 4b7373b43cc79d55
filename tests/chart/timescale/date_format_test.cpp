/*
 * Checks FormatDate against a table of format patterns and named formats, rendering each case with
 * US English and with German names and comparing the results with the two expected strings. Each
 * case may carry a WeekRule, and the value-initialised rule applies where a row gives none. Only
 * the weekday-stripe rows and one "w" row pass the Monday, four-day rule.
 */
#include "timescale/date_format.h"
#include "timescale/date_math.h"

#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace {

const clsMath math;
const QLocale english(QLocale::English, QLocale::UnitedStates);
// The German column differs only in day and month names and in the named formats; in "m/d/yyyy" it
// also shows the "/" separator rendered as ".".
const QLocale german(QLocale::German, QLocale::Germany);
// The caption rule of weekday stripes: Monday first, week 1 has four days of the new year.
const WeekRule mondayFourDays{2, FWY_FIRSTFOURDAYS};

struct Case {
    const char *format;
    DateTime date;
    const char *english;
    const char *german;
    // The rule changes week and weekday numbers: "w" on Thursday 14 March gives 5 with the default
    // rule (Sunday is 1) and 4 with Monday first, and "ww" on Sunday 7 January gives 2 by default
    // but W1 under the four-day rule.
    WeekRule rule = {};
};

// Thursday 14 March 2024, 14:05:09.
const DateTime thursday = math.dtNewDate(2024, 3, 14, 14, 5, 9);

} // namespace

// Each pattern and named format in one case, rendered with English and German names.
TEST(DateFormatTest, PatternTable)
{
    // Worked rows: "y" is the day of the year, 31 + 29 + 14 = 74 in leap 2024. "General Date"
    // drops the time part at midnight and the date part for 0.75, which is 18:00 on day 0. An
    // empty format renders like "General Date".
    const Case cases[] = {
        {"hh:nn am/pm", thursday, "02:05 pm", "02:05 pm"},
        {"HH:NN AM/PM", thursday, "02:05 PM", "02:05 PM"},
        {"h:n a/p", math.dtNewDate(2024, 3, 14, 9, 5, 0), "9:5 a", "9:5 a"},
        {"hh A/P", math.dtNewDate(2024, 3, 14, 0, 0, 0), "12 A", "12 A"},
        {"h am/pm", math.dtNewDate(2024, 3, 14, 12, 0, 0), "12 pm", "12 pm"},
        {"hh:nn:ss", thursday, "14:05:09", "14:05:09"},
        {"h:n:s", math.dtNewDate(2024, 3, 14, 9, 5, 3), "9:5:3", "9:5:3"},
        {"d", thursday, "14", "14"},
        {"dd", math.dtNewDate(2024, 3, 5, 0, 0, 0), "05", "05"},
        {"ddd d", thursday, "Thu 14", "Do. 14"},
        {"dddd d\\ \\Www", thursday, "Thursday 14 W11", "Donnerstag 14 W11", mondayFourDays},
        {"dddd d\\ \\Www", math.dtNewDate(2024, 1, 7, 0, 0, 0), "Sunday 7 W1", "Sonntag 7 W1",
         mondayFourDays},
        {"ww", math.dtNewDate(2024, 1, 7, 0, 0, 0), "2", "2"},
        {"w", thursday, "5", "5"},
        {"w", thursday, "4", "4", mondayFourDays},
        {"mmmm yyyy", thursday, "March 2024", "März 2024"},
        {"mmmm", math.dtNewDate(2024, 10, 1, 0, 0, 0), "October", "Oktober"},
        {"mmm", math.dtNewDate(2024, 10, 1, 0, 0, 0), "Oct", "Okt"},
        {"m/d/yyyy", thursday, "3/14/2024", "3.14.2024"},
        {"mm-dd-yy", thursday, "03-14-24", "03-14-24"},
        {"q\"Q\" yyyy", thursday, "1Q 2024", "1Q 2024"},
        {"q", math.dtNewDate(2024, 11, 30, 0, 0, 0), "4", "4"},
        {"yyyy", thursday, "2024", "2024"},
        {"y", thursday, "74", "74"},
        {"\"at\" hh", thursday, "at 14", "at 14"},
        {"Short Time", thursday, "14:05", "14:05"},
        {"medium time", thursday, "02:05 PM", "02:05 PM"},
        {"Medium Date", thursday, "14-Mar-24", "14-März-24"},
        {"Short Date", thursday, "3/14/2024", "14.03.2024"},
        {"Long Date", thursday, "Thursday, March 14, 2024", "Donnerstag, 14. März 2024"},
        {"Long Time", thursday, "2:05:09 PM", "14:05:09"},
        {"General Date", thursday, "3/14/2024 2:05:09 PM", "14.03.2024 14:05:09"},
        {"General Date", math.dtNewDate(2024, 3, 14, 0, 0, 0), "3/14/2024", "14.03.2024"},
        {"General Date", 0.75, "6:00:00 PM", "18:00:00"},
        {"", math.dtNewDate(2024, 3, 14, 0, 0, 0), "3/14/2024", "14.03.2024"},
    };
    for (const Case &c : cases) {
        // Both calls share the case's format, date and rule and differ only in the locale; the
        // streamed format names the failing row.
        EXPECT_EQ(FormatDate(c.date, QString::fromUtf8(c.format), english, c.rule),
                  QString::fromUtf8(c.english))
            << c.format;
        EXPECT_EQ(FormatDate(c.date, QString::fromUtf8(c.format), german, c.rule),
                  QString::fromUtf8(c.german))
            << c.format;
    }
}
