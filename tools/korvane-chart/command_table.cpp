#include "korvane-chart/command_table.h"

const CommandTable &commandTable()
{
    // A new command group adds its function here.
    static const CommandTable table = [] {
        CommandTable all{VersionCommand()};
        for (auto group : {fileCommands, viewCommands}) {
            CommandTable commands = group();
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }();
    return table;
}
