#include "document/demo_timetable.h"

#include "common/message.h"
#include "model/chart_error.h"

#include <QApplication>
#include <QDate>

#include <cstdio>

// korvane-demo-timetable PATH: writes the demo timetable of the current week to PATH.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvane-demo-timetable PATH\n");
        return 2;
    }
    // The working week under way, or the next one at a weekend.
    const QDate today = QDate::currentDate();
    const QDate monday = today.dayOfWeek() > 5 ? today.addDays(8 - today.dayOfWeek())
                                               : today.addDays(1 - today.dayOfWeek());
    try {
        WriteDemoTimetable(QString::fromLocal8Bit(argv[1]), monday);
    } catch (const ChartError &failure) {
        std::fprintf(stderr, "%s\n", qPrintable(failure.Description));
        return 1;
    }
    return 0;
}
