/*
 * Runs a line-based command loop on stdin beside the Qt event loop, when the probe variable asks
 * for it. A socket notifier wakes readInput whenever stdin has data. Bytes gather until a newline,
 * each complete line is run, and its one-line answer is written to stdout and flushed at once. The
 * probe is a child of the main window, so it lives and dies with it, and it counts the main
 * timer's timeouts for the state line.
 */
#include "app/state_probe.h"

#include "common/clock.h"
#include "control/tavora_chart_ctl.h"
#include "document/frm_main.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "timescale/date_time.h"

#include <QLabel>
#include <QSocketNotifier>
#include <QToolButton>

#include <cstdio>

#include <unistd.h>

namespace {

class StateProbe final : public QObject
{
public:
    explicit StateProbe(frmMain &main)
        : QObject(&main), m_main(main),
          m_input(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this))
    {
        connect(&main.Timer(), &QTimer::timeout, this, [this] { ++m_ticks; });
        connect(m_input, &QSocketNotifier::activated, this, &StateProbe::readInput);
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // A read of 0 is end of input and a negative one is an error; both disable the notifier so
        // it stops waking this method.
        if (got <= 0) {
            m_input->setEnabled(false); // the test went away
            return;
        }
        m_pending.append(buffer, got);
        // A partial line waits in m_pending for the next read: "sta" followed by "te\nedit\n"
        // answers two commands, both after the second read.
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            answer(run(line));
        }
    }

    QString run(const QString &line)
    {
        // Only the first space-separated word picks the command; add passes everything after it,
        // spaces included, as the caption.
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("state"))
            return state();
        if (command == QLatin1String("edit")) {
            m_main.EditStateCommand();
            return state();
        }
        if (command == QLatin1String("add")) {
            add(line.section(QLatin1Char(' '), 1));
            return state();
        }
        if (command == QLatin1String("save"))
            return m_main.DoSave(false) ? QStringLiteral("saved") : QStringLiteral("not saved");
        return QStringLiteral("unknown command");
    }

    // As the chart does when the user drags across the first row: the item, then its event.
    void add(const QString &caption)
    {
        TavoraChartCtl &chart = m_main.AcGt();
        const auto row = chart.Rows()->Item(QStringLiteral("1"));
        // The row keyed "1" and one hour from 10:00 today on the installed clock, so a test with a
        // fixed clock gets a known time.
        const QDateTime start(Today(), QTime(10, 0));
        chart.GanttItems()->Add(caption, row->Key(), fromQDateTime(start),
                                fromQDateTime(start.addSecs(3600)), {}, chart.DefaultItemStyle());
        emit chart.GanttItemAdded(chart.GanttItems()->Count());
    }

    [[nodiscard]] QString state() const
    {
        QStringList captions;
        const auto items = m_main.AcGt().GanttItems();
        for (long i = 1; i <= items->Count(); ++i)
            captions << items->Item(QString::number(i))->Caption();
        return QStringLiteral("ticks=%1\titems=%2\tedit=%3\tcaptions=%4")
            .arg(m_ticks)
            .arg(m_main.statusPanel(6)->text(), m_main.editStateButton()->text(),
                 captions.join(QLatin1Char('|')));
    }

    static void answer(const QString &text)
    {
        std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
        std::fflush(stdout);
    }

    frmMain &m_main;
    QSocketNotifier *m_input;
    QByteArray m_pending;
    int m_ticks = 0;
};

} // namespace

void InstallStateProbe(frmMain &main)
{
    if (qEnvironmentVariable(StateProbeVariable) == QLatin1String("1"))
        new StateProbe(main);
}
