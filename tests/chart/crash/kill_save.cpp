// The save that the kill tests interrupt. It loads a timetable (the old state), applies a fixed
// change set and saves, with the engine's file operations counted; at the chosen one the process
// kills itself with SIGKILL, so the file is left exactly as a crash at that point leaves it.
//
//   kill_save prepare PATH                  write the old state into PATH
//   kill_save save MODE SOURCE TARGET K     load SOURCE, change, save into TARGET
//       MODE  incremental   save the changes only (TARGET must be SOURCE)
//             complete      save everything ("|1")
//       K     0 saves through and prints "operations N"; k > 0 kills at the k-th operation
#include "counting_vfs.h"
#include "helpers/sample_chart.h"

#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"

#include <QApplication>

#include <iostream>

namespace {

using korvane::test::march2024;

constexpr int OldItems = 300;

QString itemKey(int n)
{
    return QStringLiteral("{K%1}").arg(n);
}

void prepare(TavoraChartCtl &control)
{
    korvane::test::fillSmallChart(control);
    const QStringList rows{QStringLiteral("BAY1"), QStringLiteral("BAY2"), QStringLiteral("BAY3")};
    for (int n = 0; n < OldItems; ++n) {
        const int day = 1 + n % 28;
        control.GanttItems()->Add(QStringLiteral("Job %1").arg(n), rows[n % rows.size()],
                                  march2024(day, 8 + n % 8), march2024(day, 9 + n % 8), itemKey(n),
                                  QStringLiteral("Service"));
    }
}

// Items added, changed and removed; a row, a style and a property of the block changed.
void change(TavoraChartCtl &control)
{
    for (int n = 0; n < 40; ++n)
        control.GanttItems()->Add(QStringLiteral("New %1").arg(n), QStringLiteral("BAY2"),
                                  march2024(20, 7), march2024(20, 9), itemKey(1000 + n),
                                  QStringLiteral("Repair"));
    for (int n = 0; n < OldItems; n += 7)
        control.GanttItems()->Item(itemKey(n))->setText(QStringLiteral("changed %1").arg(n));
    for (int n = 3; n < OldItems; n += 11)
        control.GanttItems()->Remove(itemKey(n));
    control.Rows()->Item(QStringLiteral("BAY2"))->setCaption(QStringLiteral("Bay 2 (lift)"));
    control.Styles()->Item(QStringLiteral("Service"))->setBackColor(0x00A0E0FF);
    control.setRowHeight(41);
}

int run(const QStringList &arguments)
{
    TavoraChartCtl control;
    if (arguments.size() == 3 && arguments[1] == QLatin1String("prepare")) {
        prepare(control);
        control.WriteXML(arguments[2] + QStringLiteral("|1"));
        return 0;
    }
    if (arguments.size() != 6 || arguments[1] != QLatin1String("save"))
        return 2;
    const bool complete = arguments[2] == QLatin1String("complete");
    if (!control.ReadXML(arguments[3]))
        return 1;
    change(control);
    korvane::test::setKillAt(arguments[5].toLong());
    control.WriteXML(arguments[4] + (complete ? QStringLiteral("|1") : QString()));
    std::cout << "operations " << korvane::test::countedOperations() << std::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    korvane::test::installCountingVfs();
    QApplication app(argc, argv);
    try {
        return run(QCoreApplication::arguments());
    } catch (const ChartError &error) {
        std::cerr << error.Description.toStdString() << std::endl;
        return 1;
    }
}
