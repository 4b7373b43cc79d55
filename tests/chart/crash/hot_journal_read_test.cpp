#include "helpers/test_files.h"

#include "support/hot_journal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Beside a hot journal the commands that read a timetable read its committed state, from a
// private copy rolled back there, and leave the file and the journal byte for byte as they were.
TEST(HotJournalReadTest, CommandsReadTheCommittedStateAndChangeNoFile)
{
    QTemporaryDir dir;
    const QString committed = dir.filePath(QStringLiteral("committed.rcd"));
    ASSERT_EQ(runTool({QStringLiteral("sample"), QStringLiteral("-o"), committed,
                       QStringLiteral("--rows"), QStringLiteral("5"), QStringLiteral("--items"),
                       QStringLiteral("200")}).exitCode, 0);
    const QString crashed = dir.filePath(QStringLiteral("crashed.rcd"));
    ASSERT_TRUE(korvane::test::makeHotJournalCopy(committed, crashed));
    const QByteArray fileBefore = korvane::test::fileBytes(crashed);
    const QByteArray journalBefore = korvane::test::fileBytes(crashed + "-journal");
    const QStringList namesBefore = QDir(dir.path()).entryList(QDir::Files);

    const ToolRun expected = runTool({QStringLiteral("info"), committed});
    ASSERT_EQ(expected.exitCode, 0) << expected.err.constData();
    const ToolRun info = runTool({QStringLiteral("info"), crashed});
    EXPECT_EQ(info.exitCode, 0) << info.err.constData();
    EXPECT_EQ(info.out, expected.out);

    const QString converted = dir.filePath(QStringLiteral("out/converted.rcd"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    const ToolRun convert = runTool({QStringLiteral("convert"), crashed, QStringLiteral("-o"), converted});
    EXPECT_EQ(convert.exitCode, 0) << convert.err.constData();
    EXPECT_EQ(runTool({QStringLiteral("info"), converted}).out, expected.out);

    EXPECT_EQ(korvane::test::fileBytes(crashed), fileBefore);
    EXPECT_EQ(korvane::test::fileBytes(crashed + "-journal"), journalBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), namesBefore);
}

// A file in write-ahead mode whose log holds its last change, as an open planner leaves it: the
// commands read the change and leave the file and its log as they were, with no index beside.
TEST(HotJournalReadTest, CommandsReadAWriteAheadLogAndLeaveItAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.rcd"));
    ASSERT_EQ(runTool({QStringLiteral("sample"), QStringLiteral("-o"), path, QStringLiteral("--rows"),
                       QStringLiteral("5"), QStringLiteral("--items"), QStringLiteral("20")}).exitCode, 0);
    const QString live = dir.filePath(QStringLiteral("live.rcd"));
    ASSERT_TRUE(korvane::test::makeLiveLogCopy(path, live, "DELETE FROM GanttItems WHERE ID > 15;"));
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    const QByteArray fileBefore = korvane::test::fileBytes(live);
    const QByteArray logBefore = korvane::test::fileBytes(live + "-wal");
    const QStringList namesBefore = QDir(dir.path()).entryList(QDir::Files);

    for (const QString &file : {path, live}) {
        const ToolRun info = runTool({QStringLiteral("info"), file});
        EXPECT_EQ(info.exitCode, 0) << info.err.constData();
        EXPECT_TRUE(info.out.contains("\"ganttItems\":15")) << info.out.constData();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), namesBefore);
    }
    EXPECT_EQ(korvane::test::fileBytes(live), fileBefore);
    EXPECT_EQ(korvane::test::fileBytes(live + "-wal"), logBefore);
}
