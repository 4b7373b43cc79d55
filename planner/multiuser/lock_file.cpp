/*
 * Opens the lock file beside a shared timetable and takes an exclusive flock on it, polling for a
 * short grace time. It then reads and writes fixed-size records at offsets of index times
 * LockRecord::Size. open tries again when the lock was won on a file that had meanwhile been
 * unlinked, comparing device and inode with what the path names, so Opened is returned only when
 * the locked file is the one the path names at that moment. Failures inside open become a status
 * with a message; failures after it throw ChartError. Free functions give a path's modification
 * time and identity without opening it.
 */
#include "multiuser/lock_file.h"

#include "model/chart_error.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long FileAccessError = 75;
constexpr long DeviceIOError = 57;
// lockWithin retries the non-blocking flock at this pace until its grace runs out.
constexpr auto PollInterval = std::chrono::milliseconds(1);
// A file that is deleted and created again faster than we can lock it is given up on as busy.
constexpr int MaxReopens = 100;

QString systemError()
{
    // Reads errno when called, so it must come before anything else that may change errno.
    return QString::fromLocal8Bit(std::strerror(errno));
}

[[noreturn]] void throwIOError(const QString &what, const QString &path)
{
    throw ChartError(DeviceIOError, what + QStringLiteral(" '") + path + QStringLiteral("': ") +
                                        systemError());
}

QDateTime modificationTime(const struct stat &info)
{
    // Seconds and nanoseconds are folded into milliseconds: 12 s and 345678901 ns give 12345 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000 +
                                          info.st_mtim.tv_nsec / 1000000);
}

} // namespace

clsLockFile::~clsLockFile()
{
    close();
}

clsLockFile::Status clsLockFile::open(const QString &path, Mode mode,
                                      std::chrono::milliseconds grace)
{
    // Any file held from an earlier call is closed, and its lock given back, before the new path
    // is taken.
    close();
    m_path = path;
    const QByteArray nativePath = QFile::encodeName(path);
    // The file sits in a shared folder: a link planted in its place must not lead our records
    // into some other file, so links are refused.
    const int flags =
        O_RDWR | O_CLOEXEC | O_NOFOLLOW | (mode == Mode::CreateIfMissing ? O_CREAT : 0);
    for (int reopen = 0; reopen < MaxReopens; ++reopen) {
        // The 0666 mode only matters when O_CREAT makes the file, and the umask trims it.
        m_fd = ::open(nativePath.constData(), flags, 0666);
        // ENOENT is Missing only in ExistingOnly mode; with O_CREAT it can still come from a
        // missing folder and then goes through fail like any other error.
        if (m_fd < 0)
            return errno == ENOENT && mode == Mode::ExistingOnly ? Status::Missing
                                                                 : fail(QStringLiteral("open"));
        switch (lockWithin(grace)) {
        case LockResult::Busy:
            // Busy closes the descriptor here; Failed closes it inside fail, which also records
            // the message.
            close();
            return Status::Busy;
        case LockResult::Failed:
            return fail(QStringLiteral("lock"));
        case LockResult::Locked:
            break;
        }
        // The last planner to leave deletes the file while holding the lock; a lock won on such a
        // deleted file guards nothing, so open the name again.
        if (stillNamedByPath())
            return Status::Opened;
        // Closing gives back the lock on the unlinked file; the next round opens whatever now
        // carries the name.
        close();
    }
    // Reached after MaxReopens rounds in which the name kept moving to another file.
    return Status::Busy;
}

void clsLockFile::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd); // closing gives the lock back
    m_fd = -1;
}

clsLockFile::LockResult clsLockFile::lockWithin(std::chrono::milliseconds grace)
{
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        // LOCK_NB keeps a wait from running past the deadline; EINTR counts as a miss and is tried
        // again.
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
            return LockResult::Locked;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return LockResult::Failed;
        // With zero grace the first miss already ends in Busy, making it a single try.
        if (std::chrono::steady_clock::now() >= deadline)
            return LockResult::Busy;
        std::this_thread::sleep_for(PollInterval);
    }
}

bool clsLockFile::stillNamedByPath() const
{
    struct stat held {};
    struct stat named {};
    // A failing stat, for instance because the path is now gone, counts as not named, so open
    // tries again.
    if (::fstat(m_fd, &held) != 0 || ::stat(QFile::encodeName(m_path).constData(), &named) != 0)
        return false;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

clsLockFile::Status clsLockFile::fail(const QString &what)
{
    m_error = QStringLiteral("Cannot %1 '%2': %3").arg(what, m_path, systemError());
    close();
    return Status::Failed;
}

int clsLockFile::recordCount() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throwIOError(QStringLiteral("Cannot read"), m_path);
    // Integer division drops a torn tail: a file two and a half records long counts 2.
    return static_cast<int>(info.st_size / LockRecord::Size);
}

LockRecord clsLockFile::read(int index) const
{
    QByteArray bytes(LockRecord::Size, '\0');
    // The cast to off_t comes before the multiplication, so large indexes are not multiplied in
    // int.
    const ssize_t got = ::pread(m_fd, bytes.data(), LockRecord::Size,
                                static_cast<off_t>(index) * LockRecord::Size);
    if (got < 0)
        throwIOError(QStringLiteral("Cannot read"), m_path);
    // A short read near the end of the file is padded with zero bytes by fromBytes; a read past
    // the end gives a record of zero bytes.
    return LockRecord::fromBytes(bytes.left(got));
}

void clsLockFile::write(int index, const LockRecord &record)
{
    const ssize_t put = ::pwrite(m_fd, record.bytes().constData(), LockRecord::Size,
                                 static_cast<off_t>(index) * LockRecord::Size);
    // A short write is treated as a failure, the same as an error.
    if (put != LockRecord::Size)
        throwIOError(QStringLiteral("Cannot write"), m_path);
}

void clsLockFile::remove()
{
    // unlink removes only the name; planners still holding a descriptor keep the old file, which
    // is why open checks stillNamedByPath.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0)
        throw ChartError(FileAccessError, QStringLiteral("Cannot delete '") + m_path +
                                              QStringLiteral("': ") + systemError());
}

QDateTime clsLockFile::lastModified() const
{
    struct stat info {};
    // Gives an invalid QDateTime when fstat fails.
    if (::fstat(m_fd, &info) != 0)
        return {};
    return modificationTime(info);
}

QDateTime lastWriteTime(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return modificationTime(info);
}

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}
