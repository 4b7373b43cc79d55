#include "editing/task_rule.h"

#include <QString>

#include <gtest/gtest.h>

// Unchecking a task takes out the lines that are exactly its text and nothing of the user's own
// lines; line breaks of either kind stay as they were around what is left.
TEST(TaskRule, UncheckingRemovesOnlyTheTasksOwnLines)
{
    const struct Case {
        const char *text;
        const char *expected;
    } cases[] = {
        {"Oil", ""},
        {"Oil filter\nOil", "Oil filter"},
        {"Oil\nOil filter", "Oil filter"},
        {"Oil\nWash\nOil", "Wash"},
        {"Wash\r\nOil", "Wash"},
        {"Oil\r\nWash\r\nCheck", "Wash\r\nCheck"},
        {"Change Oil now", "Change Oil now"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TaskTextWithout(QString::fromLatin1(c.text), QStringLiteral("Oil")),
                  QString::fromLatin1(c.expected))
            << c.text;
    EXPECT_EQ(TaskTextWith(QString(), QStringLiteral("Oil")), QStringLiteral("Oil"));
    EXPECT_EQ(TaskTextWith(QStringLiteral("Wash"), QStringLiteral("Oil")), QStringLiteral("Wash\nOil"));
}

// The end moves by the task's minutes, but never to or before the start.
TEST(TaskRule, EndMovesByTheDurationWhileAfterTheStart)
{
    constexpr DateTime Start = 45000 + 8.0 / 24;
    constexpr DateTime Minute = 1.0 / 1440;
    const auto later = EndAfterTaskCheck(Start, Start, 90, true);
    ASSERT_TRUE(later);
    EXPECT_NEAR(*later, Start + 90 * Minute, 1e-9);
    EXPECT_FALSE(EndAfterTaskCheck(Start, *later, 90, false)); // would be the start itself
    EXPECT_FALSE(EndAfterTaskCheck(Start, Start + 60 * Minute, 0, true));
    const auto earlier = EndAfterTaskCheck(Start, Start + 120 * Minute, 90, false);
    ASSERT_TRUE(earlier);
    EXPECT_NEAR(*earlier, Start + 30 * Minute, 1e-9);
}
