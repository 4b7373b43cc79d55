#include "control/tavora_chart_ctl.h"
#include "korvane-chart/sample_timetable.h"
#include "model/gantt_items.h"
#include "persist/sqlite_db.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

// Reading and writing timetable files of 1 000, 10 000 and 100 000 items, against the floor of
// reading the same rows with the engine alone and with the sqlite3 shell. Costs are per item.

namespace {

struct Size {
    long items;
    long rows;
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One sample chart and its complete file per size, made once.
struct Sample {
    std::unique_ptr<TavoraChartCtl> control;
    QString file;
};

Sample &sample(const Size &size)
{
    static std::map<long, Sample> samples;
    Sample &entry = samples[size.items];
    if (!entry.control) {
        entry.control = std::make_unique<TavoraChartCtl>();
        entry.control->InitProperties();
        fillSampleTimetable(*entry.control, {size.rows, size.items, 1});
        entry.file = folder().filePath(QStringLiteral("sample-%1.rcd").arg(size.items));
        entry.control->WriteXML(entry.file + QStringLiteral("|1"));
    }
    return entry;
}

Size sizeOf(const benchmark::State &state)
{
    return {static_cast<long>(state.range(0)), static_cast<long>(state.range(1))};
}

void perItem(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A complete new file ("|1"): every object written in one transaction.
void writeComplete(benchmark::State &state)
{
    Sample &s = sample(sizeOf(state));
    const QString file = folder().filePath(QStringLiteral("write.rcd"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        state.ResumeTiming();
        s.control->WriteXML(file + QStringLiteral("|1"));
    }
    perItem(state);
}

// Opening a file: read into a new chart.
void readFile(benchmark::State &state)
{
    const QString file = sample(sizeOf(state)).file;
    for (auto _ : state) {
        state.PauseTiming();
        auto control = std::make_unique<TavoraChartCtl>();
        control->InitProperties();
        state.ResumeTiming();
        benchmark::DoNotOptimize(control->ReadXML(file));
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
    perItem(state);
}

// Reading another file into a chart that holds one: the old content is let go of first.
void readFileAgain(benchmark::State &state)
{
    const QString file = sample(sizeOf(state)).file;
    TavoraChartCtl control;
    control.InitProperties();
    for (auto _ : state)
        benchmark::DoNotOptimize(control.ReadXML(file));
    perItem(state);
}

// The floor: every column of every item row read through the engine, nothing built.
void readRawRows(benchmark::State &state)
{
    const QString file = sample(sizeOf(state)).file;
    for (auto _ : state) {
        SqliteDb db(file, SqliteDb::Mode::ReadOnly);
        SqliteStatement select = db.prepare(QStringLiteral("SELECT * FROM [GanttItems]"));
        qsizetype characters = 0;
        while (select.step())
            for (int c = 0; c < select.columnCount(); ++c)
                characters += select.text(c).size();
        benchmark::DoNotOptimize(characters);
    }
    perItem(state);
}

// What the sqlite3 shell takes for "SELECT * FROM GanttItems", its start included.
void shellSelectAll(benchmark::State &state)
{
    const QString file = sample(sizeOf(state)).file;
    for (auto _ : state) {
        QProcess shell;
        shell.setStandardOutputFile(QProcess::nullDevice());
        shell.start(QStringLiteral("sqlite3"), {file, QStringLiteral("SELECT * FROM GanttItems")});
        shell.waitForFinished(-1);
    }
    perItem(state);
}

// One changed item saved into the file it came from.
void saveOneChangedItem(benchmark::State &state)
{
    Sample &s = sample(sizeOf(state));
    const auto item = s.control->GanttItems()->mp_oAt(s.control->GanttItems()->Count() / 2);
    long n = 0;
    for (auto _ : state) {
        item->setCaption(QStringLiteral("Changed %1").arg(++n));
        s.control->WriteXML(s.file);
    }
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1000, 50})->Args({10000, 200})->Args({100000, 1000})->Unit(benchmark::kMillisecond);
}

BENCHMARK(writeComplete)->Apply(sizes);
BENCHMARK(readFile)->Apply(sizes);
BENCHMARK(readFileAgain)->Apply(sizes);
BENCHMARK(readRawRows)->Apply(sizes);
BENCHMARK(shellSelectAll)->Apply(sizes);
BENCHMARK(saveOneChangedItem)->Apply(sizes);

} // namespace
