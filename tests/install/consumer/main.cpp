// Builds a one-row chart with one appointment, saves it, reads the file into a second chart and
// prints what the second chart holds: "rows=1 items=1 caption=Service".
#include <korvane_gantt.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("plan.rcd"));

    TavoraChartCtl chart;
    chart.InitProperties();
    chart.Rows()->Add(QStringLiteral("Bay1"), QStringLiteral("Bay 1"));
    const DateTime monday = 46370.0; // 14 December 2026
    chart.GanttItems()->Add(QStringLiteral("Service"), QStringLiteral("Bay1"), monday + 8.0 / 24,
                            monday + 10.0 / 24);
    chart.WriteXML(path);

    TavoraChartCtl copy;
    copy.InitProperties();
    if (!copy.ReadXML(path))
        return 1;
    const QString caption =
        copy.GanttItems()->Count() > 0 ? copy.GanttItems()->Item(QStringLiteral("1"))->Caption() : QString();
    std::printf("rows=%ld items=%ld caption=%s\n", copy.Rows()->Count(), copy.GanttItems()->Count(),
                qPrintable(caption));
    return 0;
}
