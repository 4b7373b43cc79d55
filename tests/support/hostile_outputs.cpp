/*
 * Builds, in a scratch folder, one output path of each kind that a writing command must refuse,
 * and snapshots a folder so a test can compare it before and after a run. makeHostileTargets
 * leaves out any kind the system would not create, for example a device node without the right
 * privilege, so callers iterate over whatever comes back. folderState uses lstat, so a link is
 * described by its target rather than followed, and a regular file by a SHA-256 of its bytes.
 */
#include "support/hostile_outputs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace korvane::test {

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when every byte was written; a short write counts as a failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

std::vector<HostileTarget> makeHostileTargets(const QString &folder, const QString &input,
                                              const QString &suffix)
{
    const QDir dir(folder);
    // Example: kind "pipe" with suffix "png" gives folder/pipe.png.
    const auto name = [&](const char *kind) { return dir.filePath(QLatin1String(kind) + QLatin1Char('.') + suffix); };
    std::vector<HostileTarget> targets;
    const auto add = [&](const char *what, const QString &path, bool made) {
        if (made)
            targets.push_back({QString::fromLatin1(what), path});
    };
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    // Gives the "link to another file" a real target whose content a later folderState can show
    // unchanged; the result is not checked.
    writeFile(other, "keep me");
    add("a link to the input", name("input-link"), QFile::link(input, name("input-link")));
    add("a link to another file", name("other-link"), QFile::link(other, name("other-link")));
    add("a link to nothing", name("dangling"), QFile::link(dir.filePath(QStringLiteral("none")), name("dangling")));
    add("a named pipe", name("pipe"), ::mkfifo(QFile::encodeName(name("pipe")).constData(), 0600) == 0);
    // a node of the device that is always full, which only its own name may stand for
    add("a device", name("device"),
        ::mknod(QFile::encodeName(name("device")).constData(), S_IFCHR | 0600, makedev(1, 7)) == 0);
    // QDir::mkdir takes a name relative to dir, hence only the file name.
    add("a folder", name("folder"), dir.mkdir(QFileInfo(name("folder")).fileName()));
    add("a hard link to the input", name("hard"),
        ::link(QFile::encodeName(input).constData(), QFile::encodeName(name("hard")).constData()) == 0);
    // The input already exists, so it is always listed, and always last.
    add("the input", input, true);
    return targets;
}

QMap<QString, QString> folderState(const QString &folder)
{
    QMap<QString, QString> state;
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(entry);
        // Zero-initialised, so if lstat fails the mode stays 0 and the entry falls to the node
        // branch.
        struct stat status {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        QString &described = state[entry];
        if (S_ISLNK(status.st_mode)) {
            described = QStringLiteral("link to ") + QFile::symLinkTarget(path);
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            described = QStringLiteral("file ")
                        + QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        } else {
            // Example: a named pipe with permissions 0600 has mode 010600 and is written in octal
            // as "node of mode 10600".
            described = QStringLiteral("node of mode %1").arg(status.st_mode, 0, 8);
        }
    }
    return state;
}

} // namespace korvane::test
