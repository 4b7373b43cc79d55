#pragma once

#include <QStringList>

#include <span>
#include <vector>

// The commands of korvane-chart. Each group of commands (viewing, files) lives in a file of its
// own and hands its entries to the table; main() only looks a name up and runs it.
namespace chart_tool {

// Exit codes shared by every command.
constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct Command {
    const char *name;
    const char *usage;   // the arguments, for the help text
    const char *summary; // one line
    // Whether the command shows windows; the others run without a display.
    bool needsDisplay;
    int (*run)(const QStringList &arguments);
};

// Every command, in the order the help text lists them.
[[nodiscard]] std::vector<Command> commandTable();
[[nodiscard]] const Command *findCommand(const QString &name);
[[nodiscard]] QString helpText();

// The groups.
[[nodiscard]] std::span<const Command> viewCommands();

} // namespace chart_tool
