#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

// Raw access to a settings file: its lines as 8-bit text, read without blocking other readers,
// rewritten under an exclusive lock so that several planners of one user never lose each
// other's changes. Lines keep their bytes; only lines the planner writes are encoded anew.

using IniLines = QList<QByteArray>;

// How often, and how far apart, a file that cannot be opened is tried.
struct IniRetryPolicy {
    int attempts = 51;
    std::chrono::milliseconds interval{200};
};

enum class IniAccess {
    Done,        // read, or written back
    Unchanged,   // the edit changed nothing, so nothing was written
    Missing,     // there is no such file
    Unavailable, // the file could not be opened through every attempt
    NotText,     // the file holds binary data; it is never rewritten
    WriteFailed, // the file may not be written, or the new content could not replace it
    NoFolder,    // the file's folder does not exist, so the file cannot be made
};

struct IniReadResult {
    IniAccess status = IniAccess::Missing;
    IniLines lines;
};

[[nodiscard]] IniReadResult readIniLines(const QString &path, const IniRetryPolicy &policy);

// Reads the file under an exclusive lock, hands its lines to `edit` and, when `edit` returns
// true, replaces the file with the edited lines (each ending in CR LF). With `createMissing` a
// missing file starts as one empty line (NoFolder, at once, when its folder is missing: that
// never frees up by waiting); without it a missing file is left missing.
[[nodiscard]] IniAccess editIniLines(const QString &path, const IniRetryPolicy &policy,
                                     bool createMissing,
                                     const std::function<bool(IniLines &)> &edit);

// Moves a file damaged with binary bytes out of the way, under the same exclusive lock, to
// `path` + ".damaged" + the date (yyyyMMdd), with "-2", "-3"... when that name is taken.
// Done with the new name in `movedTo`; Unchanged when the file is text after all (another planner
// moved it first); Missing, Unavailable or WriteFailed as for an edit.
[[nodiscard]] IniAccess moveDamagedIniAside(const QString &path, const IniRetryPolicy &policy,
                                            const QDate &today, QString &movedTo);

// A line as text: UTF-8 where the bytes are valid UTF-8, else the 8-bit Latin-1 reading of a
// file written by an older installation.
[[nodiscard]] QString iniText(const QByteArray &line);
// The bytes of a line the planner writes.
[[nodiscard]] QByteArray iniBytes(const QString &text);
