#include "multiuser/liveness_mark.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The ID comes from a shared file; the fixed prefix keeps whatever it holds inside our own part
// of the namespace, and a name too long for an address is never bound.
bool addressOf(const QString &connectionId, sockaddr_un &address, socklen_t &length)
{
    const QByteArray name = "korvane-planner-mark/" + connectionId.toLatin1();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The leading zero byte of sun_path puts the name in the abstract namespace.
    if (name.isEmpty() || static_cast<std::size_t>(name.size()) + 1 > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + 1, name.constData(), name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return true;
}

// A bound socket holding the name, or -1 with errno set.
int bindName(const QString &connectionId)
{
    sockaddr_un address{};
    socklen_t length = 0;
    if (!addressOf(connectionId, address, length)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

} // namespace

LivenessMark::LivenessMark(const QString &connectionId) : m_fd(bindName(connectionId)) {}

LivenessMark::~LivenessMark()
{
    drop();
}

LivenessMark::LivenessMark(LivenessMark &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

LivenessMark &LivenessMark::operator=(LivenessMark &&other) noexcept
{
    if (this != &other) {
        drop();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void LivenessMark::drop()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

LivenessMark::Liveness LivenessMark::of(const QString &connectionId)
{
    // Binding the name ourselves is the check: it is taken exactly while its holder runs. The
    // name is given back at once, and nobody else ever binds a connection ID of another.
    const int fd = bindName(connectionId);
    if (fd >= 0) {
        ::close(fd);
        return Liveness::Gone;
    }
    return errno == EADDRINUSE ? Liveness::Alive : Liveness::Unknown;
}
