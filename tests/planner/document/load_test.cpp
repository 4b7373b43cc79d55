#include "document_fixture.h"

#include "model/coretimes.h"
#include "model/time_blocks.h"
#include "multiuser/lock_record.h"
#include "store/items.h"

#include <QAction>
#include <QLabel>

using namespace korvane::test;

namespace {

const QString Fixtures = QStringLiteral(KORVANE_FIXTURES);

QStringList keysOf(auto &collection, auto field)
{
    QStringList result;
    for (long i = 1; i <= collection.Count(); ++i)
        result << field(*collection.Item(QString::number(i)));
    return result;
}

// What a comparison of two charts looks at: rows, items, styles and time blocks.
QStringList contentOf(TavoraChartCtl &chart)
{
    QStringList content;
    content << keysOf(*chart.Rows(), [](const clsRow &r) { return r.Key() + '|' + r.Caption(); });
    content << keysOf(*chart.GanttItems(), [](const clsGanttItem &g) {
        return g.Caption() + '|' + g.RowKey() + '|' + QString::number(g.StartDate(), 'f', 6) +
               '|' + QString::number(g.EndDate(), 'f', 6);
    });
    content << keysOf(*chart.Styles(), [](const clsStyle &s) { return s.Key(); });
    content << QString::number(chart.TimeBlocks()->Count());
    return content;
}

} // namespace

// A load makes the day's backup, shows the file in panel 3 and the recent files, puts the time
// line before Monday's core time (08:00 on a 30-minute grid: 07:30), registers this process in
// the lock file and builds the store.
TEST_F(DocumentTest, LoadSetsUpTheDocument)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)},
                          {"Tyres", Morning.addDays(1), Morning.addDays(1).addSecs(3600)}});
    load(plan);

    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_TRUE(QFileInfo::exists(plan + ".BACKUP.2024-03-04"));
    EXPECT_EQ(window->statusPanel(3)->text(), plan);
    EXPECT_EQ(window->fileActions().recent[0]->text(), "&1 " + plan);
    EXPECT_TRUE(window->fileActions().recent[0]->isVisible());
    EXPECT_TRUE(window->fileActions().recentSeparator->isVisible());
    EXPECT_DOUBLE_EQ(chart().TimeLineStart(), dt(QDateTime(Morning.date(), QTime(7, 30))));
    EXPECT_EQ(window->Items().Count(), 2);
    EXPECT_EQ(multiUser->Filename(), plan);
    QFile lock(plan + ".LOCK");
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    const QByteArray records = lock.readAll();
    ASSERT_GE(records.size(), 2 * LockRecord::Size);
    EXPECT_TRUE(LockRecord::fromBytes(records.mid(LockRecord::Size, LockRecord::Size))
                    .isHeldBy(multiUser->ID()));
    EXPECT_FALSE(window->Dirty());
    EXPECT_TRUE(recorder().messages.empty());
}

// The day's position: before the first core time of the weekday, or midnight without one.
TEST_F(DocumentTest, MoveToTimePountUsesTheCoreTime)
{
    chart().setGridInterval("30n");
    chart().Coretimes()->setStartTime(0, 0, 8.0 / 24);   // Monday 08:00
    chart().Coretimes()->setStartTime(6, 0, 0);          // Sunday: none
    struct Case {
        QDate day;
        QTime expected;
    };
    const Case cases[] = {
        {QDate(2024, 3, 4), QTime(7, 30)},
        {QDate(2024, 3, 10), QTime(0, 0)},
        {QDate(2024, 3, 5), QTime(6, 30)}, // Tuesday keeps the chart's 07:00
    };
    for (const Case &c : cases) {
        window->MoveToTimePount(dt(QDateTime(c.day, QTime(15, 20))));
        EXPECT_DOUBLE_EQ(chart().TimeLineStart(), dt(QDateTime(c.day, c.expected)))
            << c.day.toString().toStdString();
    }
}

// A damaged timetable is reported and changes neither the chart nor the open file.
TEST_F(DocumentTest, DamagedTimetableChangesNothing)
{
    const QString plan = path("plan.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    const QStringList before = contentOf(chart());

    const QString damaged = path("damaged.rcd");
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no timetable at all, just some bytes");
    file.close();
    load(damaged);

    ASSERT_FALSE(recorder().messages.empty());
    EXPECT_TRUE(recorder().messages.back().text.contains("Sub:Main:Loadfile"));
    EXPECT_EQ(window->CurrentFile(), plan);
    EXPECT_EQ(window->statusPanel(3)->text(), plan);
    EXPECT_EQ(contentOf(chart()), before);
    EXPECT_EQ(multiUser->Filename(), plan);
}

// Import: plan.ars gives plan.rcd beside it holding what the import read, first in the recent
// files, and the timetable is open under the new name.
TEST_F(DocumentTest, ImportWritesTheTimetableBesideIt)
{
    const QString ars = path("plan.ars");
    ASSERT_TRUE(QFile::copy(Fixtures + "/legacy/timetable.ars", ars));
    TavoraChartCtl direct;
    ASSERT_TRUE(direct.ReadXML(ars));

    options->setBackupDays(3);
    bool import = false;
    window->Loadfile(ars, import);
    EXPECT_TRUE(import);
    EXPECT_EQ(QDir(folder()).entryList({"plan.ars.BACKUP.*"}).size(), 1);
    const QString rcd = path("plan.rcd");
    EXPECT_EQ(window->CurrentFile(), rcd);
    EXPECT_EQ(window->fileActions().recent[0]->data().toString(), rcd);
    EXPECT_EQ(contentOf(chart()), contentOf(direct));

    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(rcd));
    EXPECT_EQ(contentOf(reread), contentOf(direct));
    EXPECT_FALSE(window->Dirty());
}

// An existing file of the import's name stays byte-identical when the user declines; the
// import stays untitled and can be saved under another name.
TEST_F(DocumentTest, ImportKeepsAnExistingFileWhenDeclined)
{
    const QString ars = path("plan.ars");
    ASSERT_TRUE(QFile::copy(Fixtures + "/legacy/timetable.ars", ars));
    const QString rcd = path("plan.rcd");
    writeTimetable(rcd, {{"Keep me", Morning, Morning.addSecs(60)}});
    const QByteArray before = fileHash(rcd);

    recorder().answers = {QMessageBox::No};
    bool import = true;
    window->Loadfile(ars, import);
    EXPECT_EQ(fileHash(rcd), before);
    EXPECT_TRUE(window->CurrentFile().isEmpty());
    EXPECT_TRUE(window->Dirty());
    ASSERT_EQ(recorder().messages.size(), 1u);
    EXPECT_TRUE(recorder().messages[0].text.contains(rcd));

    // Agreeing replaces it with a complete new file.
    recorder().reset();
    recorder().answers = {QMessageBox::Yes};
    import = true;
    window->Loadfile(ars, import);
    EXPECT_EQ(window->CurrentFile(), rcd);
    TavoraChartCtl reread;
    ASSERT_TRUE(reread.ReadXML(rcd));
    EXPECT_EQ(contentOf(reread), contentOf(chart()));
}

// An import that does not complete writes nothing, not even a backup copy, and reads the open
// timetable again.
TEST_F(DocumentTest, FailedImportWritesNothing)
{
    options->setBackupDays(3);
    const QString plan = path("open.rcd");
    writeTimetable(plan, {{"Oil change", Morning, Morning.addSecs(3600)}});
    load(plan);
    const QStringList before = contentOf(chart());
    const QByteArray planBytes = fileHash(plan);

    for (const char *fixture : {"malformed.ars", "bad_integer.ars"}) {
        SCOPED_TRACE(fixture);
        const QString ars = path(QString::fromLatin1(fixture));
        ASSERT_TRUE(QFile::copy(Fixtures + "/legacy/" + fixture, ars));
        bool import = true;
        window->Loadfile(ars, import);
        EXPECT_FALSE(QFileInfo::exists(ars.left(ars.size() - 3) + "rcd"));
        // A refused file is no timetable of the user's: it gets no backup copy either.
        EXPECT_TRUE(QDir(folder()).entryList({QLatin1String(fixture) + ".BACKUP.*"}).isEmpty());
        EXPECT_EQ(window->CurrentFile(), plan);
        EXPECT_EQ(contentOf(chart()), before);
        EXPECT_EQ(fileHash(plan), planBytes);
    }
}

// Untitled before the failed import: back to the default content.
TEST_F(DocumentTest, FailedImportOfUntitledGivesTheDefaultContent)
{
    const QString ars = path("malformed.ars");
    ASSERT_TRUE(QFile::copy(Fixtures + "/legacy/malformed.ars", ars));
    bool import = true;
    window->Loadfile(ars, import);
    EXPECT_TRUE(QDir(folder()).entryList({"*.rcd"}, QDir::Files).isEmpty());
    EXPECT_EQ(styleKeys().size(), 5);
    EXPECT_TRUE(window->CurrentFile().isEmpty());
}
