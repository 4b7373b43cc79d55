/*
 * Checks how start-up arguments are read, what a fresh timetable contains, and what the main
 * window opens when activated from a command line or the recent-files list. The pure parser is
 * tested alone; the window tests rebuild the fixture for each case, so that every start runs
 * against a fresh window and options. After every start, the detail panel's style list and the
 * edit-mode state show whether a new timetable was created or a file was loaded. A missing file
 * must leave an empty chart that still has its five default styles.
 */
#include "document_fixture.h"

#include "document/command_line.h"
#include "document/detail_panel.h"
#include "model/row_headings.h"

#include <QComboBox>
#include <QLabel>

using namespace korvane::test;

// What the program's arguments ask for: "/NewFile" only as a whole argument, "/RESTART" never a
// path, quotes dropped, split paths joined again.
TEST(CommandLineTest, InterpretsArguments)
{
    // An empty expected value is a default StartRequest, which is what both the empty list and a
    // lone "/RESTART" must give: nothing to open.
    struct Case {
        QStringList arguments;
        StartRequest expected;
    };
    // For example, {"/data/my", "plan.rcd"} is joined with one space into "/data/my plan.rcd".
    // "/data/NewFile/plan.rcd" stays a path because "/NewFile" counts only as a whole argument.
    const Case cases[] = {
        {{}, {}},
        {{"/NewFile"}, {StartRequest::NewTimetable, {}}},
        {{"/newfile"}, {StartRequest::NewTimetable, {}}},
        {{"/RESTART", "/NewFile"}, {StartRequest::NewTimetable, {}}},
        {{"/RESTART"}, {}},
        {{"\"/data/my plan.rcd\""}, {StartRequest::LoadFile, "/data/my plan.rcd"}},
        {{"/data/my", "plan.rcd"}, {StartRequest::LoadFile, "/data/my plan.rcd"}},
        {{"/data/NewFile/plan.rcd"}, {StartRequest::LoadFile, "/data/NewFile/plan.rcd"}},
        {{"/RESTART", "/x/plan.rcd"}, {StartRequest::LoadFile, "/x/plan.rcd"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InterpretCommandLine(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

// The default content: one empty heading of width 80 and the five styles in order.
TEST_F(DocumentTest, DefaultContentHasHeadingAndFiveStyles)
{
    EXPECT_EQ(styleKeys(), (QStringList{"Addon", "Resources", "Appointment", "Fixed-Appointment",
                                        "Break"}));
    EXPECT_EQ(chart().DefaultItemStyle(), "Appointment");
    ASSERT_EQ(chart().RowHeadings()->Count(), 1);
    EXPECT_EQ(chart().RowHeadings()->Item(1)->Width(), 80);
    const auto fixed = chart().Styles()->Item("Fixed-Appointment");
    EXPECT_TRUE(fixed->Fixed());
    EXPECT_EQ(fixed->BackColor(), 0xFFFFC0u);
    const auto pause = chart().Styles()->Item("Break");
    EXPECT_EQ(pause->Appearance(), SA_FLAT);
    EXPECT_EQ(pause->BackColor(), 0u);
    EXPECT_EQ(pause->ForeColor(), 0xFFFFFFu);
    EXPECT_FALSE(pause->SelectionRectangleVisible());
    EXPECT_EQ(chart().Styles()->Item("Resources")->Usage(), STU_Row);
}

// Start-up as a table of command lines. Whatever it opened, the detail panel's style list
// offers the timetable's appointment styles.
TEST_F(DocumentTest, StartUpFollowsTheCommandLine)
{
    // The folder is named "NewFile" to show that a real path containing that word is loaded rather
    // than taken as the new-timetable switch.
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    QDir().mkpath(path("NewFile"));
    const QString inNewFile = path("NewFile/plan.rcd");
    writeTimetable(inNewFile, {{"In folder", Morning, Morning.addSecs(3600)}});

    struct Case {
        QStringList arguments;
        QString expectedFile; // empty: a new timetable
        bool newTimetable;
    };
    const Case cases[] = {
        {{"/NewFile"}, {}, true},
        {{"/newfile"}, {}, true},
        {{"/RESTART", "/NewFile"}, {}, true},
        {{'"' + plan + '"'}, plan, false},
        {{inNewFile}, inNewFile, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A fresh fixture per case, so that the previous case's file and edit mode do not carry
        // over into the next start.
        TearDown();
        SetUp();
        setCommandLine(c.arguments);
        window->Activate();
        EXPECT_EQ(window->CurrentFile(), c.expectedFile);
        QStringList styles;
        const QComboBox &list = *window->detailPanel().styleList();
        for (int i = 0; i < list.count(); ++i)
            styles << list.itemText(i);
        // Of the five style keys, "Addon" and "Resources" are not offered here; only the three
        // appointment styles are listed.
        EXPECT_EQ(styles, (QStringList{"Appointment", "Fixed-Appointment", "Break"}));
        // A new timetable starts in edit mode with one row captioned "Resource", and undo is
        // already enabled.
        if (c.newTimetable) {
            EXPECT_TRUE(multiUser->TransactionActive());
            ASSERT_EQ(chart().Rows()->Count(), 1);
            EXPECT_EQ(chart().Rows()->Item("1")->Caption(), "Resource");
            EXPECT_EQ(styleKeys().size(), 5);
            EXPECT_TRUE(window->editActions().undo->isEnabled());
        } else {
            EXPECT_EQ(chart().GanttItems()->Count(), 1);
            EXPECT_FALSE(multiUser->TransactionActive());
        }
    }
}

// No arguments: with UseMostRecent and a recent entry, the entry is loaded; a missing file
// named on the command line changes nothing.
TEST_F(DocumentTest, StartUpWithoutArgumentsLoadsTheMostRecentFile)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    // Loading first puts the plan into the recent list. The check after the rebuild relies on that
    // entry outliving TearDown and SetUp.
    load(plan);
    TearDown();
    SetUp();
    options->setUseMostRecent(true);
    window->Activate();
    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_EQ(captions(), QStringList{"Oil change"});

    TearDown();
    SetUp();
    const QString missing = path("missing.rcd");
    setCommandLine({missing});
    window->Activate();
    // A missing file gives exactly one critical message and leaves no file open and no rows, while
    // the default styles are still there.
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text, "File '" + missing + "' not found!");
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->CurrentFile().isEmpty());
    EXPECT_EQ(chart().Rows()->Count(), 0);
    EXPECT_EQ(styleKeys().size(), 5);
}
