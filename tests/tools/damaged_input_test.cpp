#include "support/damaged_timetables.h"
#include "support/program_run.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::alterTimetable;
using korvane::test::folderListing;
using korvane::test::runProgram;

namespace {

// korvane-chart's commands that read a file, FILE standing for it and OUT for an output.
const QStringList ReadingCommands[] = {
    {"info", "FILE"},
    {"info", "FILE", "--properties"},
    {"render", "FILE", "-o", "OUT.png"},
    {"render", "FILE", "-o", "OUT.pdf"},
    {"convert", "FILE", "-o", "OUT.rcd"},
};

// Runs every reading command on `file`: each ends with exit 2 and one line that contains
// `reason`, within the run's bound, and the folder stays as it was.
void expectEveryCommandRefuses(const QString &file, const QString &reason, const std::string &what)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QStringList before = folderListing(folder);
    for (QStringList arguments : ReadingCommands) {
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        arguments.replaceInStrings(QStringLiteral("OUT"), folder + QStringLiteral("/out"));
        korvane::test::RunOptions bounded;
        bounded.timeoutMs = 60000;
        const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL), arguments, bounded);
        const std::string command = what + ": " + arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_EQ(run.err.count('\n'), 1) << command << run.err.left(500).toStdString();
        EXPECT_TRUE(run.err.contains(reason)) << command << run.err.left(500).toStdString();
        EXPECT_EQ(folderListing(folder), before) << command;
    }
}

class DamagedInput : public ::testing::Test
{
protected:
    // A small sound timetable written by the sample command.
    [[nodiscard]] QString sample(const QString &name) const
    {
        const QString file = dir.filePath(name);
        const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL),
                                    {"sample", "-o", file, "--rows", "3", "--items", "5"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return file;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(DamagedInput, TimetablesBeyondTheLimitsAreRefusedByEveryCommand)
{
    const struct {
        const char *statements;
        const char *reason;
    } reasons[] = {
        {korvane::test::HostileDamages[0].statements, "longer than 64 KiB"},
        {korvane::test::HostileDamages[1].statements, "longer than 64 KiB"},
        {korvane::test::HostileDamages[2].statements, "outside the years 1 to 9999"},
    };
    for (const auto &damage : reasons) {
        const QString file = sample(QStringLiteral("plan.rcd"));
        ASSERT_TRUE(alterTimetable(file, damage.statements));
        expectEveryCommandRefuses(file, damage.reason, damage.statements);
        QFile::remove(file);
    }
}

// A legacy document with an element of 100 000 attributes is refused before it is parsed, one
// with a 1 MB caption once it is.
TEST_F(DamagedInput, LegacyDocumentsBeyondTheLimitsAreRefusedByEveryCommand)
{
    QFile fixture(QStringLiteral(KORVANE_FIXTURES "/legacy/timetable.ars"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray sound = fixture.readAll();
    QByteArray attributes;
    for (int i = 0; i < 100000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    const struct {
        const char *name;
        QByteArray content;
        const char *reason;
    } documents[] = {
        {"crowded.ars", QByteArray(sound).replace("<TavoraCtl>", "<TavoraCtl" + attributes + ">"),
         "more than 8 attributes (line 2)"},
        {"long.ars", QByteArray(sound).replace("<Caption>", "<Caption>" + QByteArray(1 << 20, 'x')),
         "longer than 64 KiB"},
    };
    for (const auto &document : documents) {
        ASSERT_NE(document.content, sound) << document.name;
        const QString file = dir.filePath(QString::fromLatin1(document.name));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document.content);
        out.close();
        expectEveryCommandRefuses(file, document.reason, document.name);
    }
}

// The system's message for a key that names nothing holds a line break; the command's failure is
// still one line.
TEST_F(DamagedInput, AMissingLayerFailsARenderWithOneLine)
{
    const QString file = sample(QStringLiteral("plan.rcd"));
    ASSERT_TRUE(alterTimetable(file, "UPDATE GanttItems SET LayerIndex = 'gone';"));
    const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL), {"render", file, "-o", dir.filePath("out.png")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("gone Layer object not found")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.png")));
}

// A resource of the largest height would print pages without end: the PDF is refused instead.
TEST_F(DamagedInput, ARenderOfEndlessPagesIsRefused)
{
    const QString file = sample(QStringLiteral("plan.rcd"));
    for (const char *height : {"2147483647", "2000000000"}) {
        ASSERT_TRUE(alterTimetable(file, (QByteArray("UPDATE Resources SET Height = ") + height + " WHERE ID = 1;").constData()));
        korvane::test::RunOptions bounded;
        bounded.timeoutMs = 60000;
        const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL), {"render", file, "-o", dir.filePath("out.pdf")},
                                    bounded);
        EXPECT_EQ(run.exitCode, 2) << height;
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
    }
}
