/*
 * File helpers for the persistence tests: they read and write whole files, run the sqlite3 shell,
 * and make a folder read-only. makeFolderReadOnly first removes write permission and falls back on
 * chattr's immutable attribute; makeFolderWritable clears the attribute first and then restores
 * the permissions.
 */
#include "helpers/test_files.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace korvane::test {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_ macros return from this void function, so a failed open or short write ends it and
    // marks the test failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString sqliteShell(const QString &path, const QString &input)
{
    QProcess shell;
    // With -bail the shell stops at its first error.
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), path});
    if (!shell.waitForStarted()) {
        ADD_FAILURE() << "the sqlite3 shell does not start";
        return {};
    }
    shell.write(input.toUtf8());
    // Closing the write channel ends the shell's input; without it, waitForFinished would wait
    // until it timed out.
    shell.closeWriteChannel();
    shell.waitForFinished();
    const QString errors = QString::fromUtf8(shell.readAllStandardError());
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_EQ(shell.exitCode(), 0);
    return QString::fromUtf8(shell.readAllStandardOutput());
}

namespace {

bool canCreateFileIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

void setImmutable(const QString &folder, bool immutable)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"),
                 {immutable ? QStringLiteral("+i") : QStringLiteral("-i"), folder});
    chattr.waitForFinished();
}

} // namespace

bool makeFolderReadOnly(const QString &folder)
{
    // A probe file then decides whether permissions were enough or the immutable attribute is
    // needed, and a second probe gives the result.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    if (canCreateFileIn(folder))
        setImmutable(folder, true);
    return !canCreateFileIn(folder);
}

void makeFolderWritable(const QString &folder)
{
    setImmutable(folder, false);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace korvane::test
