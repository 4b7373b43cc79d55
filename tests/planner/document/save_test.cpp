#include "document_fixture.h"

#include "multiuser/save_stamp.h"
#include "store/items.h"

#include <QAction>
#include <QLabel>

using namespace korvane::test;

namespace {

void addAppointment(TavoraChartCtl &chart, const QString &caption)
{
    const DateTime start = dt(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    chart.GanttItems()->Add(caption, chart.Rows()->Item("1")->Key(), start, start + 1.0 / 24);
}

} // namespace

// An untitled timetable asks for a name; cancelling writes nothing and gives false.
TEST_F(DocumentTest, SaveOfUntitledAsksForAName)
{
    window->StartNewTimetable();
    ASSERT_TRUE(window->SetDirty());
    EXPECT_FALSE(window->DoSave(false));
    ASSERT_EQ(recorder().saveRequests.size(), 1u);
    EXPECT_EQ(recorder().saveRequests[0].caption, "Save this timetable");
    EXPECT_TRUE(recorder().saveRequests[0].filter.startsWith("Timetable files (*.rcd)"));
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_TRUE(window->Dirty());

    // A name given: written, clean, out of edit mode, a fresh stamp, first recent file.
    const QString plan = path("new.rcd");
    recorder().saveAnswers = {{plan, {}}};
    EXPECT_TRUE(window->DoSave(false));
    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_FALSE(window->Dirty());
    EXPECT_FALSE(multiUser->TransactionActive());
    EXPECT_FALSE(window->fileActions().save->isEnabled());
    const auto stamp = ReadSaveStampFile(plan);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_TRUE(multiUser->SaveStampIsOwn());
    EXPECT_EQ(window->fileActions().recent[0]->data().toString(), plan);
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(plan));
    EXPECT_EQ(reread.Rows()->Count(), 1);

    // The next save writes another stamp.
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    EXPECT_TRUE(window->DoSave(false));
    EXPECT_NE(ReadSaveStampFile(plan), stamp);
}

// Save as onto a target that cannot be deleted: the exact message, nothing changed.
TEST_F(DocumentTest, SaveAsOntoAnUndeletableTargetFails)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    load(plan);
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    const QString blocked = path("blocked.rcd");
    ASSERT_TRUE(QDir().mkpath(blocked + "/inside"));

    recorder().saveAnswers = {{blocked, {}}};
    EXPECT_FALSE(window->DoSave(true));
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_EQ(recorder().messages[0].text,
              "Error Cannot delet existing file!\nTimetable was not saved!");
    EXPECT_EQ(recorder().messages[0].title, window->windowTitle());
    EXPECT_EQ(recorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_EQ(multiUser->Filename(), plan);
    EXPECT_EQ(chart().ErrorReports(), RE_RAISEEVENT);
}

// A name typed without a suffix is saved with the timetable suffix and opened under it after.
TEST_F(DocumentTest, SaveAsAddsTheSuffixToANameTypedWithoutOne)
{
    window->StartNewTimetable();
    ASSERT_TRUE(window->SetDirty());
    recorder().saveAnswers = {{path("workshop"), "Timetable files (*.rcd)"}};
    EXPECT_TRUE(window->DoSave(true));
    EXPECT_EQ(recorder().saveRequests.at(0).defaultSuffix, "rcd");
    EXPECT_EQ(window->CurrentFile(), path("workshop.rcd"));
    EXPECT_TRUE(QFile::exists(path("workshop.rcd")));
    EXPECT_FALSE(QFile::exists(path("workshop")));
    EXPECT_EQ(window->fileActions().recent[0]->data().toString(), path("workshop.rcd"));
}

// Save as onto the open file is a save of it: refused outside edit mode, nothing written.
TEST_F(DocumentTest, SaveAsOntoTheOpenFileNeedsEditMode)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    const QByteArray before = fileHash(plan);
    recorder().saveAnswers = {{plan, {}}};
    EXPECT_FALSE(window->DoSave(true));
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_TRUE(recorder().messages[0].text.endsWith("Timetable was not saved!"));
    EXPECT_EQ(fileHash(plan), before);

    // In edit mode it writes the changes into the open file.
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    addAppointment(chart(), "Added");
    recorder().saveAnswers = {{plan, {}}};
    EXPECT_TRUE(window->DoSave(true));
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(plan));
    EXPECT_EQ(reread.GanttItems()->Count(), 2);
}

// The change flag follows edit mode.
TEST_F(DocumentTest, SetDirtyNeedsEditMode)
{
    EXPECT_FALSE(window->SetDirty());
    window->setDirty(true);
    EXPECT_FALSE(window->Dirty());
    ASSERT_TRUE(multiUser->TransactionBeginn());
    EXPECT_TRUE(window->SetDirty());
    EXPECT_TRUE(window->Dirty());
    ASSERT_TRUE(multiUser->TransactionCancel());
    window->setDirty(false);
    EXPECT_FALSE(window->Dirty());
}

// AskSave over the change flag, SaveAuto and the user's answer; "save" means the untitled
// timetable's name question, answered with a name.
TEST_F(DocumentTest, AskSaveTable)
{
    struct Case {
        bool dirty;
        bool saveAuto;
        QMessageBox::StandardButton answer; // NoButton: no question expected
        bool expected;
        bool saved;
    };
    const Case cases[] = {
        {false, false, QMessageBox::NoButton, true, false},
        {false, true, QMessageBox::NoButton, true, false},
        {true, true, QMessageBox::NoButton, true, true},
        {true, false, QMessageBox::Yes, true, true},
        {true, false, QMessageBox::No, true, false},
        {true, false, QMessageBox::Cancel, false, false},
    };
    int run = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(run);
        TearDown();
        SetUp();
        window->StartNewTimetable();
        options->setSaveAuto(c.saveAuto);
        window->setDirty(c.dirty);
        const QString target = path(QString("saved%1.rcd").arg(run++));
        recorder().saveAnswers = {{target, {}}};
        if (c.answer != QMessageBox::NoButton)
            recorder().answers = {c.answer};
        EXPECT_EQ(window->AskSave(), c.expected);
        EXPECT_EQ(recorder().messages.size(), c.answer != QMessageBox::NoButton ? 1u : 0u);
        if (c.answer != QMessageBox::NoButton) {
            EXPECT_EQ(recorder().messages[0].text, "Save changes?");
            EXPECT_EQ(recorder().messages[0].buttons,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        EXPECT_EQ(QFileInfo::exists(target), c.saved);
    }
}

// Undo: No keeps the changes; Yes reads the file again; untitled restarts with "/NewFile".
TEST_F(DocumentTest, UndoDiscardsChanges)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    addAppointment(chart(), "Added");
    options->setConfirmUndo(true);

    recorder().answers = {QMessageBox::No};
    window->UndoChanges();
    EXPECT_EQ(recorder().messages.at(0).text, "Discard all changes?");
    EXPECT_TRUE(window->Dirty());
    EXPECT_EQ(chart().GanttItems()->Count(), 2);

    recorder().answers = {QMessageBox::Yes};
    window->UndoChanges();
    EXPECT_FALSE(window->Dirty());
    EXPECT_FALSE(multiUser->TransactionActive());
    EXPECT_EQ(captions(), QStringList{"Oil change"});
    EXPECT_EQ(window->Items().Count(), 1);
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(DocumentTest, UndoOfUntitledRestarts)
{
    window->StartNewTimetable();
    ASSERT_TRUE(window->SetDirty());
    options->setConfirmUndo(false);
    window->UndoChanges();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].arguments, (QStringList{"/RESTART", "/NewFile"}));
    EXPECT_TRUE(recorder().messages.empty()); // no quit or save question on the way out
}
