#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One running lock_client: a separate planner process on the timetable under test. Any helper
// that answers each command on stdin with one line on stdout (the driven planner too) runs the
// same way from the second constructor, which can also keep its standard error in a file.
class LockClientProcess
{
public:
    explicit LockClientProcess(const QStringList &arguments = {});
    LockClientProcess(const QString &program, const QStringList &arguments,
                      const QProcessEnvironment &environment, const QString &errorFile = {});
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
    [[nodiscard]] QProcess &process() { return m_process; }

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
