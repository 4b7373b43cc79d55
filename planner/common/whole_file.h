#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `content` in one step: the new content goes to a temporary
// file beside it, is written whole and flushed to the disk, and only then renamed over the old
// file. On any failure (a full disk, a size limit, no right to write) the old file stays as it
// was, the temporary file is gone and the result is false.
[[nodiscard]] bool ReplaceFileWhole(const QString &path, const QByteArray &content);
