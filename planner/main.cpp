#include "control/tavora_chart_ctl.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Timetable"));

    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.setCentralWidget(new TavoraChartCtl(&window));
    window.resize(1000, 600);
    window.show();
    return app.exec();
}
