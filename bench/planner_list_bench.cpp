/*
 * Benchmarks sorting and exporting a generated appointment table of a given number of lines.
 * makeTable builds the records, listLayout describes the columns, and recordsOf and allLines turn
 * the table into the record list and shown-line list the exporters take. Each export pass builds
 * the shown texts and then the CSV or HTML document.
 */
#include "config/grid_layout.h"
#include "model/chart_types.h"
#include "store/item_table.h"
#include "summaries/list_sort.h"
#include "summaries/list_text.h"

#include <benchmark/benchmark.h>

#include <random>

// Sorting and exporting the appointment list: per appointment costs at 1 000 to 100 000 lines.

namespace {

constexpr DateTime FirstDay = 45000;

clsItemTable makeTable(long count)
{
    // The fixed seed gives every run the same data, and a smaller table is the first lines of a
    // larger one.
    std::mt19937 random(7);
    // Only 200 resources, so large tables have many equal sort keys.
    std::uniform_int_distribution<int> resource(1, 200);
    std::uniform_int_distribution<int> day(0, 365);
    std::uniform_int_distribution<int> quarter(0, 95);
    clsItemTable table;
    for (long i = 0; i < count; ++i) {
        clsItemTable::Record record;
        const DateTime start = FirstDay + day(random);
        record[clsItemTable::ColKey] = QStringLiteral("{KEY-%1}").arg(i);
        record[clsItemTable::ColResource] = QStringLiteral("Bay %1").arg(resource(random));
        // Captions and texts carry characters that are special in HTML and CSV, so the exports
        // meet them in every line.
        record[clsItemTable::ColCaption] = QStringLiteral("Service <%1> & check").arg(i % 977);
        record[clsItemTable::ColStartDate] = start;
        // A quarter-hour step as a fraction of a day: 40 / 96 is 10:00.
        record[clsItemTable::ColStartTime] = quarter(random) / 96.0;
        record[clsItemTable::ColEndDate] = start + day(random) % 3;
        record[clsItemTable::ColEndTime] = quarter(random) / 96.0;
        record[clsItemTable::ColText] = QStringLiteral("Customer; \"note\" %1").arg(i);
        table.AppendRow(record);
    }
    return table;
}

// The list's standard columns: resource, caption, the four date and time columns and the text.
GridLayout listLayout()
{
    GridLayout layout;
    const char *formats[] = {"", "", "", "Short Date", "Short Time", "Short Date", "Short Time",
                             "", "", "", "", ""};
    // Both arrays have 12 entries, indexed by column, so ColumnCount may not exceed 12. Positions
    // below 7 are shown: columns 1 to 6 and column 8, which comes last at position 6.
    const int positions[] = {7, 0, 1, 2, 3, 4, 5, 8, 6, 9, 10, 11};
    for (int c = 0; c < clsItemTable::ColumnCount; ++c) {
        GridColumnLayout column;
        column.caption = clsItemTable::ColumnCaption(c);
        column.format = QString::fromLatin1(formats[c]);
        column.position = positions[c];
        column.visible = positions[c] < 7;
        layout.columns.push_back(column);
    }
    return layout;
}

ListRecords recordsOf(const clsItemTable &table)
{
    ListRecords records;
    for (long row = 0; row < table.RowCount(); ++row)
        records.push_back(table.Row(row));
    return records;
}

std::vector<int> allLines(std::size_t count)
{
    std::vector<int> lines(count);
    for (std::size_t i = 0; i < count; ++i)
        lines[i] = static_cast<int>(i);
    return lines;
}

void BM_SortByResource(benchmark::State &state)
{
    const clsItemTable original = makeTable(state.range(0));
    bool ascending = true;
    for (auto _ : state) {
        // The copy is untimed, and each sort starts from the unsorted original rather than the
        // last result.
        state.PauseTiming();
        clsItemTable table = original;
        state.ResumeTiming();
        SortItemTable(table, clsItemTable::ColResource, ascending);
        benchmark::DoNotOptimize(table);
        // Sorting fresh copies in alternating direction times both ascending and descending sorts.
        ascending = !ascending;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExportCsv(benchmark::State &state)
{
    const ListRecords records = recordsOf(makeTable(state.range(0)));
    const GridLayout layout = listLayout();
    const std::vector<int> lines = allLines(records.size());
    for (auto _ : state) {
        // ShownTexts runs inside the timed loop, so the cost covers building each line's texts as
        // well as writing the document.
        const QByteArray csv =
            ExportDocument(ExportFormat::Csv, QString(), ShownTexts(layout, records, lines));
        benchmark::DoNotOptimize(csv.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExportHtml(benchmark::State &state)
{
    const ListRecords records = recordsOf(makeTable(state.range(0)));
    const GridLayout layout = listLayout();
    const std::vector<int> lines = allLines(records.size());
    for (auto _ : state) {
        const QByteArray html = ExportDocument(ExportFormat::Html, QStringLiteral("All Appointments"),
                                               ShownTexts(layout, records, lines));
        benchmark::DoNotOptimize(html.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_SortByResource)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtml)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
