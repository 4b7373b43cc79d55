#include "control/tavora_chart_ctl.h"
#include "korvane-chart/sample_timetable.h"
#include "model/gantt_items.h"
#include "persist/sqlite_db.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Whole processes, as a user meets them: the tool's info command, which reads the whole file
// into a chart, against the sqlite3 shell selecting every item row, in turn. Each runs under
// GNU time, whose own small process starts it, so that the figures are the child's alone:
// processor time (user and system) and peak resident memory. Reports the tool's processor time
// as a multiple of the shell's and the tool's largest peak.
struct ProcessCost {
    double seconds = 0;
    double peakMiB = 0;
};

constexpr const char *GnuTime = "/usr/bin/time";

ProcessCost runMeasured(const QStringList &command)
{
    QProcess child;
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(QString::fromLatin1(GnuTime), QStringList{QStringLiteral("-f"), QStringLiteral("%U %S %M")} + command);
    child.waitForFinished(-1);
    // The figures are the last line GNU time writes to the error stream.
    const QList<QByteArray> lines = child.readAllStandardError().trimmed().split('\n');
    const QList<QByteArray> figures = lines.isEmpty() ? QList<QByteArray>() : lines.last().split(' ');
    if (child.exitCode() != 0 || figures.size() != 3)
        return {};
    return {figures[0].toDouble() + figures[1].toDouble(), figures[2].toDouble() / 1024};
}

void wholeProcessAgainstShell(benchmark::State &state)
{
    if (!QFile::exists(QString::fromLatin1(GnuTime))) {
        state.SkipWithError("needs GNU time at /usr/bin/time");
        return;
    }
    const QString file = sample(sizeOf(state)).file;
    double tool = 0, shell = 0, peak = 0;
    for (auto _ : state) {
        const ProcessCost chart = runMeasured({QStringLiteral(KORVANE_CHART_TOOL), QStringLiteral("info"), file});
        const ProcessCost select = runMeasured({QStringLiteral("sqlite3"), file, QStringLiteral("SELECT * FROM GanttItems")});
        if (chart.peakMiB == 0 || select.peakMiB == 0) {
            state.SkipWithError("a measured process failed");
            return;
        }
        tool += chart.seconds;
        shell += select.seconds;
        peak = std::max(peak, chart.peakMiB);
    }
    state.counters["cpu_vs_shell"] = shell > 0 ? tool / shell : 0;
    state.counters["peak_MiB"] = peak;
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
BENCHMARK(wholeProcessAgainstShell)->Args({100000, 1000})->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
