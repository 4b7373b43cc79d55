#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <vector>

// The commands of korvane-chart. Each command group contributes its entries from its own source
// file (file_commands.cpp: info, convert, sample; view_commands.cpp: show, render);
// commandTable() joins the groups.
struct ToolCommand {
    QString name;
    // The arguments after the command name, as the usage line shows them.
    QString usage;
    // Whether the command opens windows; the others run without a display.
    bool needsDisplay = false;
    // Runs with the arguments after the command name; returns the exit code. Failures are
    // thrown as ToolFailure.
    std::function<int(const QStringList &arguments)> run;
};

[[nodiscard]] const std::vector<ToolCommand> &commandTable();
[[nodiscard]] const ToolCommand *findCommand(const QString &name);
// Every command's usage line.
[[nodiscard]] QString usageText();

// The one line a failing command prints: the file it concerns (or the argument that is wrong)
// and the problem. The program then exits with ExitFailure.
class ToolFailure : public std::exception
{
public:
    ToolFailure(QString subject, QString problem)
        : m_subject(std::move(subject)), m_problem(std::move(problem))
    {
    }

    [[nodiscard]] const char *what() const noexcept override { return "korvane-chart failure"; }
    [[nodiscard]] QString line() const { return m_subject + QStringLiteral(": ") + m_problem; }

private:
    QString m_subject;
    QString m_problem;
};

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 2;

// The command groups.
[[nodiscard]] std::vector<ToolCommand> fileCommands();
[[nodiscard]] std::vector<ToolCommand> viewCommands();
