// The planner program as it ships (the same start-up, windows and load), ending itself once the
// timetable named on its command line is loaded, its main window painted and the event loop has
// nothing left to do: what a user waits for when opening a file. Bench-only, never installed.
//
// Exit codes: 0 idle with the file shown, 3 a message box was open at that point (the open did
// not go through unattended), 4 nothing loaded within a minute.

#include "app/program_windows.h"
#include "document/frm_main.h"
#include "document/startup.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int GiveUpMs = 60'000;

class IdleExit final : public QObject
{
public:
    explicit IdleExit(frmMain &main) : QObject(&main), m_main(main)
    {
        connect(&main, &frmMain::documentLoaded, this, [this] { m_loaded = true; });
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                this, &IdleExit::idle);
        QTimer::singleShot(GiveUpMs, this, [] { end(4); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A paint of the main window or any widget in it, after the load.
        if (m_loaded && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == &m_main)
            m_painted = true;
        return false;
    }

private:
    static void end(int code)
    {
        std::fflush(nullptr);
        ::_exit(code);
    }

    void idle()
    {
        if (m_painted)
            end(QApplication::activeModalWidget() ? 3 : 0);
    }

    frmMain &m_main;
    bool m_loaded = false;
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    return Main(argc, argv, [](frmMain &main) {
        InstallProgramWindows(main);
        new IdleExit(main);
    });
}
