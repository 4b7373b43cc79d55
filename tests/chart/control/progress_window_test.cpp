/*
 * Tests a progress window that shows a caption, a bar and an optional cancel button. Large
 * maximums are scaled onto a 0..1000 bar. Each setValue call handles pending events and returns
 * false once cancel has been clicked. Hiding the cancel button lets the bar take its width.
 */
#include "prompts/progress_window.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Maximum and value as the bar shows them: large ranges are scaled to 0..1000.
TEST(ProgressWindow, TheBarFollowsMaximumAndValue)
{
    // The third argument decides whether the cancel button is shown, as the cancel tests below
    // show.
    frmProgress progress(QStringLiteral("Storing Items"), 100, false);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_EQ(progress.windowTitle(), QStringLiteral("Storing Items"));
    EXPECT_EQ(progress.Caption(), QStringLiteral("Storing Items"));
    struct Case {
        long maximum, value, barMaximum, barValue;
    } cases[] = {
        {100, 40, 100, 40},
        {999, 999, 999, 999},
        {100000, 50000, 1000, 500},
        {2500, 2000, 1000, 1000},   // 2000 / (2500 / 1000) is 1000
        {0, 30, 1000, 15},          // a maximum below 1 is ignored: still 2500
    };
    // All cases share one window, so the zero maximum keeps 2500 from the case before; its divisor
    // is 2500 / 1000 truncated to 2, giving 2000 / 2 = 1000 and 30 / 2 = 15.
    for (const Case &c : cases) {
        progress.setMaximum(c.maximum);
        EXPECT_TRUE(progress.setValue(c.value));
        EXPECT_EQ(progress.bar()->maximum(), c.barMaximum) << c.maximum;
        EXPECT_EQ(progress.bar()->value(), c.barValue) << c.maximum;
    }
}

TEST(ProgressWindow, SettingAValueProcessesPendingEvents)
{
    frmProgress progress(QStringLiteral("Reading Data"), 10, false);
    bool ran = false;
    // No event loop runs in this test, so the queued zero-delay timer can only fire if setValue
    // processes events itself.
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_TRUE(progress.setValue(1));
    EXPECT_TRUE(ran);
}

TEST(ProgressWindow, CancelIsReportedByTheNextValue)
{
    frmProgress progress(QStringLiteral("Delete old appointments"), 10, true);
    EXPECT_TRUE(progress.cancelButton()->isVisible());
    EXPECT_TRUE(progress.setValue(1));
    // The click is queued and lands inside the next setValue, which is why that call already
    // returns false and the following one stays false.
    QTimer::singleShot(0, progress.cancelButton(), &QPushButton::click);
    EXPECT_FALSE(progress.setValue(2));
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_FALSE(progress.setValue(3));
}

TEST(ProgressWindow, WithoutCancelTheBarTakesTheWholeRow)
{
    frmProgress with(QStringLiteral("a"), 10, true);
    frmProgress without(QStringLiteral("a"), 10, false);
    // Equal sizes make the width comparison fair; the setValue calls below let each window settle
    // its layout first.
    without.resize(with.size());
    with.setValue(0);
    without.setValue(0);
    EXPECT_FALSE(without.cancelButton()->isVisible());
    EXPECT_GT(without.bar()->width(), with.bar()->width() + with.cancelButton()->width() / 2);
}

} // namespace
