/*
 * Starts one helper process and talks to it one line at a time: each command goes to its stdin
 * with a newline, and each answer is read back as one trimmed line from its stdout. The first
 * constructor runs the lock client with the system environment and forwards its standard error.
 * The second constructor runs any program and can send standard error to a file instead. The
 * destructor asks a running process to quit, and kills it if it is still running after ten
 * seconds.
 */
#include "lock_client_process.h"

LockClientProcess::LockClientProcess(const QStringList &arguments)
    : LockClientProcess(QStringLiteral(KORVANE_LOCK_CLIENT), arguments,
                        QProcessEnvironment::systemEnvironment())
{
}

LockClientProcess::LockClientProcess(const QString &program, const QStringList &arguments,
                                     const QProcessEnvironment &environment,
                                     const QString &errorFile)
{
    m_process.setProcessEnvironment(environment);
    if (errorFile.isEmpty())
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        m_process.setStandardErrorFile(errorFile);
    m_process.start(program, arguments);
    // The process is started before the constructor returns, so the first ask() never writes to a
    // process that has not started.
    m_process.waitForStarted();
}

LockClientProcess::~LockClientProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A client that reads "quit" leaves without releasing anything; kill() is the fallback when it
    // does not leave within the timeout.
    send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished();
}

QString LockClientProcess::ask(const QString &command, int timeoutMs)
{
    send(command);
    return answer(timeoutMs);
}

void LockClientProcess::send(const QString &command)
{
    m_process.write(command.toUtf8() + '\n');
    m_process.waitForBytesWritten();
}

QString LockClientProcess::answer(int timeoutMs)
{
    // Output can arrive in pieces, so reading waits until a whole line is buffered; a timeout
    // yields the marker "<no answer>" instead of a partial line.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(timeoutMs))
            return QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

void LockClientProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

bool LockClientProcess::waitForEnd(int timeoutMs)
{
    // A process that has already ended counts as ended without waiting.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}
