#include "command_line/output_file.h"

#include "command_line/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString OnlyRegularFiles = QStringLiteral("outputs are written only to regular files");

[[noreturn]] void refuse(const QString &target, const QString &problem)
{
    throw CommandFailure(target, problem);
}

QString systemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a file created now gets: everything the process's umask leaves of read and write.
unsigned newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

// The file's data on the disk before its new name is: a rename must never reach the disk first.
bool syncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace

OutputFile::OutputFile(QString target, const QStringList &inputs) : m_target(std::move(target))
{
    struct stat status {};
    if (::lstat(QFile::encodeName(m_target).constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            refuse(m_target, QStringLiteral("is a symbolic link; ") + OnlyRegularFiles);
        if (S_ISDIR(status.st_mode))
            refuse(m_target, QStringLiteral("is a folder"));
        if (!S_ISREG(status.st_mode))
            refuse(m_target, QStringLiteral("is not a regular file; ") + OnlyRegularFiles);
        for (const QString &input : inputs) {
            struct stat read {};
            if (::stat(QFile::encodeName(input).constData(), &read) == 0 && sameFile(read, status))
                refuse(m_target, QStringLiteral("the output would replace the input"));
        }
        m_replacing = true;
        m_mode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        refuse(m_target, systemError(errno));
    }

    const QFileInfo info(m_target);
    m_building.setFileTemplate(info.absoluteDir().filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!m_building.open())
        refuse(m_target, QStringLiteral("cannot write in its folder: %1").arg(m_building.errorString()));
    // Writers that open the file by its name must be the only ones holding it (the database
    // engine's locks end with any descriptor of the file that closes).
    m_building.close();
}

void OutputFile::write(const QByteArray &content)
{
    write([&content](QIODevice &file) { file.write(content); });
}

void OutputFile::write(const std::function<void(QIODevice &)> &produce)
{
    QFile file(buildingPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        refuse(m_target, QStringLiteral("cannot be written: %1").arg(file.errorString()));
    produce(file);
    // A failed write of any piece stays in the file's error.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        refuse(m_target, QStringLiteral("cannot be written: %1").arg(file.errorString()));
}

void OutputFile::commit()
{
    const QByteArray building = QFile::encodeName(buildingPath());
    if (!syncToDisk(buildingPath()))
        refuse(m_target, QStringLiteral("cannot be written: %1").arg(systemError(errno)));
    if (::chmod(building.constData(), m_replacing ? m_mode : newFileMode()) != 0
        || std::rename(building.constData(), QFile::encodeName(m_target).constData()) != 0)
        refuse(m_target, QStringLiteral("cannot replace the file: %1").arg(systemError(errno)));
    m_building.setAutoRemove(false);
}

void writeOutputFile(const QString &target, const QByteArray &content, const QStringList &inputs)
{
    OutputFile output(target, inputs);
    output.write(content);
    output.commit();
}
