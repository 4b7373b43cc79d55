/*
 * Gives the settings layer the raw lines of a settings file. Reads open the file plainly, with
 * retries. Edits and the move of a damaged file go through openWithRetries, which holds an
 * exclusive flock on the very file the path names. Its bytes are then read through the same
 * descriptor, and the file is replaced or renamed before LockedFile closes it. Content with a zero
 * byte counts as binary and is never rewritten.
 */
#include "config/ini_file_access.h"

#include "common/clock.h"
#include "common/whole_file.h"

#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor, and so releases its lock, when the scope ends.
class LockedFile
{
public:
    LockedFile() = default;
    explicit LockedFile(int fd) : m_fd(fd) {}
    LockedFile(LockedFile &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    // Swapping hands the old descriptor to other, which closes it when it is destroyed.
    LockedFile &operator=(LockedFile &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;
    ~LockedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

enum class Opened { Existing, Created, Missing, Busy, Refused, NoFolder };

void waitBeforeRetry(const IniRetryPolicy &policy, int attempt)
{
    // There is no wait after the last attempt. With the default 51 attempts at 200 ms, a file that
    // never opens costs 50 waits, 10 seconds in all.
    if (attempt + 1 < policy.attempts && policy.interval.count() > 0)
        Wait(policy.interval);
}

// One attempt at opening the file for an exclusive rewrite. The file is replaced by renaming a
// new one over it, so a lock taken on a file that has meanwhile been replaced is worthless: the
// path must still name the locked file.
Opened openExclusive(const QByteArray &path, bool createMissing, LockedFile &file)
{
    Opened how = Opened::Existing;
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        if (!createMissing)
            return Opened::Missing;
        // O_EXCL makes a racing creator fail here instead of sharing the file. That failure falls
        // to Busy, and the next attempt opens the file as existing.
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        how = Opened::Created;
        // No folder to create the file in: waiting would not bring one.
        if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
            return Opened::NoFolder;
    }
    // A file the user may not write never frees up: waiting for it would only delay the report.
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        return Opened::Refused;
    if (fd < 0)
        return Opened::Busy;
    LockedFile locked(fd);
    // Non-blocking, so a lock held by another planner counts as Busy and goes through the retry
    // wait instead of hanging.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return Opened::Busy;
    struct stat held {};
    struct stat named {};
    // Compares the inode and device of the held descriptor with those of the file the path names
    // now.
    if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0
        || held.st_ino != named.st_ino || held.st_dev != named.st_dev)
        return Opened::Busy;
    file = std::move(locked);
    return how;
}

[[nodiscard]] QByteArray readAll(int fd)
{
    QByteArray content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Stops at end of file and also on a read error, returning what was read so far.
        if (got <= 0)
            return content;
        content.append(buffer, got);
    }
}

[[nodiscard]] bool isText(const QByteArray &content)
{
    // A single zero byte marks the whole file as binary.
    return !content.contains('\0');
}

[[nodiscard]] IniLines splitLines(const QByteArray &content)
{
    if (content.isEmpty())
        return {};
    // Example: "A\r\nB\r\n" splits into A\r, B\r and an empty last piece. The empty piece is
    // dropped and the CRs chopped, giving A and B.
    IniLines lines = content.split('\n');
    if (content.endsWith('\n'))
        lines.removeLast();
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

[[nodiscard]] bool replaceFile(const QString &path, const IniLines &lines)
{
    QByteArray content;
    for (const QByteArray &line : lines)
        content += line + "\r\n";
    return ReplaceFileWhole(path, content);
}

} // namespace

IniReadResult readIniLines(const QString &path, const IniRetryPolicy &policy)
{
    QFile file(path);
    // Reads take no flock, so they never wait for a writer's lock. An empty path or an absent file
    // gives Missing at once, without retries.
    if (path.isEmpty() || !file.exists())
        return {IniAccess::Missing, {}};
    for (int attempt = 0; attempt < policy.attempts; ++attempt) {
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray content = file.readAll();
            if (!isText(content))
                return {IniAccess::NotText, {}};
            return {IniAccess::Done, splitLines(content)};
        }
        waitBeforeRetry(policy, attempt);
    }
    return {IniAccess::Unavailable, {}};
}

namespace {

// Opens the file for a rewrite, trying as the policy says.
[[nodiscard]] Opened openWithRetries(const QByteArray &path, const IniRetryPolicy &policy,
                                     bool createMissing, LockedFile &file)
{
    Opened how = Opened::Busy;
    // Only Busy is retried; Missing, Refused, NoFolder and a success end the loop at once. Zero
    // attempts leave the result Busy.
    for (int attempt = 0; attempt < policy.attempts && how == Opened::Busy; ++attempt) {
        how = openExclusive(path, createMissing, file);
        if (how == Opened::Busy)
            waitBeforeRetry(policy, attempt);
    }
    return how;
}

[[nodiscard]] QString freeDamagedName(const QString &path, const QDate &today)
{
    const QString base = path + QStringLiteral(".damaged") + today.toString(QStringLiteral("yyyyMMdd"));
    QString name = base;
    // Numbers start at 2, so the first free name has no suffix; the file system is asked for each
    // candidate.
    for (int number = 2; QFile::exists(name); ++number)
        name = base + QLatin1Char('-') + QString::number(number);
    return name;
}

} // namespace

IniAccess moveDamagedIniAside(const QString &path, const IniRetryPolicy &policy,
                              const QDate &today, QString &movedTo)
{
    movedTo.clear();
    if (path.isEmpty())
        return IniAccess::Missing;
    LockedFile file;
    // Opened without createMissing, so a file already moved away gives Missing instead of a new
    // empty file.
    switch (openWithRetries(QFile::encodeName(path), policy, false, file)) {
    case Opened::Existing:
        break;
    case Opened::Missing:
    case Opened::Created:
        return IniAccess::Missing;
    case Opened::Busy:
        return IniAccess::Unavailable;
    case Opened::Refused:
    case Opened::NoFolder:
        return IniAccess::WriteFailed;
    }
    // The lock is held from here through the rename, so the content judged binary is the content
    // that gets moved.
    if (isText(readAll(file.fd())))
        return IniAccess::Unchanged;
    const QString aside = freeDamagedName(path, today);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) != 0)
        return IniAccess::WriteFailed;
    movedTo = aside;
    return IniAccess::Done;
}

IniAccess editIniLines(const QString &path, const IniRetryPolicy &policy, bool createMissing,
                       const std::function<bool(IniLines &)> &edit)
{
    if (path.isEmpty())
        return IniAccess::Missing;
    const QByteArray nativePath = QFile::encodeName(path);
    LockedFile file;
    const Opened how = openWithRetries(nativePath, policy, createMissing, file);
    if (how == Opened::Missing)
        return IniAccess::Missing;
    if (how == Opened::Busy)
        return IniAccess::Unavailable;
    if (how == Opened::Refused)
        return IniAccess::WriteFailed;
    if (how == Opened::NoFolder)
        return IniAccess::NoFolder;

    const QByteArray content = readAll(file.fd());
    if (!isText(content))
        return IniAccess::NotText;
    // A created file starts as one empty line, not as no lines, and the edit adds to it.
    IniLines lines = how == Opened::Created ? IniLines{QByteArray()} : splitLines(content);
    if (!edit(lines))
        return IniAccess::Unchanged;
    return replaceFile(path, lines) ? IniAccess::Done : IniAccess::WriteFailed;
}

QString iniText(const QByteArray &line)
{
    // Stateless, so each line is decoded on its own; any invalid sequence makes the whole line
    // read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

QByteArray iniBytes(const QString &text)
{
    return text.toUtf8();
}
