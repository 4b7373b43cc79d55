#pragma once

#include "config/settings_location.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>
#include <functional>

namespace korvane::test {

// A real planner process (the test driver around the shipped program) on the offscreen platform:
// it answers one line per command on stdin. Each planner has a home of its own, as two users would.
class ProbedPlanner
{
public:
    ProbedPlanner(const QString &home, const QString &timetable)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.remove(SettingsFolderVariable);
        environment.insert("KORVANE_TEST_MESSAGES", home + "/messages");
        m_messages = home + "/messages";
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(KORVANE_DRIVEN_PLANNER, {timetable});
        m_process.waitForStarted(30000);
    }
    ~ProbedPlanner()
    {
        if (const qint64 pid = m_process.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
    ProbedPlanner(const ProbedPlanner &) = delete;
    ProbedPlanner &operator=(const ProbedPlanner &) = delete;

    // Ends the planner as a crash would: SIGKILL, nothing released.
    void kill()
    {
        // A planner that has ended already has no id: kill(0) would end the test's own group.
        if (const qint64 pid = m_process.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        m_process.waitForFinished(30000);
    }
    [[nodiscard]] bool isRunning() const { return m_process.state() == QProcess::Running; }

    QString ask(const QString &command)
    {
        m_process.write((command + '\n').toUtf8());
        (void)QTest::qWaitFor([this] { return m_process.canReadLine() || !m_process.isOpen(); }, 30000);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // The value of one field of the state line ("ticks=3<tab>items=2<tab>...").
    static QString field(const QString &state, const QString &name)
    {
        for (const QString &part : state.split('\t')) {
            if (part.startsWith(name + '='))
                return part.mid(name.size() + 1);
        }
        return {};
    }
    // Asks for the state until `done` holds, within `timeoutMs`; the last state.
    QString stateWhen(const std::function<bool(const QString &)> &done, int timeoutMs)
    {
        QString state;
        (void)QTest::qWaitFor([&] {
            state = ask("view");
            return done(state);
        }, timeoutMs);
        return state;
    }

    // The message boxes the planner opened so far, one line each.
    [[nodiscard]] QString messages() const
    {
        QFile file(m_messages);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QProcess m_process;
    QString m_messages;
};

} // namespace korvane::test
