/*
 * Opens the summary windows against a FakeSummaryHost. It checks that the month view starts at the
 * month of the chart's time line, and that ShowUtilization keeps a single utilization window
 * through the QPointer passed in.
 */
#include "summary_fixture.h"

#include "summaries/frm_month_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/month_entries.h"
#include "summaries/summary_windows.h"

#include <QTest>

namespace korvane::test {
namespace {

TEST(SummaryWindows, AMonthViewOpensAtTheMonthOfTheTimeLine)
{
    FakeSummaryHost host;
    host.chart.PositionTimeLine(at(2024, 5, 20, 9));
    // An empty row key opens no window.
    EXPECT_EQ(OpenMonthView(host, QString()), nullptr);
    QPointer<frmMonthView> window = OpenMonthView(host, "R2");
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Monthly summary Bay 2");
    // The time line stands on 20 May, so the window shows the month starting 1 May.
    EXPECT_EQ(FirstOfMonth(window->ThisMonth()), at(2024, 5, 1));
    delete window.data();
}

// A second command shows the same window; once it closed, the next one is new.
TEST(SummaryWindows, OneUtilizationWindowAtATime)
{
    FakeSummaryHost host;
    QPointer<frmUtilization> kept;
    frmUtilization *first = ShowUtilization(host, kept);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ShowUtilization(host, kept), first);
    first->close();
    EXPECT_TRUE(kept.isNull());
    // Handles the pending deferred deletions, so the closed window is freed before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    host.chart.Rows()->Clear();
    // Once all rows are cleared, no window opens and kept stays null.
    EXPECT_EQ(ShowUtilization(host, kept), nullptr);
    EXPECT_TRUE(kept.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace korvane::test
