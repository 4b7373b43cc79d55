#include "document_fixture.h"

#include "document/startup.h"
#include "store/items.h"

using namespace korvane::test;

namespace {

// The program as it starts on an account: its own settings objects and main window, made by
// start-up, on a home whose folders each case prepares.
class FreshAccountTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        window.reset(); // start-up makes its own
        ASSERT_TRUE(writeTimetableFile());
    }

    bool writeTimetableFile()
    {
        writeTimetable(path("plan.rcd"), {{"Oil change", Morning, Morning.addSecs(3600)}});
        return QFileInfo::exists(path("plan.rcd"));
    }

    // Starts the program, loads the timetable, saves it after a change and ends; the number of
    // waits on the wall clock that this took.
    int startLoadSaveAndQuit()
    {
        int waits = 0;
        const WaitOverride counting([&waits](std::chrono::milliseconds) { ++waits; });
        std::unique_ptr<PlannerGlobals> globals = InitGlobalData(
            MultiUserHost{"PC1", "user1", [] { return Morning; }, [](std::chrono::milliseconds) {}});
        frmMain &main = *globals->mainWindow;
        main.Activate();
        bool import = false;
        main.Loadfile(path("plan.rcd"), import);
        EXPECT_TRUE(globals->multiUser->TransactionBeginn());
        EXPECT_TRUE(main.SetDirty());
        EXPECT_TRUE(main.DoSave(false));
        globals.reset();
        return waits;
    }
};

} // namespace

// A fresh account has no documents folder (and may name a settings folder that does not exist
// yet): start-up makes the folders, asks nothing, writes the settings and the recent files, and
// neither start nor save waits for a file that cannot appear. A folder that cannot be made (its
// parent is a file) is said once; the program goes on with its defaults, again without waiting.
TEST_F(FreshAccountTest, StartsAndSavesWithoutDocumentsFolder)
{
    struct Case {
        const char *name;
        QString home;
        QString settingsFolder; // the variable's value; empty: unset
        size_t messages;
    };
    const QString blocker = dir.filePath("blocker");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const Case cases[] = {
        {"documents folder present", dir.filePath("home"), {}, 0},
        {"no documents folder", dir.filePath("fresh"), {}, 0},
        {"settings folder of the variable missing", dir.filePath("fresh2"),
         dir.filePath("settings/here/"), 0},
        {"folder cannot be made", blocker + "/home", {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        recorder().reset();
        qputenv("HOME", c.home.toLocal8Bit());
        if (c.settingsFolder.isEmpty())
            qunsetenv(SettingsFolderVariable);
        else
            qputenv(SettingsFolderVariable, c.settingsFolder.toLocal8Bit());

        EXPECT_EQ(startLoadSaveAndQuit(), 0);

        ASSERT_EQ(recorder().messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_TRUE(recorder().messages[0].text.contains(DocumentsFolder().chopped(1)))
                << recorder().messages[0].text.toStdString();
            continue;
        }
        clsIniFile recent(RecentFilesPath());
        EXPECT_EQ(recent.ReadProfileString("RECENT", "FILE1", {}), path("plan.rcd"));
        clsIniFile settings(SettingsFilePath());
        EXPECT_FALSE(settings.ReadProfileString("ScreenLayout", "Main", {}).isEmpty());
    }
    qunsetenv(SettingsFolderVariable);
}
