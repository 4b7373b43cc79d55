#include "persist/persist_errors.h"
#include "persist/stored_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double OneSecond = 1.0 / 86400.0;

DateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return StoredValue::fromCalendar(y, mo, d, h, mi, s);
}

// Stored dates read back as the calendar date and time their digits name.
TEST(StoredValues, DatesReadFromTheirDigits)
{
    struct Case {
        const char *text;
        DateTime expected;
    } cases[] = {
        {"20240301073000", at(2024, 3, 1, 7, 30, 0)},
        {"18991230000000", 0.0},
        {"18991231120000", 1.5},
        {"19000101000000", 2.0},
        {"20000229235959", at(2000, 2, 29, 23, 59, 59)},
        // shorter texts are padded on the left, longer ones keep their last 14 characters
        {"9991231000000", at(999, 12, 31)},
        {"xx20240301073000", at(2024, 3, 1, 7, 30, 0)},
        // fields out of range carry over
        {"20231301000000", at(2024, 1, 1)},
        {"20240300000000", at(2024, 2, 29)},
        // the first and the last moment of the four-digit years
        {"00010101080000", at(1, 1, 1, 8)},
        {"99991231235959", at(9999, 12, 31, 23, 59, 59)},
        {"", 0.0},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(StoredValue::dateFromText(QString::fromLatin1(c.text)), c.expected, OneSecond / 10)
            << c.text;
        EXPECT_NEAR(StoredValue::dateFromUtf8(c.text), c.expected, OneSecond / 10) << c.text;
    }
    EXPECT_DOUBLE_EQ(at(2024, 3, 1, 7, 30, 0), 45352.3125);
}

// A run of dates read one after another, on the same day and on others, each reads exactly as
// its own digits say, whatever was read before it.
TEST(StoredValues, DatesInARunReadAsTheirOwnDigits)
{
    const struct {
        const char *text;
        DateTime expected;
    } run[] = {
        {"20240301073000", at(2024, 3, 1, 7, 30, 0)},   {"20240301150000", at(2024, 3, 1, 15, 0, 0)},
        {"20240302000000", at(2024, 3, 2)},             {"20240301000001", at(2024, 3, 1, 0, 0, 1)},
        {"20231301000000", at(2024, 1, 1)},             {"20231301235959", at(2024, 1, 1, 23, 59, 59)},
        {"18991230120000", 0.5},
    };
    for (const auto &date : run)
        EXPECT_EQ(StoredValue::dateFromUtf8(date.text), date.expected) << date.text;
}

// Stored times of day: a missing leading zero is put back.
TEST(StoredValues, TimesReadFromTheirDigits)
{
    struct Case {
        const char *text;
        DateTime expected;
    } cases[] = {
        {"073000", 7.5 / 24},
        {"73000", 7.5 / 24},
        {"000000", 0.0},
        {"235959", 1.0 - OneSecond},
        {"", 0.0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(StoredValue::timeFromText(QString::fromLatin1(c.text)), c.expected, OneSecond / 10)
            << c.text;
}

TEST(StoredValues, TextsThatAreNoNumbersAreATypeMismatch)
{
    for (const char *text : {"2024MA01073000", "20240301 7:30:"}) {
        try {
            (void)StoredValue::dateFromText(QString::fromLatin1(text));
            ADD_FAILURE() << text;
        } catch (const ChartError &e) {
            EXPECT_EQ(e.Number, PersistErrorNumber::TypeMismatch);
        }
        EXPECT_THROW((void)StoredValue::dateFromUtf8(text), ChartError) << text;
    }
    EXPECT_THROW((void)StoredValue::timeFromText(QStringLiteral("07h30m")), ChartError);
}

// Fields that carry over out of the four-digit years are damage, not the year 10007.
TEST(StoredValues, DatesCarriedOutOfTheYearsOneTo9999AreRefused)
{
    for (const char *text : {"99999999000000", "99991231240000", "00000101000000", "00010100235959"}) {
        try {
            (void)StoredValue::dateFromUtf8(text);
            ADD_FAILURE() << text;
        } catch (const ChartError &e) {
            EXPECT_EQ(e.Number, ChartErrorNumber::Overflow) << text;
            EXPECT_TRUE(e.Description.contains(QString::fromLatin1(text))) << e.Description.toStdString();
        }
        EXPECT_THROW((void)StoredValue::dateFromText(QString::fromLatin1(text)), ChartError) << text;
    }
}

// Writing rounds to the nearest second and keeps the fixed widths.
TEST(StoredValues, DatesAndTimesWriteAsFixedWidthDigits)
{
    struct Case {
        DateTime value;
        const char *date;
        const char *time;
    } cases[] = {
        {at(2024, 3, 1, 7, 30, 0), "20240301073000", "073000"},
        {0.0, "18991230000000", "000000"},
        {at(2024, 12, 31, 23, 59, 59) + OneSecond * 0.6, "20250101000000", "000000"},
        {at(2024, 1, 5, 9, 5, 7) - OneSecond * 0.4, "20240105090507", "090507"},
        {at(1, 1, 1), "00010101000000", "000000"},
        // before the epoch the whole days count back and the fraction is the time of day
        {-1.25, "18991229060000", "060000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StoredValue::dateText(c.value), QString::fromLatin1(c.date)) << c.date;
        EXPECT_EQ(StoredValue::timeText(c.value), QString::fromLatin1(c.time)) << c.date;
    }
}

TEST(StoredValues, DatesSurviveAWriteAndRead)
{
    for (DateTime value = 0.0; value < 80000.0; value += 1234.567) {
        const DateTime second = std::round(value * 86400) / 86400;
        EXPECT_NEAR(StoredValue::dateFromText(StoredValue::dateText(value)), second, OneSecond / 10);
    }
}

TEST(StoredValues, ColoursKeepTheirSignedValue)
{
    EXPECT_EQ(StoredValue::colorValue(0x8000000F), -2147483633);
    EXPECT_EQ(StoredValue::colorFromValue(-2147483633), 0x8000000Fu);
    EXPECT_EQ(StoredValue::colorFromValue(StoredValue::colorValue(0x00FFFFFF)), 0x00FFFFFFu);
    EXPECT_DOUBLE_EQ(StoredValue::fontSizeValue(8.25000001), 8.25);
}

} // namespace
