#pragma once

#include <QMap>
#include <QString>

#include <vector>

namespace korvane::test {

// An output path a command must refuse: writing to it would go through a link into another file,
// replace a device or a folder, or overwrite the command's input.
struct HostileTarget {
    QString what;
    QString path;
};

// Makes every kind of hostile target in `folder` for a command reading `input`, each named
// "kind.SUFFIX": links to the input, to another file and to nothing, a named pipe, a device
// node (when the process may make one), a folder, a hard link to the input and the input itself.
[[nodiscard]] std::vector<HostileTarget> makeHostileTargets(const QString &folder,
                                                            const QString &input,
                                                            const QString &suffix);

// What the folder holds: each entry's name with its kind, its link target or its bytes' hash.
// Equal states mean nothing was written, replaced or left behind.
[[nodiscard]] QMap<QString, QString> folderState(const QString &folder);

} // namespace korvane::test
