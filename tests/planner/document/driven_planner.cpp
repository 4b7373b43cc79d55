// The planner program as it ships (the same start-up, windows, signal handling and coordinator),
// with a driver for the process tests, which need real planners that edit and save. Test-only:
// it is built beside the tests and never installed.
//
// Commands on stdin, one answer line each on stdout:
//   edit          the edit-state button, pressed in view mode        -> 1 | 0 (edit mode after)
//   add CAPTION   an appointment drawn on the first resource, tomorrow -> 1 | 0 (it stayed)
//   save          File > Save                                         -> 1 | 0
//   saveas PATH   File > Save as, the dialog answered with PATH       -> 1 | 0
//   load PATH     File > Load, the dialog answered with PATH          -> ok
//   answer B      the next message box is answered with B (Yes, No, Ok) -> ok
//   tick          one tick of the main window's timer                -> ok
//   state         dirty=0|1 edit=0|1
//   view          what a user sees, fields separated by tabs: ticks=T (timer ticks since the
//                 start), items=N (the status bar's count), edit=E (the edit-state button's
//                 text), captions=C1|C2|... (the chart's appointments in order)
//   quit          ends the process at once, releasing nothing
//
// Every message box is appended as one line to the file named by KORVANE_TEST_MESSAGES. A box
// without a scripted answer stays open, as one nobody answers would, until the program ends.

#include "app/program_windows.h"
#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "document/frm_main.h"
#include "document/startup.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "prompts/dialogs.h"
#include "timescale/date_time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <deque>

#include <unistd.h>

namespace {

const QString MessagesVariable = QStringLiteral("KORVANE_TEST_MESSAGES");

class DriverDialogs final : public SilentDialogs
{
public:
    std::deque<QMessageBox::StandardButton> answers;
    QString saveAnswer;

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override
    {
        QFile log(qEnvironmentVariable(MessagesVariable.toLatin1().constData()));
        if (log.open(QIODevice::Append))
            log.write(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n');
        log.close();
        if (!answers.empty()) {
            const auto answer = answers.front();
            answers.pop_front();
            return answer;
        }
        QEventLoop unanswered; // left only when the program ends
        unanswered.exec();
        return SilentDialogs::messageBox(parent, title, text, buttons, icon, defaultButton);
    }

    SaveFileChoice saveFileChoice(QWidget *, const QString &, const QString &, const QString &,
                                  const QString &) override
    {
        return {std::exchange(saveAnswer, QString()), QString()};
    }
};

QMessageBox::StandardButton buttonNamed(const QString &name)
{
    if (name == QLatin1String("Yes"))
        return QMessageBox::Yes;
    if (name == QLatin1String("No"))
        return QMessageBox::No;
    return QMessageBox::Ok;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

class Driver final : public QObject
{
public:
    explicit Driver(frmMain &main) : QObject(&main), m_main(main), m_input(STDIN_FILENO, QSocketNotifier::Read, this)
    {
        installDialogs(&m_dialogs);
        connect(&m_input, &QSocketNotifier::activated, this, &Driver::readInput);
        connect(&main.Timer(), &QTimer::timeout, this, [this] { ++m_ticks; });
    }
    ~Driver() override { installDialogs(nullptr); }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            m_input.setEnabled(false);
            return;
        }
        m_pending.append(buffer, got);
        for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
            m_pending.remove(0, end + 1);
            const QByteArray reply = run(line).toUtf8() + '\n';
            std::fwrite(reply.constData(), 1, std::size_t(reply.size()), stdout);
            std::fflush(stdout);
        }
    }

    QString run(const QString &line)
    {
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("edit")) {
            if (m_main.editState() == EditState::Edit)
                m_main.EditStateCommand();
            return yesNo(m_main.MultiUser().TransactionActive());
        }
        if (command == QLatin1String("add"))
            return yesNo(addAppointment(argument));
        if (command == QLatin1String("save"))
            return yesNo(m_main.DoSave(false));
        if (command == QLatin1String("saveas")) {
            m_dialogs.saveAnswer = argument;
            return yesNo(m_main.DoSave(true));
        }
        if (command == QLatin1String("load")) {
            bool import = false;
            m_main.Loadfile(argument, import);
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("answer")) {
            m_dialogs.answers.push_back(buttonNamed(argument));
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("tick")) {
            m_main.TimerTick();
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("state"))
            return QStringLiteral("dirty=%1 edit=%2")
                .arg(yesNo(m_main.Dirty()), yesNo(m_main.MultiUser().TransactionActive()));
        if (command == QLatin1String("view"))
            return view();
        if (command == QLatin1String("quit"))
            ::_exit(0);
        return QStringLiteral("unknown command");
    }

    // What the chart does when the user draws an appointment: the item is added on the current
    // layer, then the event tells the main window, which keeps it only in edit mode.
    bool addAppointment(const QString &caption)
    {
        TavoraChartCtl &chart = m_main.AcGt();
        if (chart.Rows()->Count() == 0)
            return false;
        const long before = chart.GanttItems()->Count();
        const QDateTime start(QDate::currentDate().addDays(1), QTime(8 + int(before % 10), 0));
        chart.GanttItems()->Add(caption, chart.Rows()->Item(QStringLiteral("1"))->Key(),
                                fromQDateTime(start), fromQDateTime(start.addSecs(3600)),
                                NewGuidKey(), QStringLiteral("0"), {}, chart.CurrentLayer());
        const long count = chart.GanttItems()->Count();
        if (count == before)
            return false;
        emit chart.GanttItemAdded(count);
        return chart.GanttItems()->Count() == count;
    }

    [[nodiscard]] QString view() const
    {
        QStringList captions;
        const auto items = m_main.AcGt().GanttItems();
        for (long i = 1; i <= items->Count(); ++i)
            captions << items->mp_oAt(i)->Caption();
        return QStringLiteral("ticks=%1\titems=%2\tedit=%3\tcaptions=%4")
            .arg(m_ticks)
            .arg(m_main.statusPanel(6)->text(), m_main.editStateButton()->text(),
                 captions.join(QLatin1Char('|')));
    }

    frmMain &m_main;
    QSocketNotifier m_input;
    DriverDialogs m_dialogs;
    QByteArray m_pending;
    int m_ticks = 0;
};

} // namespace

int main(int argc, char **argv)
{
    return Main(argc, argv, [](frmMain &main) {
        InstallProgramWindows(main);
        new Driver(main);
    });
}
