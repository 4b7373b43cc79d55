/*
 * Tests OutputFile and writeOutputFile directly, then through the chart tool's commands that write
 * files. The fixture builds a one-item chart in a temporary folder so that plan.rcd exists as the
 * input each test guards. The first test checks that a target appears only on commit and gets the
 * expected permissions. The second checks that each target from makeHostileTargets throws a
 * CommandFailure naming it and leaves the folder as it was. The third runs each writing command as
 * a separate process against the same targets, expecting exit 2, one stderr line and an unchanged
 * folder.
 */
#include "command_line/command_line.h"
#include "command_line/output_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "support/hostile_outputs.h"
#include "support/program_run.h"
#include "timescale/date_time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using korvane::test::folderState;
using korvane::test::makeHostileTargets;
using korvane::test::runProgram;

namespace {

// Empty when the file cannot be opened, so a missing target never equals non-empty expected
// content.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned modeOf(const QString &path)
{
    // A failed stat leaves the zero-initialised status, so the mode then reads as 0.
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // Keeps only the permission bits, dropping the file type and the setuid, setgid and sticky
    // bits.
    return status.st_mode & 0777;
}

class OutputFileTest : public ::testing::Test
{
protected:
    OutputFileTest()
    {
        // The chart lives only in the constructor; afterwards the folder holds plan.rcd, the one
        // file the first test's listing allows.
        TavoraChartCtl chart;
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
        chart.GanttItems()->Add(QStringLiteral("Oil change"), QStringLiteral("bay1"),
                                joinDateTime(dayNumberFromCivil(2024, 3, 4), 9, 0, 0),
                                joinDateTime(dayNumberFromCivil(2024, 3, 4), 10, 0, 0));
        chart.WriteXML(input + QStringLiteral("|1"));
    }

    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Declared after dir because members are built in declaration order, so dir already exists
    // when this initializer asks it for a path.
    QString input = dir.filePath(QStringLiteral("plan.rcd"));
};

} // namespace

TEST_F(OutputFileTest, ANewFileTakesTheTargetsNameOnlyWhenCommitted)
{
    const QString target = path(QStringLiteral("out.csv"));
    {
        // The output is written but never committed in this scope, so the target name must not
        // exist yet.
        OutputFile output(target, {input});
        output.write("half");
        EXPECT_FALSE(QFile::exists(target));
    }
    // abandoned: nothing is left, not even the new file
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.rcd")});

    writeOutputFile(target, "whole", {input});
    EXPECT_EQ(bytesOf(target), "whole");
    // umask can only be read by setting it, so it is set to 0 and then restored. With a mask of
    // 022 the expected mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(modeOf(target), 0666u & ~unsigned(mask));

    // a file that is replaced keeps its permissions
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    writeOutputFile(target, "again", {input});
    EXPECT_EQ(bytesOf(target), "again");
    // 0640 is owner read and write plus group read, as set above; the replacement keeps it instead
    // of taking the umask's mode.
    EXPECT_EQ(modeOf(target), 0640u);
    // Only plan.rcd and out.csv, so neither write left a temporary file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(OutputFileTest, LinksDevicesFoldersAndTheInputAreRefusedUntouched)
{
    for (const auto &target : makeHostileTargets(dir.path(), input, QStringLiteral("csv"))) {
        // Taken before each attempt, so a refusal that creates, removes or changes anything in the
        // folder fails the comparison below.
        const auto before = folderState(dir.path());
        try {
            writeOutputFile(target.path, "written", {input});
            ADD_FAILURE() << target.what.toStdString();
        } catch (const CommandFailure &failure) {
            // The failure's subject is the target, so its line begins with the path as given.
            EXPECT_TRUE(failure.line().startsWith(target.path)) << failure.line().toStdString();
        }
        EXPECT_EQ(folderState(dir.path()), before) << target.what.toStdString();
    }
    // the input by another name of the same file
    EXPECT_THROW(writeOutputFile(path(QStringLiteral("./plan.rcd")), "x", {input}), CommandFailure);
    // No temporary file can be made in a folder that does not exist, so construction throws.
    EXPECT_THROW(writeOutputFile(path(QStringLiteral("missing/out.csv")), "x", {input}), CommandFailure);
}

// Every command of korvane-chart that writes a file refuses the same targets, with one line.
TEST_F(OutputFileTest, ChartCommandsRefuseHostileOutputs)
{
    const struct {
        QStringList arguments; // @OUT@ stands for the output
        QString suffix;
        bool readsInput;
    } commands[] = {
        {{"render", input, "-o", "@OUT@"}, "png", true},
        {{"render", input, "-o", "@OUT@"}, "pdf", true},
        {{"render", "--sample", "-o", "@OUT@"}, "bmp", false},
        {{"convert", input, "-o", "@OUT@"}, "rcd", true},
        {{"sample", "--items", "3", "-o", "@OUT@"}, "rcd", false},
    };
    for (const auto &command : commands) {
        // Each command gets a fresh folder and its own copy of the plan, so its targets start from
        // the same state.
        QTemporaryDir folder;
        const QString plan = folder.filePath(QStringLiteral("plan.rcd"));
        ASSERT_TRUE(QFile::copy(input, plan));
        QStringList arguments = command.arguments;
        arguments.replaceInStrings(input, plan);
        for (const auto &target : makeHostileTargets(folder.path(), plan, command.suffix)) {
            // Without an input, the input's names are plain files a command may replace.
            if (!command.readsInput && (target.path == plan || target.what.contains("hard link")))
                continue;
            const auto before = folderState(folder.path());
            QStringList withOutput = arguments;
            withOutput.replaceInStrings(QStringLiteral("@OUT@"), target.path);
            const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL), withOutput);
            const std::string what = (withOutput.first() + " to " + target.what).toStdString();
            EXPECT_EQ(run.exitCode, 2) << what;
            // Exactly one newline on stderr, which is the one line a failure prints.
            EXPECT_EQ(run.err.count('\n'), 1) << what << run.err.toStdString();
            EXPECT_EQ(folderState(folder.path()), before) << what;
        }
        // and the same command writes a regular file
        QStringList plain = arguments;
        plain.replaceInStrings(QStringLiteral("@OUT@"), folder.filePath("plain." + command.suffix));
        const auto run = runProgram(QStringLiteral(KORVANE_CHART_TOOL), plain);
        // Success on a plain file shows that the refusals above come from the target, not from the
        // command's other arguments.
        EXPECT_EQ(run.exitCode, 0) << plain.join(' ').toStdString() << run.err.toStdString();
    }
}
