#include "document_fixture.h"

#include "config/mru.h"
#include "config/settings.h"
#include "config/window_places.h"
#include "document/old_items.h"
#include "store/items.h"

#include <QAction>
#include <QSignalSpy>

using namespace korvane::test;

// Recent files: five at most, unique ignoring case, "&" + position + " " + path with "&" escaped;
// an entry loads the path it holds.
TEST_F(DocumentTest, RecentFilesMenu)
{
    QStringList plans;
    for (const char *name : {"a.rcd", "b.rcd", "c.rcd", "d.rcd", "e.rcd", "f&g.rcd"}) {
        plans << path(QString::fromLatin1(name));
        writeTimetable(plans.back());
        load(plans.back());
    }
    load(plans[0]); // a path loaded again moves to the front
    const auto &recent = window->fileActions().recent;
    QStringList shown;
    for (QAction *entry : recent)
        shown << entry->data().toString();
    EXPECT_EQ(shown, (QStringList{plans[0], plans[5], plans[4], plans[3], plans[2]}));
    EXPECT_EQ(recent[1]->text(), "&2 " + QString(plans[5]).replace("&", "&&"));

    recorder().reset();
    window->RecentFileCommand(2);
    EXPECT_EQ(window->CurrentFile(), plans[5]);
    EXPECT_TRUE(recorder().messages.empty());

    clsMRU stored;
    stored.Load(clsIniFile(RecentFilesPath()));
    EXPECT_EQ(stored.Count(), 5);
    EXPECT_EQ(stored.Item(1), plans[5]);
}

// The clean-up on load: with DeleteAfterDays 1 an appointment that ended 23:59 yesterday goes,
// one ending at 00:00 today stays (a demo file keeps both and its time-line start); nothing is marked changed and the store holds only the rest.
TEST_F(DocumentTest, OldAppointmentsAreDeletedOnLoad)
{
    const QDateTime midnight(Morning.date(), QTime(0, 0));
    const std::vector<Appointment> items = {
        {"Old", midnight.addSecs(-7200), midnight.addSecs(-60), "Appointment", "{OLD}"},
        {"Boundary", midnight.addSecs(-3600), midnight},
        {"Today", Morning, Morning.addSecs(3600)},
    };
    for (const QString name : {"plan.rcd", "korvane-demo.rcd"}) {
        SCOPED_TRACE(name.toStdString());
        const QString plan = path(name);
        writeTimetable(plan, items, [&](TavoraChartCtl &source) {
            clsSettings settings(source);
            settings.setDeleteAfterDays(1);
            settings.WriteData();
        });
        const DateTime earlier = dt(midnight.addDays(-30));
        chart().PositionTimeLine(earlier);
        load(plan);
        if (name == "plan.rcd") {
            EXPECT_EQ(captions(), (QStringList{"Boundary", "Today"}));
        } else {
            EXPECT_EQ(captions(), (QStringList{"Old", "Boundary", "Today"}));
            EXPECT_DOUBLE_EQ(chart().TimeLineStart(), earlier);
        }
        EXPECT_FALSE(window->Dirty());
        EXPECT_EQ(window->Items().Count(), chart().GanttItems()->Count());
        EXPECT_EQ(window->Items().GetItemIndex("{OLD}") >= 0, name != "plan.rcd");
    }
}

// Cancel stops the walk; a clean-up outside a load rebuilds the store, and a save takes the
// removed appointments out of the file.
TEST_F(DocumentTest, OldAppointmentsCleanUpOutsideALoad)
{
    const QString plan = path("plan.rcd");
    std::vector<Appointment> items;
    const QDateTime old = Morning.addDays(-10);
    for (int i = 0; i < 25; ++i)
        items.push_back({QString("Old %1").arg(i), old, old.addSecs(60)});
    writeTimetable(plan, items);
    load(plan); // DeleteAfterDays 0: nothing goes
    ASSERT_EQ(window->Items().Count(), 25);

    // Cancel after the first ten looked at: those ten go, the rest stay.
    std::vector<long> progress;
    const long removed = RemoveOldItems(chart(), OldItemsLimit(Morning.date(), 1), [&](long n) {
        progress.push_back(n);
        return false;
    });
    EXPECT_EQ(removed, 10);
    EXPECT_EQ(progress, std::vector<long>{10});
    EXPECT_EQ(captions().size(), 15);
    EXPECT_EQ(captions().back(), "Old 14");

    window->Settings().setDeleteAfterDays(1);
    window->AutoDelOldItems();
    EXPECT_EQ(chart().GanttItems()->Count(), 0);
    EXPECT_EQ(window->Items().Count(), 0);
    EXPECT_FALSE(window->Dirty());

    // The next save takes them out of the file.
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    ASSERT_TRUE(window->DoSave(false));
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(plan));
    EXPECT_EQ(reread.GanttItems()->Count(), 0);
}

// Quitting: ConfirmQuit answered No cancels; a refused save asks "Quit anyway?" (default No);
// closing stores the place and releases the lock file.
TEST_F(DocumentTest, QuitAsksAndReleases)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan);
    load(plan);
    options->setConfirmQuit(true);
    recorder().answers = {QMessageBox::No};
    EXPECT_FALSE(window->close());
    EXPECT_EQ(recorder().messages.at(0).text, "Do you want to quit the timetable?");

    // Changes, no automatic save, the save question cancelled, then "Quit anyway?" by default.
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    options->setSaveAuto(false);
    recorder().reset();
    recorder().answers = {QMessageBox::Yes, QMessageBox::Cancel};
    EXPECT_FALSE(window->close());
    ASSERT_EQ(recorder().messages.size(), 3u);
    EXPECT_EQ(recorder().messages[2].text, "Timetable was not saved! Quit anyway?");
    EXPECT_EQ(recorder().messages[2].icon, QMessageBox::Critical);
    EXPECT_TRUE(QFileInfo::exists(plan + ".LOCK"));

    recorder().reset();
    recorder().answers = {QMessageBox::Yes, QMessageBox::No};
    window->move(40, 50);
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(QFileInfo::exists(plan + ".LOCK"));
    const auto place =
        WindowPlace::fromText(iniFile->ReadProfileString("ScreenLayout", "Main", {}));
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->width, window->width());
}

// An emergency stop with changes: the rescue copy holds them, "Terminating!" names it, the
// window closes without a question.
TEST_F(DocumentTest, PanicAbortKeepsARescueCopy)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    ASSERT_TRUE(multiUser->TransactionBeginn());
    ASSERT_TRUE(window->SetDirty());
    chart().GanttItems()->Add("Unsaved", "K1", dt(Morning), dt(Morning.addSecs(60)));
    options->setConfirmQuit(true);

    emit multiUser->PanicAbort(); // the coordinator lost the lock file
    EXPECT_TRUE(Terminating());
    EXPECT_FALSE(window->Dirty());
    ASSERT_EQ(recorder().messages.size(), 1u);
    const QString text = recorder().messages[0].text;
    EXPECT_TRUE(text.startsWith("Terminating!\n"));
    const QStringList rescues = QDir(DocumentsFolder()).entryList({"plan rescue *.rcd"});
    ASSERT_EQ(rescues.size(), 1);
    EXPECT_TRUE(text.contains(rescues[0]));
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(DocumentsFolder() + rescues[0]));
    EXPECT_EQ(reread.GanttItems()->Count(), 2);
}

// Copies written in the same second (the clock here stands still) each keep a file of their own.
TEST_F(DocumentTest, RescueCopiesInOneSecondDoNotReplaceEachOther)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    const QString first = window->WriteRescueCopy();
    chart().GanttItems()->Add("Second", "K1", dt(Morning), dt(Morning.addSecs(60)));
    const QString second = window->WriteRescueCopy();

    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_TRUE(second.endsWith(" (2).rcd")) << second.toStdString();
    EXPECT_EQ(QDir(DocumentsFolder()).entryList({"plan rescue *"}).size(), 2);
    for (const auto &[copy, count] : {std::pair{first, 1}, std::pair{second, 2}}) {
        TavoraChartCtl reread;
        ASSERT_TRUE(reread.ReadXML(copy));
        EXPECT_EQ(reread.GanttItems()->Count(), count) << copy.toStdString();
    }
}
