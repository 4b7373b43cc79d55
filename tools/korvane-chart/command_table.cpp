#include "command_table.h"

#include <algorithm>

namespace chart_tool {

std::vector<Command> commandTable()
{
    std::vector<Command> table;
    for (const auto group : {viewCommands()})
        table.insert(table.end(), group.begin(), group.end());
    return table;
}

const Command *findCommand(const QString &name)
{
    static const std::vector<Command> table = commandTable();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Command &c) {
        return name == QLatin1String(c.name);
    });
    return found == table.end() ? nullptr : &*found;
}

QString helpText()
{
    QString text = QStringLiteral("Usage: korvane-chart COMMAND [ARGUMENTS]\n\nCommands:\n");
    for (const Command &c : commandTable())
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(c.name), QLatin1String(c.usage), QLatin1String(c.summary));
    return text;
}

} // namespace chart_tool
