/*
 * Builds the settings paths: the documents folder with native separators and a trailing separator,
 * and a settings folder that the environment variable overrides while the recent-files path
 * ignores it.
 */
#include "config/settings_location.h"

#include <QDir>
#include <QStandardPaths>

QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

QString SettingsFolder()
{
    const QString folder = qEnvironmentVariable(SettingsFolderVariable);
    return folder.isEmpty() ? DocumentsFolder() : folder;
}

QString SettingsFilePath()
{
    return SettingsFolder() + QLatin1String(SettingsFileName);
}

QString RecentFilesPath()
{
    return DocumentsFolder() + QLatin1String(SettingsFileName);
}
