#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One running lock_client: a separate planner process on the timetable under test.
class LockClientProcess
{
public:
    explicit LockClientProcess(const QStringList &arguments = {});
    ~LockClientProcess();
    LockClientProcess(const LockClientProcess &) = delete;
    LockClientProcess &operator=(const LockClientProcess &) = delete;

    // Sends one command and waits for its answer line.
    QString ask(const QString &command, int timeoutMs = 30000);
    // Sends a command whose answer is collected later with answer().
    void send(const QString &command);
    QString answer(int timeoutMs = 30000);
    // Ends the process with SIGKILL, as a crash would: nothing is released.
    void kill();
    [[nodiscard]] qint64 pid() const { return m_process.processId(); }
    // Waits for a process that ends by itself (a self-kill); true once it has ended.
    bool waitForEnd(int timeoutMs = 600000);

private:
    QProcess m_process;
};

// The arguments of a client that runs as `computer`, with a user name of its own.
inline QStringList ClientNamed(const QString &computer)
{
    return {QStringLiteral("--computer"), computer, QStringLiteral("--user"),
            QStringLiteral("user-") + computer};
}

// A client's answers to yes-or-no questions.
inline const QString ClientYes = QStringLiteral("1");
inline const QString ClientNo = QStringLiteral("0");
