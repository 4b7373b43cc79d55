#include "program_windows_fixture.h"

#include "summaries/frm_day_view.h"
#include "summaries/frm_month_view.h"
#include "summaries/frm_utilization.h"
#include "summaries/frm_week_view.h"
#include "summaries/list_window.h"

#include <QAction>

using namespace korvane::test;

// Every entry of the menus and the toolbar is usable once the program's windows are installed;
// those that change the timetable in edit mode only.
TEST_F(ProgramWindowsTest, CommandsComeAlive)
{
    const frmMain::MainCommands &c = window->commands();
    for (QAction *live : {c.details, c.utilization, c.daily, c.weekly, c.table, c.pictures,
                          c.monthlySummary, c.rowProperties}) {
        EXPECT_TRUE(live->isEnabled()) << live->text().toStdString();
        EXPECT_FALSE(window->isPending(live)) << live->text().toStdString();
    }
    for (const char *button : {"detail", "utilisation", "table", "print"})
        EXPECT_TRUE(window->toolButton(button)->isEnabled()) << button;
    for (QAction *editing : {c.newAppointment, c.addResource, c.tasks})
        EXPECT_FALSE(editing->isEnabled()) << editing->text().toStdString();
    ASSERT_TRUE(multiUser->TransactionBeginn());
    window->RefreshState();
    for (QAction *editing : {c.newAppointment, c.addResource, c.tasks})
        EXPECT_TRUE(editing->isEnabled()) << editing->text().toStdString();
    EXPECT_TRUE(window->toolButton("new")->isEnabled());

    window->ToolbarCommand("utilisation");
    ASSERT_NE(windows->utilization(), nullptr);
    EXPECT_TRUE(windows->utilization()->isVisible());
    window->ToolbarCommand("table");
    ASSERT_NE(windows->list(), nullptr);
    EXPECT_EQ(windows->list()->windowTitle(), "All Appointments");
    for (const auto &message : recorder().messages)
        ADD_FAILURE() << message.text.toStdString();
}

// Utilization, daily and weekly summary and the list exist once: a second command shows the
// same window, and a closed one is forgotten so the next command opens a new one.
TEST_F(ProgramWindowsTest, WindowsKeptOnce)
{
    const frmMain::MainCommands &c = window->commands();
    struct Case {
        QAction *command;
        std::function<QWidget *()> current;
    };
    const std::vector<Case> cases{
        {c.utilization, [&] { return static_cast<QWidget *>(windows->utilization()); }},
        {c.daily, [&] { return static_cast<QWidget *>(windows->daySummary()); }},
        {c.weekly, [&] { return static_cast<QWidget *>(windows->weekSummary()); }},
        {c.table, [&] { return static_cast<QWidget *>(windows->list()); }},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.command->text().toStdString());
        entry.command->trigger();
        QWidget *first = entry.current();
        ASSERT_NE(first, nullptr);
        entry.command->trigger();
        EXPECT_EQ(entry.current(), first);
        first->close();
        settle();
        EXPECT_EQ(entry.current(), nullptr);
        entry.command->trigger();
        EXPECT_NE(entry.current(), nullptr);
    }
}

// Moving the main window to a day moves the open summaries along.
TEST_F(ProgramWindowsTest, SummariesFollowTheMainWindow)
{
    window->commands().daily->trigger();
    window->commands().weekly->trigger();
    const QDateTime friday(QDate(2024, 3, 8), QTime(0, 0));
    window->MoveToTimePount(dt(friday));
    windows->daySummary()->Timer1Tick();
    EXPECT_EQ(toQDateTime(windows->daySummary()->ShownDate()).date(), friday.date());
}

// "Monthly summary" opens a month of the row the menu was opened on; no row, no window.
TEST_F(ProgramWindowsTest, MonthlySummaryOfTheCurrentRow)
{
    const auto monthViews = [&] { return window->findChildren<frmMonthView *>().size(); };
    window->setGantRow(0);
    window->commands().monthlySummary->trigger();
    EXPECT_EQ(monthViews(), 0);
    window->setGantRow(1);
    window->commands().monthlySummary->trigger();
    const auto opened = window->findChildren<frmMonthView *>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front()->windowTitle(), "Monthly summary Bay 1");
}
