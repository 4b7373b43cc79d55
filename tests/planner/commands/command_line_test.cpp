#include "commands/command_table.h"
#include "common/delimited_text.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <algorithm>

using korvane::test::ProgramRun;
using korvane::test::RunOptions;
using korvane::test::runProgram;

namespace {

Command command(const QString &name, QList<QCommandLineOption> options = {})
{
    Command c;
    c.name = name;
    c.usage = QStringLiteral("FILE");
    c.options = std::move(options);
    c.run = [](const CommandArguments &arguments) {
        arguments.expectPositional(1);
        if (arguments.positional().first() == QStringLiteral("bad"))
            throw CommandFailure(QStringLiteral("bad"), QStringLiteral("cannot be read"));
        // within a caller the command's end only returns its code
        return FinishCommand(arguments.number(QStringLiteral("count"), 0, 0, 9) == 7 ? 7 : ExitSuccess);
    };
    return c;
}

} // namespace

// The longest command name that begins the arguments selects; a path or a lone word selects none.
TEST(CommandLine, TheLongestNameThatBeginsTheArgumentsSelects)
{
    const CommandTable table{command(QStringLiteral("summary")),
                             command(QStringLiteral("summary month")),
                             command(QStringLiteral("--print"))};
    struct Case {
        QStringList arguments;
        const Command *expected;
    } cases[] = {
        {{"summary", "month", "plan.rcd"}, &table[1]},
        {{"summary", "plan.rcd"}, &table[0]},
        {{"--print", "plan.rcd"}, &table[2]},
        {{"/NewFile"}, nullptr},
        {{"plan.rcd", "summary"}, nullptr},
        {{}, nullptr},
    };
    for (const Case &c : cases)
        EXPECT_EQ(findCommand(table, c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

// Exit codes: the command's own, 2 for an unknown option, a missing value, a bad number, a wrong
// count of arguments or a failure the command throws, 0 for --help and --version.
TEST(CommandLine, FailuresExitWithTwo)
{
    const Command c = command(QStringLiteral("count"),
                              {QCommandLineOption(QStringLiteral("count"), {}, QStringLiteral("N"))});
    struct Case {
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {{"plan.rcd"}, ExitSuccess},
        {{"plan.rcd", "--count", "7"}, 7},
        {{"plan.rcd", "--count=7"}, 7},
        {{"plan.rcd", "--count", "10"}, ExitFailure},
        {{"plan.rcd", "--count", "x"}, ExitFailure},
        {{"plan.rcd", "--count"}, ExitFailure},
        {{"plan.rcd", "--colour", "red"}, ExitFailure},
        {{}, ExitFailure},
        {{"bad"}, ExitFailure},
        {{"--help"}, ExitSuccess},
        {{"--version"}, ExitSuccess},
    };
    for (const Case &k : cases)
        EXPECT_EQ(runCommand(QStringLiteral("test"), c, k.arguments), k.exitCode)
            << k.arguments.join(' ').toStdString();
}

// Fields holding the separator, a quote or a line break are quoted; others stay as they are.
TEST(DelimitedText, QuotesOnlyWhatASplitterWouldMisread)
{
    const QChar tab = QLatin1Char('\t');
    EXPECT_EQ(DelimitedLine({"a", "b c", ""}, tab), QStringLiteral("a\tb c\t"));
    EXPECT_EQ(DelimitedField(QStringLiteral("a\tb"), tab), QStringLiteral("\"a\tb\""));
    EXPECT_EQ(DelimitedField(QStringLiteral("say \"hi\""), tab), QStringLiteral("\"say \"\"hi\"\"\""));
    EXPECT_EQ(DelimitedField(QStringLiteral("two\r\nlines"), tab), QStringLiteral("\"two\r\nlines\""));
    EXPECT_EQ(DelimitedField(QStringLiteral("a;b"), tab), QStringLiteral("a;b"));
    EXPECT_EQ(DelimitedField(QStringLiteral("a;b"), QLatin1Char(';')), QStringLiteral("\"a;b\""));
}

TEST(PlannerCommands, VersionPrintsTheTitleAndTheProjectVersion)
{
    const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), {QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("Korvane Timetable " KORVANE_VERSION "\n"));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(PlannerCommands, BadInputGivesOneLineOnStderr)
{
    const auto run = runProgram(QStringLiteral(KORVANE_PLANNER),
                                {QStringLiteral("--version"), QStringLiteral("--frobnicate")});
    EXPECT_EQ(run.exitCode, ExitFailure);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("KorvanePlanner --version: ")))
        << run.err.toStdString();
}

namespace {

// The planner run as on a server: no platform, no display.
ProgramRun runWithoutDisplay(const QStringList &arguments)
{
    RunOptions options;
    options.offscreen = false;
    options.timeoutMs = 30000;
    return runProgram(QStringLiteral(KORVANE_PLANNER), arguments, options);
}

} // namespace

// --help needs no display: the window start's usage, then every command on one line of its own.
TEST(PlannerCommands, HelpListsEveryCommandOnOneLine)
{
    const auto run = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, ExitSuccess) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("usage: KorvanePlanner [FILE | /NewFile]\n")))
        << run.out.toStdString();
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    for (const Command &command : plannerCommands()) {
        const QString start = QStringLiteral("  KorvanePlanner ") + command.name + QLatin1Char(' ');
        const auto found = std::count_if(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith(start) && line.endsWith(command.description);
        });
        EXPECT_EQ(found, 1) << command.name.toStdString();
    }
}

// What neither names a command nor starts the windows fails at once with one line: options of
// no command, a command's first word without the rest; a window start without a display too.
TEST(PlannerCommands, UnknownOptionsAndCommandsExitWithTwo)
{
    const QStringList cases[] = {
        {QStringLiteral("--bogus")},
        {QStringLiteral("-x")},
        {QStringLiteral("plan.rcd"), QStringLiteral("--bogus")},
        {QStringLiteral("summary")},
        {QStringLiteral("summary"), QStringLiteral("year"), QStringLiteral("plan.rcd")},
        {QStringLiteral("/NewFile")},
    };
    for (const QStringList &arguments : cases) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const auto run = runWithoutDisplay(arguments);
        EXPECT_EQ(run.exitCode, ExitFailure);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("KorvanePlanner: "))) << run.err.toStdString();
    }
}
