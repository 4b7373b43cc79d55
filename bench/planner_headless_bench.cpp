#include "support/process_cost.h"
#include "support/workshop_timetable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

// The headless commands as whole processes on workshop timetables of 1 000, 10 000 and 100 000
// appointments over 50, 200 and 1 000 resources across a year, each against its floor: the
// sqlite3 shell reading the same rows (every item, the list's columns as CSV or HTML, one day),
// and for painting a frame and opening the planner's window the tool's own load of the file.
// Counters: the medians of processor time, their ratio and the peak memory of each.

namespace {

// The programs measured: these builds', or others named in the environment (to measure an older
// build against the same files).
QString program(const char *variable, const char *built)
{
    const QString named = qEnvironmentVariable(variable);
    return named.isEmpty() ? QString::fromLocal8Bit(built) : named;
}

const QString ChartTool = program("KORVANE_BENCH_CHART_TOOL", KORVANE_CHART_TOOL);
const QString Planner = program("KORVANE_BENCH_PLANNER", KORVANE_PLANNER);
const QString IdlePlanner = program("KORVANE_BENCH_IDLE_PLANNER", KORVANE_IDLE_PLANNER);
const QString Shell = QStringLiteral("sqlite3");
// A Monday in June, a day of the year like any other.
const QString Day = QStringLiteral("2026-06-15");
const QString DayFirst = QStringLiteral("20260615000000");
const QString DayAfter = QStringLiteral("20260616000000");
// The columns the list shows, as stored.
const QString ListColumns = QStringLiteral("Key, RowKey, Caption, StartDate, EndDate, Tag, Text");

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString output(const QString &name)
{
    return folder().filePath(name);
}

// The timetable of a size, written once per run.
QString timetable(const benchmark::State &state)
{
    static std::map<long, QString> files;
    const long appointments = long(state.range(0));
    QString &file = files[appointments];
    if (file.isEmpty()) {
        file = folder().filePath(QStringLiteral("workshop-%1.rcd").arg(appointments));
        const long resources = long(state.range(1));
        // A file that could not be written fails the measured runs, which ends the benchmark.
        if (!runInCopy([&] { WorkshopTimetable::write(file, resources, appointments); }))
            file = QStringLiteral("/nonexistent/workshop.rcd");
    }
    return file;
}

void info(benchmark::State &state)
{
    const QString file = timetable(state);
    measureAgainstFloor(state, {{ChartTool, QStringLiteral("info"), file}},
                        {{Shell, file, QStringLiteral("SELECT * FROM GanttItems")}});
}

void listCsv(benchmark::State &state)
{
    const QString file = timetable(state);
    measureAgainstFloor(state, {{Planner, QStringLiteral("list"), file, QStringLiteral("-o"), output(QStringLiteral("list.csv"))}},
                        {{Shell, QStringLiteral("-csv"), file, QStringLiteral("SELECT %1 FROM GanttItems").arg(ListColumns)},
                         output(QStringLiteral("shell.csv"))});
}

void listHtml(benchmark::State &state)
{
    const QString file = timetable(state);
    measureAgainstFloor(state, {{Planner, QStringLiteral("list"), file, QStringLiteral("-o"), output(QStringLiteral("list.html"))}},
                        {{Shell, QStringLiteral("-html"), file, QStringLiteral("SELECT %1 FROM GanttItems").arg(ListColumns)},
                         output(QStringLiteral("shell.html"))});
}

void summaryDay(benchmark::State &state)
{
    const QString file = timetable(state);
    const QString oneDay = QStringLiteral("SELECT * FROM GanttItems WHERE StartDate < '%1' AND EndDate >= '%2'")
                               .arg(DayAfter, DayFirst);
    measureAgainstFloor(state, {{Planner, QStringLiteral("summary"), QStringLiteral("day"), file, QStringLiteral("--date"), Day}},
                        {{Shell, file, oneDay}});
}

// Painting one frame against loading the file: what the screen shows should cost little beside
// the load.
void renderFrame(benchmark::State &state)
{
    const QString file = timetable(state);
    measureAgainstFloor(state,
                        {{ChartTool, QStringLiteral("render"), file, QStringLiteral("-o"), output(QStringLiteral("frame.png")),
                          QStringLiteral("--size"), QStringLiteral("1920x1080")}},
                        {{ChartTool, QStringLiteral("info"), file}});
}

// The planner's window opened on the file, to its first painted, idle state, against loading the
// file alone. The windows run on the offscreen platform in a home of their own, so that no
// settings or recent files of the user take part.
void openToIdle(benchmark::State &state)
{
    const QString file = timetable(state);
    const QString home = folder().filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    measureAgainstFloor(state, {{IdlePlanner, file}}, {{ChartTool, QStringLiteral("info"), file}});
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1000, 50})->Args({10000, 200})->Args({100000, 1000})->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(info)->Apply(sizes);
BENCHMARK(listCsv)->Apply(sizes);
BENCHMARK(listHtml)->Apply(sizes);
BENCHMARK(summaryDay)->Apply(sizes);
BENCHMARK(renderFrame)->Apply(sizes);
BENCHMARK(openToIdle)->Apply(sizes);

} // namespace
