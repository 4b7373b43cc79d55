#include "korvane-chart/command_table.h"

const std::vector<ToolCommand> &commandTable()
{
    // A new command group adds its function here.
    static const std::vector<ToolCommand> table = [] {
        std::vector<ToolCommand> all;
        for (auto group : {fileCommands, viewCommands}) {
            std::vector<ToolCommand> commands = group();
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }();
    return table;
}

const ToolCommand *findCommand(const QString &name)
{
    for (const ToolCommand &command : commandTable())
        if (command.name == name)
            return &command;
    return nullptr;
}

QString usageText()
{
    QString text = QStringLiteral("usage:\n");
    for (const ToolCommand &command : commandTable())
        text += QStringLiteral("  korvane-chart %1 %2\n").arg(command.name, command.usage);
    return text;
}
