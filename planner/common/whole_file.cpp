#include "common/whole_file.h"

#include <QSaveFile>

#include <unistd.h>

bool ReplaceFileWhole(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write must never replace the file, and the rename must not reach the disk before
    // the data: the commit alone ignores a failed sync.
    if (file.write(content) != content.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
