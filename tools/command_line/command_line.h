#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <vector>

// Headless commands of the project's programs: a table of commands, each with the words that
// select it after the program's name ("summary month", "render", "--print") and the options
// QCommandLineParser reads after those words. Every command answers --help and --version, takes
// "--option value" as well as "--option=value", and fails with one line on stderr and exit 2.

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 2;

// The one line a failing command prints: what it concerns (a file, an argument) and the problem.
class CommandFailure : public std::exception
{
public:
    CommandFailure(QString subject, QString problem)
        : m_subject(std::move(subject)), m_problem(std::move(problem))
    {
    }

    [[nodiscard]] const char *what() const noexcept override { return "command failure"; }
    [[nodiscard]] QString line() const
    {
        return m_subject.isEmpty() ? m_problem : m_subject + QStringLiteral(": ") + m_problem;
    }
    // What went wrong, without the subject: for callers that name the subject themselves.
    [[nodiscard]] const QString &problem() const { return m_problem; }

private:
    QString m_subject;
    QString m_problem;
};

// The parsed arguments of one command, with the checks every command needs.
class CommandArguments
{
public:
    CommandArguments(const QCommandLineParser &parser, QString usage)
        : m_parser(parser), m_usage(std::move(usage))
    {
    }

    [[nodiscard]] const QCommandLineParser &parser() const { return m_parser; }
    [[nodiscard]] QStringList positional() const { return m_parser.positionalArguments(); }
    [[nodiscard]] bool isSet(const QString &name) const { return m_parser.isSet(name); }
    [[nodiscard]] std::optional<QString> option(const QString &name) const;
    // The option's value, or a failure naming the usage when it is missing.
    [[nodiscard]] QString required(const QString &name) const;
    // Exactly `count` positional arguments, or a failure naming the usage.
    void expectPositional(int count) const;
    // The option's value as a whole number from `minimum` to `maximum`; `fallback` when absent.
    [[nodiscard]] long long number(const QString &name, long long fallback, long long minimum,
                                   long long maximum) const;

private:
    const QCommandLineParser &m_parser;
    QString m_usage;
};

struct Command {
    // The words after the program's name that select the command.
    QString name;
    // The arguments after those words, as the usage line shows them ("FILE -o OUT.pdf").
    QString usage;
    QString description;
    QList<QCommandLineOption> options;
    // Whether the command opens windows; the others run on the offscreen platform.
    bool needsDisplay = false;
    // Returns the exit code; failures are thrown as CommandFailure.
    std::function<int(const CommandArguments &)> run;
};

using CommandTable = std::vector<Command>;

// The command whose words begin `arguments` (the longest such name), or null.
[[nodiscard]] const Command *findCommand(const CommandTable &table, const QStringList &arguments);

// How a command returns `code` once its output is written, while its objects still stand. In a
// program started through runCommandLine the process then ends at once: its output is flushed
// and the system takes the memory back in one piece, instead of a timetable's objects being
// destroyed one by one. Elsewhere (a command run by runCommand in a caller) it only returns the
// code. Output that cannot be flushed turns success into failure.
[[nodiscard]] int FinishCommand(int code);

// "--version" as a command of its own: the application's name and version, exit 0.
[[nodiscard]] Command VersionCommand();

// Every command's usage line.
[[nodiscard]] QString usageText(const QString &program, const CommandTable &table);

// Parses the arguments after the command's words and runs the command. --help prints the
// command's help, --version the application's name and version, both with exit 0.
int runCommand(const QString &program, const Command &command, const QStringList &arguments);

// What a program's arguments start when they select no command: its windows.
struct WindowStart {
    // The arguments the windows take, as the help shows them ("[FILE | /NewFile]").
    QString usage;
    QString description;
    // Owns the whole start, application object included.
    std::function<int(int, char **)> run;
};

// The program's help: how its windows start, then every command on one line with its usage
// and description.
[[nodiscard]] QString programHelp(const QString &program, const CommandTable &table,
                                  const WindowStart &windows);

// A program's main() when arguments that select no command start its windows. "--help" (or
// "-h") prints the program's help on stdout with exit 0, without a display. An option that no
// command takes (an argument beginning with "-") or a command's first word that begins no
// command fails with one line on stderr and exit 2; so does a start without a display. Anything
// else (a path, the windows' own switches) goes to `windows.run`.
int runCommandLine(int argc, char **argv, const QString &program, const CommandTable &table,
                   const WindowStart &windows);

// A program's main(): runs the command its arguments select, or `otherwise` (which then owns the
// whole start, application object included) when they select none. Before the application
// exists it chooses the offscreen platform for commands without windows (a window command
// without a display fails with its line) and keeps the platform's own notes off stderr, whose one
// line is a failure's; without windows dialogs answer silently. The application's name and
// version (set before the call) answer --version.
int runCommandLine(int argc, char **argv, const QString &program, const CommandTable &table,
                   const std::function<int(int, char **)> &otherwise);
