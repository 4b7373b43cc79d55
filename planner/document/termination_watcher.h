#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the process's termination signals (SIGTERM, SIGINT, SIGHUP) into a Qt signal on the
// user-interface thread: the signal handler only writes one byte into a socket pair, and the
// event loop reads it. One watcher per process.
class TerminationWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TerminationWatcher(QObject *parent = nullptr);
    ~TerminationWatcher() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};
