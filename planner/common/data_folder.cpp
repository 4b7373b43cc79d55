#include "common/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DataFolderFor(const QString &programFolder)
{
    // The path from the installed program folder to the installed data folder (set by the build
    // from the install layout).
    const QString installed = QDir::cleanPath(QDir(programFolder).filePath(
        QStringLiteral(KORVANE_DATA_FROM_PROGRAM)));
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(programFolder);
}

QString ProgramDataFolder()
{
    return DataFolderFor(QCoreApplication::applicationDirPath());
}
