#include "common/data_folder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// An installed program reads its data from the prefix's data folder, found from its own folder
// wherever the prefix was moved; without that folder (a build tree) the data lies beside it.
TEST(DataFolder, InstalledPrefixOrProgramFolder)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString program = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(program));
    EXPECT_EQ(DataFolderFor(program), QDir::cleanPath(program));

    const QString data = QDir::cleanPath(QDir(program).filePath(KORVANE_DATA_FROM_PROGRAM));
    ASSERT_TRUE(QDir().mkpath(data));
    EXPECT_EQ(DataFolderFor(program), data);
    EXPECT_TRUE(data.startsWith(QDir::cleanPath(prefix.path()) + QLatin1Char('/')));
    EXPECT_TRUE(data.endsWith(QStringLiteral("/korvane-planner")));
}
