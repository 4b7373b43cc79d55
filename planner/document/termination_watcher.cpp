/*
 * Routes SIGTERM, SIGINT and SIGHUP through a socket pair. The handler writes one byte into one
 * end; a QSocketNotifier on the other end wakes the event loop, and readSignal drains a byte and
 * emits terminationRequested. The socket pair is shared state at file level, which is why one
 * watcher per process is the rule. The destructor restores default handling before it closes the
 * sockets.
 */
#include "document/termination_watcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace {

std::array<int, 2> signalSockets{-1, -1};
constexpr std::array<int, 3> WatchedSignals{SIGTERM, SIGINT, SIGHUP};

extern "C" void onTerminationSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe just means a request is already pending.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationWatcher::TerminationWatcher(QObject *parent) : QObject(parent)
{
    // Without a socket pair, neither the notifier nor the handlers are installed, and the signals
    // keep their default effect.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets.data()) != 0)
        return;
    m_notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationWatcher::readSignal);

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of letting them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : WatchedSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationWatcher::~TerminationWatcher()
{
    // The handlers go back to default before the sockets close, so a late signal finds no handler
    // writing to them.
    for (const int signal : WatchedSignals)
        std::signal(signal, SIG_DFL);
    for (int &socket : signalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void TerminationWatcher::readSignal()
{
    char byte = 0;
    // One byte per activation; any further bytes keep the socket readable, so the notifier fires
    // again.
    [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
    emit terminationRequested();
}
