/*
 * Tests clsGeneralOptions, which reads its values from an ini file when constructed and writes
 * each changed value back under its section and key. The IniFileTest fixture supplies the ini
 * object and the path of its file.
 */
#include "ini_test_support.h"

#include "config/general_options.h"

using korvane::test::IniFileTest;

namespace {

using OptionsTest = IniFileTest;

TEST_F(OptionsTest, MissingFileGivesEveryDefault)
{
    // With no file, every getter falls back to its default, and reading does not create the file.
    const clsGeneralOptions options(ini);
    EXPECT_TRUE(options.ConfirmUndo());
    EXPECT_TRUE(options.ConfirmDelete());
    EXPECT_TRUE(options.ConfirmQuit());
    EXPECT_TRUE(options.UseMostRecent());
    EXPECT_TRUE(options.SaveAuto());
    EXPECT_EQ(options.BackupDays(), 10);
    EXPECT_EQ(options.InterfaceAdr(), 0);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(OptionsTest, ValuesAreReadFromTheirKeys)
{
    // Section and key names match in any case, for example "confirmations", "undo" and "QUIT".
    // QUIT=2 still reads as true and 0 as false.
    writeFile("[confirmations]\r\nundo=0\r\nDeleteData=0\r\nQUIT=2\r\n[General]\r\n"
              "UseMostRecent=0\r\nSaveAuto=0\r\nBackupDays=30\r\n[Interfaces]\r\nInterfaceAdr=1\r\n");
    const clsGeneralOptions options(ini);
    EXPECT_FALSE(options.ConfirmUndo());
    EXPECT_FALSE(options.ConfirmDelete());
    EXPECT_TRUE(options.ConfirmQuit());
    EXPECT_FALSE(options.UseMostRecent());
    EXPECT_FALSE(options.SaveAuto());
    EXPECT_EQ(options.BackupDays(), 30);
    EXPECT_EQ(options.InterfaceAdr(), 1);
}

TEST_F(OptionsTest, SettingANewValueWritesItsKeyAtOnce)
{
    clsGeneralOptions options(ini);
    options.setConfirmDelete(false);
    options.setSaveAuto(false);
    options.setInterfaceAdr(1);
    options.setBackupDays(30);
    // Each setter writes at once, with no separate save call, and false is stored as "0".
    EXPECT_EQ(ini.ReadProfileString("Confirmations", "DeleteData", {}), "0");
    EXPECT_EQ(ini.ReadProfileString("General", "SaveAuto", {}), "0");
    EXPECT_EQ(ini.ReadProfileString("Interfaces", "InterfaceAdr", {}), "1");

    // A second object over the same ini sees the values that were written.
    const clsGeneralOptions reread(ini);
    EXPECT_FALSE(reread.ConfirmDelete());
    EXPECT_FALSE(reread.SaveAuto());
    EXPECT_EQ(reread.InterfaceAdr(), 1);
    EXPECT_EQ(reread.BackupDays(), 30);
}

TEST_F(OptionsTest, BackupDaysTakesOnlyTwoToOneHundred)
{
    clsGeneralOptions options(ini);
    // Values outside 2 to 100 are dropped: the default of 10 stays and the file is never created.
    for (const long refused : {1L, 0L, -3L, 101L}) {
        options.setBackupDays(refused);
        EXPECT_EQ(options.BackupDays(), 10) << refused;
    }
    EXPECT_FALSE(QFile::exists(path));
    // Both bounds are accepted and written to the file.
    for (const long taken : {2L, 100L}) {
        options.setBackupDays(taken);
        EXPECT_EQ(options.BackupDays(), taken);
        EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 0), taken);
    }
}

} // namespace
