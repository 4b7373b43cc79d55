#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "korvane-chart/sample_timetable.h"
#include "model/gantt_items.h"
#include "persist/pg_connection.h"
#include "persist/pg_storage.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "persist/timetable_schema.h"
#include "persist/timetable_writer.h"
#include "support/process_cost.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

// Timetables of 1 000, 10 000 and 100 000 items on a database server: a throwaway server of its
// own (scripts/pg-test-server), loading against psql copying the same rows out, and the save of
// one changed item against the same save into a file. Costs are per item.

namespace {

// The server, started on first use and stopped when the program ends.
class BenchServer
{
public:
    BenchServer()
    {
        QProcess start;
        start.start(QStringLiteral(KORVANE_PG_TEST_SERVER), {QStringLiteral("start"), m_state.path()});
        start.waitForFinished(-1);
        QFile env(m_state.filePath(QStringLiteral("env")));
        if (start.exitCode() != 0 || !env.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &line : env.readAll().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0)
                m_values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
    }
    ~BenchServer()
    {
        QProcess stop;
        stop.start(QStringLiteral(KORVANE_PG_TEST_SERVER), {QStringLiteral("stop"), m_state.path()});
        stop.waitForFinished(-1);
    }

    [[nodiscard]] bool running() const { return m_values.contains(QStringLiteral("KORVANE_PG_HOST")); }
    [[nodiscard]] QString value(const char *key) const { return m_values.value(QString::fromLatin1(key)); }
    [[nodiscard]] QString address(const QString &timetable) const
    {
        return QStringLiteral("postgresql://%1@%2:%3/postgres?timetable=%4")
            .arg(value("KORVANE_PG_USER"), QString::fromLatin1(QUrl::toPercentEncoding(value("KORVANE_PG_HOST"))),
                 value("KORVANE_PG_PORT"), timetable);
    }
    [[nodiscard]] QStringList psql(const QString &sql) const
    {
        return {value("KORVANE_PG_BIN") + QStringLiteral("/psql"), QStringLiteral("-X"), QStringLiteral("-q"),
                QStringLiteral("-h"), value("KORVANE_PG_HOST"), QStringLiteral("-p"), value("KORVANE_PG_PORT"),
                QStringLiteral("-U"), value("KORVANE_PG_USER"), QStringLiteral("-d"), QStringLiteral("postgres"),
                QStringLiteral("-c"), sql};
    }

private:
    QTemporaryDir m_state;
    QHash<QString, QString> m_values;
};

BenchServer &server()
{
    static BenchServer running;
    return running;
}

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One sample chart per size, on the server as "sample_N" and in a file, made once.
struct Sample {
    std::unique_ptr<TavoraChartCtl> control;
    QString timetable;
    QString file;
};

Sample *sample(benchmark::State &state)
{
    if (!server().running()) {
        state.SkipWithError("the database server did not start (scripts/setup installs it)");
        return nullptr;
    }
    static std::map<long, Sample> samples;
    const long items = static_cast<long>(state.range(0));
    Sample &entry = samples[items];
    if (!entry.control) {
        entry.control = std::make_unique<TavoraChartCtl>();
        entry.control->InitProperties();
        fillSampleTimetable(*entry.control, {static_cast<long>(state.range(1)), items, 1});
        entry.timetable = QStringLiteral("sample_%1").arg(items);
        writeNewServerTimetable(entry.control->mp_oModel(), clsControlTimetable(*entry.control),
                                server().address(entry.timetable));
        // As the server's autovacuum does soon after a timetable is written: from then on a read is
        // sized by the statistics instead of counting the items.
        const QStringList analyze = server().psql(QStringLiteral("ANALYZE %1.\"GanttItems\"").arg(entry.timetable));
        QProcess::execute(analyze.first(), analyze.mid(1));
        entry.file = folder().filePath(QStringLiteral("sample-%1.rcd").arg(items));
        entry.control->WriteXML(entry.file + QStringLiteral("|1"));
    }
    return &entry;
}

void perItem(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A new timetable on the server: every object sent in one transaction.
void writeNewTimetable(benchmark::State &state)
{
    Sample *s = sample(state);
    if (!s)
        return;
    long n = 0;
    for (auto _ : state)
        writeNewServerTimetable(s->control->mp_oModel(), clsControlTimetable(*s->control),
                                server().address(QStringLiteral("written_%1_%2").arg(state.range(0)).arg(++n)));
    perItem(state);
}

// Opening a timetable: read from the server into a new chart.
void readTimetable(benchmark::State &state)
{
    Sample *s = sample(state);
    if (!s)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        auto control = std::make_unique<TavoraChartCtl>();
        control->InitProperties();
        state.ResumeTiming();
        clsControlTimetable target(*control);
        readServerTimetable(control->mp_oModel(), target, server().address(s->timetable));
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
    perItem(state);
}

// The item rows alone as a read takes them from the server, every value looked at, no item
// built: the server path's own share of opening a timetable.
void readItemRows(benchmark::State &state)
{
    Sample *s = sample(state);
    if (!s)
        return;
    const ServerAddress address = ServerAddress::parse(server().address(s->timetable));
    PgConnection connection(address);
    PgTimetableStorage storage(connection, address.timetable);
    const auto &items = TimetableSchema::statements(TimetableSchema::ObjectTable::GanttItems);
    for (auto _ : state) {
        const auto rows = storage.select(items);
        std::vector<int> columns;
        for (const QString &name : items.columns)
            columns.push_back(rows->column(name));
        qsizetype bytes = 0;
        while (rows->next())
            for (const int column : columns)
                bytes += rows->utf8(column).size();
        benchmark::DoNotOptimize(bytes);
    }
    perItem(state);
}

// One whole process by the clock, with the processor time the kernel counted for it alone.
struct TimedRun {
    double ms = -1;
    double cpuMs = 0;
};

TimedRun runTimed(const QStringList &command)
{
    QElapsedTimer timer;
    timer.start();
    const ProcessCost cost = runMeasured(command);
    return cost.succeeded ? TimedRun{double(timer.nsecsElapsed()) / 1e6, cost.cpuSeconds * 1000} : TimedRun{};
}

// Whole processes, as a user meets them, by the clock (the server works for both): the tool's
// info command, which reads the whole timetable into a chart, against psql copying every item
// row out, in turn, so that the machine's load falls on both alike. Reports medians and the
// tool's time as a multiple of psql's; tool_cpu_ms is the tool's own processor time, which
// the load of the machine moves less than the clock.
void wholeProcessAgainstPsql(benchmark::State &state)
{
    Sample *s = sample(state);
    if (!s)
        return;
    const QString copy = QStringLiteral("COPY (SELECT * FROM %1.\"GanttItems\") TO STDOUT").arg(s->timetable);
    std::vector<double> tool, psql, toolCpu;
    for (auto _ : state) {
        const TimedRun chart = runTimed({QStringLiteral(KORVANE_CHART_TOOL), QStringLiteral("info"), server().address(s->timetable)});
        const TimedRun copied = runTimed(server().psql(copy));
        if (chart.ms < 0 || copied.ms < 0) {
            state.SkipWithError("a measured process failed");
            return;
        }
        tool.push_back(chart.ms);
        toolCpu.push_back(chart.cpuMs);
        psql.push_back(copied.ms);
    }
    state.counters["tool_ms"] = median(tool);
    state.counters["tool_cpu_ms"] = median(toolCpu);
    state.counters["psql_ms"] = median(psql);
    state.counters["tool_vs_psql"] = median(psql) > 0 ? median(tool) / median(psql) : 0;
}

// One changed item saved, on the server (one connection kept open, as a planner keeps it) and
// into the file.
void saveOneChangedItem(benchmark::State &state)
{
    Sample *s = sample(state);
    if (!s)
        return;
    const ServerAddress address = ServerAddress::parse(server().address(s->timetable));
    PgConnection connection(address);
    PgTimetableStorage storage(connection, address.timetable);
    const bool onServer = state.range(2) != 0;
    const auto item = s->control->GanttItems()->mp_oAt(s->control->GanttItems()->Count() / 2);
    long n = 0;
    for (auto _ : state) {
        item->setCaption(QStringLiteral("Changed %1").arg(++n));
        if (onServer)
            writeTimetable(s->control->mp_oModel(), clsControlTimetable(*s->control), storage, false);
        else
            s->control->WriteXML(s->file);
    }
    state.SetLabel(onServer ? "server" : "file");
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1000, 50})->Args({10000, 200})->Args({100000, 1000})->Unit(benchmark::kMillisecond);
}

BENCHMARK(writeNewTimetable)->Apply(sizes);
BENCHMARK(readTimetable)->Apply(sizes);
BENCHMARK(readItemRows)->Apply(sizes);
BENCHMARK(wholeProcessAgainstPsql)->Args({100000, 1000})->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(saveOneChangedItem)
    ->Args({100000, 1000, 1})
    ->Args({100000, 1000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace
