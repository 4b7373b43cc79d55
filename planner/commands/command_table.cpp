/*
 * Collects every command group's commands into one table, built on the first call and shared after
 * that; PrintFields is the common output line of those commands.
 */
#include "commands/command_table.h"

#include "common/delimited_text.h"
#include "document/print_commands.h"
#include "editing/series_commands.h"
#include "summaries/day_commands.h"
#include "summaries/ical_commands.h"
#include "summaries/list_commands.h"
#include "summaries/monthly_commands.h"

#include <cstdio>

namespace {

CommandTable versionCommands()
{
    return {VersionCommand()};
}

} // namespace

const CommandTable &plannerCommands()
{
    // A new command group adds its function here.
    static const CommandTable table = [] {
        CommandTable all;
        // One group per line: each window's commands beside its code.
        const auto groups = {
            versionCommands,
            printCommands,
            seriesCommands,
            monthlyCommands,
            daySummaryCommands,
            listCommands,
            icalCommands,
        };
        // Groups are appended in list order, so the table keeps each group's commands together and
        // in the order listed here.
        for (auto group : groups) {
            CommandTable commands = group();
            all.insert(all.end(), commands.begin(), commands.end());
        }
        return all;
    }();
    return table;
}

void PrintFields(const QStringList &fields)
{
    // The line is written as raw UTF-8 bytes with fwrite, without a flush.
    const QByteArray line = DelimitedLine(fields, QLatin1Char('\t')).toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
}
