/*
 * Dispatches a program's arguments either to a headless command or to its windows. findCommand
 * matches the leading arguments against the table's space-separated names. runCommandLine then
 * prepares the platform (offscreen, or a check for a display), installs a message filter, creates
 * the QApplication and silences dialogs for headless commands. It sets wholeProgram before
 * runCommand parses the rest with QCommandLineParser, answers --help and --version, and runs the
 * command. Every exception runCommand catches becomes one stderr line and exit 2. FinishCommand
 * ends the process with _Exit only after runCommandLine has set wholeProgram; elsewhere it just
 * returns the code.
 */
#include "command_line/command_line.h"

#include "model/chart_error.h"
#include "prompts/dialogs.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

void printLine(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

// A failure is one line, whatever line breaks its description holds.
QString oneLine(const QString &text)
{
    // Built once; any run of CR and LF becomes one space, so "a\r\n\nb" gives "a b", and trimmed
    // drops breaks at either end.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return QString(text).replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

void keepSeriousMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped, so platform notes never add lines to stderr.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printLine(stderr, message);
}

QStringList words(const QString &name)
{
    // SkipEmptyParts keeps doubled spaces in a name from producing empty words that no argument
    // could match.
    return name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Without a display the platform would abort the program with several lines: the one line says
// why. True when the program may go on.
bool displayAvailable(const QString &program, const QString &subject, bool needsDisplay)
{
    // A platform the user chose is left in place, even for a command that opens windows.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return true;
    if (!needsDisplay) {
        // This must happen before the QApplication is constructed, as both callers in this file
        // ensure.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    if (qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return true;
    printLine(stderr, QStringLiteral("%1%2: no display to open a window on").arg(program, subject));
    return false;
}

QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Why arguments that select no command do not start the windows either; empty when they do.
QString refusal(const CommandTable &table, const QStringList &arguments)
{
    // An argument longer than one character that starts with '-' is refused wherever it stands, so
    // "file --help" fails, while a lone "-" passes.
    for (const QString &argument : arguments) {
        if (argument.size() > 1 && argument.startsWith(QLatin1Char('-')))
            return QStringLiteral("unknown option '%1'; see --help").arg(argument);
    }
    // No arguments at all start the windows.
    if (arguments.isEmpty())
        return {};
    for (const Command &command : table) {
        const QStringList selecting = words(command.name);
        // Only multi-word names count. findCommand has already failed, so a first word shared with
        // such a name means the rest is wrong: with "summary month" in the table, "summary week"
        // is refused. A single unknown word falls through to the windows.
        if (selecting.size() > 1 && selecting.first() == arguments.first())
            return QStringLiteral("unknown command '%1'; see --help").arg(arguments.join(QLatin1Char(' ')));
    }
    return {};
}

// Whether the command runs as the whole program, which FinishCommand may end.
bool wholeProgram = false;

} // namespace

int FinishCommand(int code)
{
    // Outside runCommandLine the caller keeps running, so only the code is returned.
    if (!wholeProgram)
        return code;
    // A failed flush of stdout turns even a success code into ExitFailure.
    if (std::fflush(stdout) != 0) {
        printLine(stderr, QStringLiteral("%1: the output could not be written").arg(QCoreApplication::applicationName()));
        code = ExitFailure;
    }
    std::fflush(stderr);
    // _Exit skips destructors and atexit handlers, so this branch never returns.
    std::_Exit(code);
}

std::optional<QString> CommandArguments::option(const QString &name) const
{
    // An absent option gives nullopt, which callers can tell apart from an empty value.
    if (!m_parser.isSet(name))
        return std::nullopt;
    return m_parser.value(name);
}

QString CommandArguments::required(const QString &name) const
{
    const auto value = option(name);
    // An option given with an empty value counts as missing.
    if (!value || value->isEmpty())
        throw CommandFailure(QStringLiteral("--") + name,
                             QStringLiteral("missing; usage: ") + m_usage);
    return *value;
}

void CommandArguments::expectPositional(int count) const
{
    if (positional().size() != count)
        throw CommandFailure({}, QStringLiteral("usage: ") + m_usage);
}

long long CommandArguments::number(const QString &name, long long fallback, long long minimum,
                                   long long maximum) const
{
    const auto text = option(name);
    if (!text)
        return fallback;
    bool ok = false;
    // The bounds are inclusive: with a range of 1 to 100, "0" or "abc" throws, and "100" is
    // returned.
    const long long value = text->toLongLong(&ok);
    if (!ok || value < minimum || value > maximum)
        throw CommandFailure(QStringLiteral("--") + name,
                             QStringLiteral("expects a whole number from %1 to %2, not '%3'")
                                 .arg(minimum)
                                 .arg(maximum)
                                 .arg(*text));
    return value;
}

const Command *findCommand(const CommandTable &table, const QStringList &arguments)
{
    const Command *found = nullptr;
    qsizetype foundWords = 0;
    for (const Command &command : table) {
        const QStringList selecting = words(command.name);
        // Skipping names no longer than the current match keeps the longest match, and the first
        // one on ties. Skipping names longer than the arguments keeps std::equal within them. With
        // both "summary" and "summary month" in the table, the arguments "summary month x" select
        // "summary month".
        if (selecting.size() <= foundWords || selecting.size() > arguments.size())
            continue;
        if (std::equal(selecting.begin(), selecting.end(), arguments.begin())) {
            found = &command;
            foundWords = selecting.size();
        }
    }
    return found;
}

QString usageText(const QString &program, const CommandTable &table)
{
    QString text = QStringLiteral("usage:\n");
    for (const Command &command : table)
        text += QStringLiteral("  %1 %2 %3\n").arg(program, command.name, command.usage);
    return text;
}

int runCommand(const QString &program, const Command &command, const QStringList &arguments)
{
    // Trimmed so that a command with an empty usage leaves no trailing space.
    const QString usage = (command.name + QLatin1Char(' ') + command.usage).trimmed();
    QCommandLineParser parser;
    parser.setApplicationDescription(command.description);
    // A single-dash word such as "-output" is read as the long option "output".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("Shows this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Shows the program's name and version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(command.options);

    // The parser reads its first entry as the program's name.
    if (!parser.parse(QStringList{program + QLatin1Char(' ') + command.name} + arguments)) {
        printLine(stderr, QStringLiteral("%1 %2: %3").arg(program, command.name, parser.errorText()));
        return ExitFailure;
    }
    if (parser.isSet(help)) {
        printLine(stdout, QStringLiteral("usage: %1 %2").arg(program, usage));
        // The parser's own first line is a usage line built from the first entry; it is dropped in
        // favour of the line printed above.
        std::fputs(parser.helpText().section(QLatin1Char('\n'), 1).toUtf8().constData(), stdout);
        return ExitSuccess;
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("%1 %2").arg(QCoreApplication::applicationName(),
                                                      QCoreApplication::applicationVersion()));
        return ExitSuccess;
    }
    QString problem;
    try {
        // CommandArguments holds a reference to parser, which lives only in this frame.
        return command.run(CommandArguments(parser, usage));
    } catch (const CommandFailure &failure) {
        // CommandFailure and bad_alloc derive from std::exception, so they must be caught before
        // it; CommandFailure's what() only says "command failure".
        problem = failure.line();
    } catch (const ChartError &failure) {
        // A chart member that refused what the input asked of it (a date beyond the calendar).
        problem = failure.Description;
    } catch (const std::bad_alloc &) {
        problem = QStringLiteral("out of memory");
    } catch (const std::exception &failure) {
        // A limit of the work itself (a print of more pages than any timetable fills).
        problem = QString::fromUtf8(failure.what());
    }
    // Every failure path ends here with exactly one line and ExitFailure.
    printLine(stderr, QStringLiteral("%1 %2: %3").arg(program, command.name, oneLine(problem)));
    return ExitFailure;
}

Command VersionCommand()
{
    Command version;
    version.name = QStringLiteral("--version");
    version.description = QStringLiteral("Prints the program's title and version.");
    version.run = [](const CommandArguments &arguments) {
        // The version command takes no positional arguments and fails with its usage otherwise.
        arguments.expectPositional(0);
        printLine(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                              + QCoreApplication::applicationVersion());
        return ExitSuccess;
    };
    return version;
}

QString programHelp(const QString &program, const CommandTable &table, const WindowStart &windows)
{
    QString text = QStringLiteral("usage: %1 %2\n  %3\n\nCommands without windows (each answers "
                                  "--help):\n")
                       .arg(program, windows.usage, windows.description);
    for (const Command &command : table) {
        // Trimmed so that an empty usage leaves no trailing space after the name.
        const QString call = QStringList{program, command.name, command.usage}.join(QLatin1Char(' ')).trimmed();
        text += QStringLiteral("  %1  %2\n").arg(call, command.description);
    }
    return text;
}

int runCommandLine(int argc, char **argv, const QString &program, const CommandTable &table,
                   const WindowStart &windows)
{
    const QStringList arguments = argumentsOf(argc, argv);
    // The other overload finds the same command, so windows.run is never its fallback here.
    if (findCommand(table, arguments))
        return runCommandLine(argc, argv, program, table, windows.run);
    // Only a lone --help or -h; with other arguments these go through the refusal check below.
    if (arguments == QStringList{QStringLiteral("--help")} || arguments == QStringList{QStringLiteral("-h")}) {
        std::fputs(programHelp(program, table, windows).toUtf8().constData(), stdout);
        return ExitSuccess;
    }
    if (const QString problem = refusal(table, arguments); !problem.isEmpty()) {
        printLine(stderr, program + QStringLiteral(": ") + problem);
        return ExitFailure;
    }
    // Windows always need a display; an empty subject makes the line start with the program alone.
    if (!displayAvailable(program, {}, true))
        return ExitFailure;
    return windows.run(argc, argv);
}

int runCommandLine(int argc, char **argv, const QString &program, const CommandTable &table, const std::function<int(int, char **)> &otherwise)
{
    const QStringList arguments = argumentsOf(argc, argv);
    const Command *command = findCommand(table, arguments);
    if (!command)
        return otherwise(argc, argv);

    // Drops the command's words, so "summary month --from x" leaves "--from x" for the parser.
    const QStringList rest = arguments.mid(words(command->name).size());
    // Help and version open no window either.
    const bool onlyAsks = rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("--version"));
    if (!displayAvailable(program, QLatin1Char(' ') + command->name, command->needsDisplay && !onlyAsks))
        return ExitFailure;
    // Installed before the application exists, so messages printed while the platform starts are
    // filtered too.
    qInstallMessageHandler(keepSeriousMessages);
    QApplication application(argc, argv);
    // Without a window nobody answers a dialog: a message box takes its default answer. A
    // command that opens windows keeps the platform's dialogs.
    SilentDialogs silent;
    // Declared after silent, so the scope ends before the dialogs it installs are destroyed.
    std::optional<DialogsScope> scope;
    if (!command->needsDisplay)
        scope.emplace(silent);
    // Set only now, so FinishCommand ends the process only while this application object still
    // stands.
    wholeProgram = true;
    return runCommand(program, *command, rest);
}
