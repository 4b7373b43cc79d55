/*
 * Checks where the settings file and the recent-files list are placed. The settings folder
 * variable, set for each test through a scope guard, replaces the documents folder as the settings
 * file's prefix only, and an empty value falls back to the documents folder.
 */
#include "config/settings_location.h"

#include "config/general_options.h"
#include "config/ini_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets the variable for one test and restores the value it had.
class SettingsFolderVariableScope
{
public:
    // Records whether the variable was set and what its old bytes were, so that the destructor can
    // undo the change exactly.
    explicit SettingsFolderVariableScope(const QString &value)
        : m_had(qEnvironmentVariableIsSet(SettingsFolderVariable)),
          m_old(qgetenv(SettingsFolderVariable))
    {
        qputenv(SettingsFolderVariable, value.toLocal8Bit());
    }
    ~SettingsFolderVariableScope()
    {
        if (m_had)
            qputenv(SettingsFolderVariable, m_old);
        else
            qunsetenv(SettingsFolderVariable);
    }

private:
    bool m_had;
    QByteArray m_old;
};

TEST(SettingsLocationTest, VariableMovesTheSettingsFileButNotTheRecentFiles)
{
    QTemporaryDir folder;
    // The variable is given a trailing slash, and the expected path joins it straight to the file
    // name.
    const QString prefix = folder.path() + "/";
    const SettingsFolderVariableScope scope(prefix);
    EXPECT_EQ(SettingsFilePath(), prefix + "VIREVI.INI");
    EXPECT_EQ(RecentFilesPath(), DocumentsFolder() + "VIREVI.INI");

    clsIniFile ini(SettingsFilePath());
    clsGeneralOptions(ini).setBackupDays(20);
    EXPECT_TRUE(QFile::exists(folder.filePath("VIREVI.INI")));
    EXPECT_EQ(clsGeneralOptions(ini).BackupDays(), 20);
}

TEST(SettingsLocationTest, EmptyVariableMeansTheDocumentsFolder)
{
    // An empty value counts as no folder at all.
    const SettingsFolderVariableScope scope{QString()};
    EXPECT_TRUE(DocumentsFolder().endsWith(QDir::separator()));
    EXPECT_EQ(SettingsFilePath(), DocumentsFolder() + "VIREVI.INI");
}

} // namespace
