// Writes the change-days timetable for the iCalendar check that runs in Python.
#include "change_days_fixture.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: change_days_writer TIMETABLE\n", stderr);
        return 2;
    }
    QFile::remove(QString::fromLocal8Bit(argv[1]));
    korvane::test::WriteChangeDaysTimetable(QString::fromLocal8Bit(argv[1]));
    return 0;
}
