#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace korvane::test {

// The whole content of a file (empty when it cannot be read).
[[nodiscard]] QByteArray fileBytes(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// Runs the sqlite3 shell on a file with the given input and returns what it prints; the test
// fails when the shell cannot run or reports an error.
[[nodiscard]] QString sqliteShell(const QString &path, const QString &input);

// Makes a folder read-only, also for root (through the immutable attribute), and tells whether
// that worked: a test that needs it skips where the file system offers no way.
[[nodiscard]] bool makeFolderReadOnly(const QString &folder);
void makeFolderWritable(const QString &folder);

} // namespace korvane::test
