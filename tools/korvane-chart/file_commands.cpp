/*
 * Defines the info, convert and sample commands and their entries in the command table. Each
 * handler checks its number of positional arguments first, then loads or builds a chart in a fresh
 * TavoraChartCtl, and either prints JSON to stdout or saves a new timetable. fileCommands pairs
 * each name with its usage, description, options and handler. The option names are shared
 * constants, so the declared options and the handlers' lookups spell them the same way.
 */
#include "korvane-chart/command_table.h"

#include "control/tavora_chart_ctl.h"
#include "korvane-chart/chart_look.h"
#include "korvane-chart/sample_timetable.h"
#include "korvane-chart/timetable_io.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/stored_values.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <limits>

// info, convert and sample: the commands that read and write timetable files.

namespace {

const QString InfoUsage = QStringLiteral("FILE|ADDRESS [--properties]");
const QString ConvertUsage = QStringLiteral("IN -o OUT");
const QString SampleUsage = QStringLiteral("-o OUT.rcd [--rows N] [--items M] [--seed S]");
// Each of these strings is both a long option name declared in fileCommands and the key a handler
// looks it up by.
const QString Output = QStringLiteral("output");
const QString Rows = QStringLiteral("rows");
const QString Items = QStringLiteral("items");
const QString Seed = QStringLiteral("seed");
const QString Properties = QStringLiteral("properties");
// Bounds of a generated timetable, far above what a workshop plans.
constexpr long long MaximumRows = 100000;
constexpr long long MaximumItems = 10000000;

QJsonObject summary(const TavoraChartCtl &control)
{
    const auto &items = control.GanttItems()->mp_oEngine();
    QJsonObject info{
        {QStringLiteral("rows"), qint64(control.Rows()->mp_oEngine().m_lCount())},
        {QStringLiteral("rowHeadings"), qint64(control.RowHeadings()->mp_oEngine().m_lCount())},
        {QStringLiteral("ganttItems"), qint64(items.m_lCount())},
        {QStringLiteral("styles"), qint64(control.Styles()->mp_oEngine().m_lCount())},
        {QStringLiteral("layers"), qint64(control.Layers()->mp_oEngine().m_lCount())},
        {QStringLiteral("timeBlocks"), qint64(control.TimeBlocks()->mp_oEngine().m_lCount())},
        {QStringLiteral("tasks"), qint64(control.Tasks()->Count())},
    };
    // Both extremes start out of reach, so the first item sets them. With no items they stay as
    // they are, and `any` keeps them from being printed.
    DateTime first = std::numeric_limits<DateTime>::max();
    DateTime last = std::numeric_limits<DateTime>::lowest();
    // Items are counted from 1 to m_lCount(), inclusive.
    for (long p = 1; p <= items.m_lCount(); ++p) {
        const auto item = control.GanttItems()->mp_oAt(p);
        first = std::min(first, item->StartDate());
        last = std::max(last, item->EndDate());
    }
    const bool any = items.m_lCount() > 0;
    // An empty timetable gives empty strings for both dates rather than leaving the keys out, so
    // the summary always has the same keys.
    info.insert(QStringLiteral("firstStart"), any ? StoredValue::readableText(first) : QString());
    info.insert(QStringLiteral("lastEnd"), any ? StoredValue::readableText(last) : QString());
    return info;
}

int info(const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    TavoraChartCtl control;
    loadTimetable(control, arguments.positional().first());
    // The look is printed indented, one value a line, so that two timetables compare with diff.
    const QByteArray text = arguments.isSet(Properties)
                                ? QJsonDocument(chartLook(control)).toJson(QJsonDocument::Indented)
                                : QJsonDocument(summary(control)).toJson(QJsonDocument::Compact).append('\n');
    std::fputs(text.constData(), stdout);
    return FinishCommand(ExitSuccess);
}

int convert(const CommandArguments &arguments)
{
    arguments.expectPositional(1);
    const QString input = arguments.positional().first();
    const QString output = arguments.required(Output);
    TavoraChartCtl control;
    loadTimetable(control, input);
    saveNewTimetable(control, output, input);
    return ExitSuccess;
}

int sample(const CommandArguments &arguments)
{
    arguments.expectPositional(0);
    const QString output = arguments.required(Output);
    SampleSize size;
    // When an option is absent, the SampleSize defaults apply. Otherwise the value must lie in the
    // range, so --rows 0 is refused because the lower bound is 1.
    size.rows = static_cast<long>(arguments.number(Rows, size.rows, 1, MaximumRows));
    size.items = static_cast<long>(arguments.number(Items, size.items, 0, MaximumItems));
    // The bound is the whole quint32 range, so the cast after the check cannot truncate.
    size.seed = static_cast<quint32>(arguments.number(Seed, size.seed, 0, std::numeric_limits<quint32>::max()));
    TavoraChartCtl control;
    // Properties are initialised before the generator fills the chart, as sample::build also does,
    // so generated content starts from the control's initial settings.
    control.InitProperties();
    fillSampleTimetable(control, size);
    saveNewTimetable(control, output);
    return ExitSuccess;
}

QCommandLineOption outputOption(const QString &what)
{
    // Both -o and --output name the same option, which takes the value OUT.
    return {{QStringLiteral("o"), Output}, what, QStringLiteral("OUT")};
}

} // namespace

CommandTable fileCommands()
{
    // N is the value name shown in help for the numeric options.
    const QString number = QStringLiteral("N");
    return {
        {QStringLiteral("info"), InfoUsage,
         QStringLiteral("Prints what a timetable holds as one line of JSON, or with --properties its look."),
         {QCommandLineOption(Properties, QStringLiteral("Prints the stored chart properties, core times and "
                                                        "stripe colours and formats as indented JSON."))},
         false, info},
        {QStringLiteral("convert"), ConvertUsage,
         QStringLiteral("Writes a timetable or legacy document as a new timetable file, or as a new timetable on a "
                        "database server (IN and OUT are each a path or a postgresql:// address)."),
         {outputOption(QStringLiteral("The new timetable file or server address."))}, false, convert},
        {QStringLiteral("sample"), SampleUsage, QStringLiteral("Writes a generated timetable."),
         {outputOption(QStringLiteral("The new timetable file.")),
          QCommandLineOption(Rows, QStringLiteral("Resources (default 20)."), number),
          QCommandLineOption(Items, QStringLiteral("Appointments (default 200)."), number),
          QCommandLineOption(Seed, QStringLiteral("Seed of the generator (default 1)."), number)},
         false, sample},
    };
}
