#pragma once

#include "command_line/command_line.h"
#include "model/chart_types.h"
#include "summaries/list_text.h"

#include <optional>

struct GridLayout;

// The headless form of the appointment list: `list FILE (-o OUT | --copy) [--from YYYY-MM-DD]
// [--to YYYY-MM-DD] [--sort HEADING [--descending]]`.
[[nodiscard]] CommandTable listCommands();

// What the command does once the timetable is read: the lines whose appointment touches the days
// from `from` to `to` are the selection (no dates: no selection, every line), `sortHeading` acts
// as a click on that heading followed by a sort.
struct ListRequest {
    std::optional<DateTime> from; // the start of the first day
    std::optional<DateTime> to;   // the start of the last day
    QString sortHeading;
    bool descending = false;
};

// The column whose caption (in any case) is `heading`; none when no column has it.
[[nodiscard]] std::optional<int> ColumnHeaded(const GridLayout &layout, const QString &heading);
// The lines of the records that touch the days from `from` to `to` (either end open).
[[nodiscard]] std::vector<int> LinesTouching(const ListRecords &records,
                                             const std::optional<DateTime> &from,
                                             const std::optional<DateTime> &to);
