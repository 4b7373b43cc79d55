#include "ini_test_support.h"

#include "common/clock.h"
#include "support/dialog_recorder.h"
#include "support/file_size_limit.h"

#include <QDir>

#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using korvane::test::dialogRecorder;
using korvane::test::IniFileTest;

namespace {

// The three lines the first write to a missing file produces.
TEST_F(IniFileTest, WriteToMissingFileCreatesItWithAnEmptyLineTheSectionAndTheKey)
{
    EXPECT_TRUE(ini.WriteProfileBol("Confirmations", "Quit", false));
    EXPECT_EQ(fileContent(), QByteArray("\r\n[CONFIRMATIONS]\r\nQUIT=0\r\n"));
}

TEST_F(IniFileTest, WriteReplacesTheKeyLineFoundInAnyLetterCase)
{
    writeFile("[Confirmations]\r\nundo=1\r\nquit=1\r\n[General]\r\nquit=7\r\n");
    EXPECT_TRUE(ini.WriteProfileBol("Confirmations", "Quit", false));
    EXPECT_EQ(fileContent(),
              QByteArray("[Confirmations]\r\nundo=1\r\nQUIT=0\r\n[General]\r\nquit=7\r\n"));
}

TEST_F(IniFileTest, NewKeyGoesJustBeforeTheNextSectionHeader)
{
    writeFile("[A]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n");
    EXPECT_TRUE(ini.WriteProfileString("a", "z", "new value"));
    EXPECT_EQ(fileContent(), QByteArray("[A]\r\nX=1\r\n\r\nZ=new value\r\n[B]\r\nY=2\r\n"));
}

TEST_F(IniFileTest, NewKeyInTheLastSectionIsAppendedAndANewSectionFollowsAtTheEnd)
{
    writeFile("[A]\r\nX=1\r\n");
    EXPECT_TRUE(ini.WriteProfileString("A", "Y", "2"));
    EXPECT_TRUE(ini.WriteProfileInt("Other", "N", -5));
    EXPECT_EQ(fileContent(), QByteArray("[A]\r\nX=1\r\nY=2\r\n[OTHER]\r\nN=-5\r\n"));
}

TEST_F(IniFileTest, BlankSectionWritesNothing)
{
    EXPECT_TRUE(ini.WriteProfileString("  ", "Key", "1"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, WhatWeWriteReadsBackEqual)
{
    const struct {
        const char *section;
        const char *key;
        QString value;
    } entries[] = {
        {"General", "Name", QStringLiteral("Müller & Söhne, Werkstatt 2")},
        {"General", "Blanks", QStringLiteral("  kept as written  ")},
        {"ScreenLayout", "Main", QStringLiteral("0|10|20|800|600")},
        {"Other", "Equals", QStringLiteral("a=b=c")},
        {"Other", "Empty", QString()},
    };
    for (const auto &entry : entries)
        ASSERT_TRUE(ini.WriteProfileString(entry.section, entry.key, entry.value));
    const clsIniFile reader(path);
    for (const auto &entry : entries) {
        EXPECT_EQ(reader.ReadProfileString(entry.section, entry.key, "default"), entry.value)
            << entry.key;
    }
}

// How a key is looked up: letter case ignored, lines compared as they stand, the section ends at
// the next header.
TEST_F(IniFileTest, ReadFindsKeysAsTheFileHasThem)
{
    writeFile("; comment\r\n[general]\r\nbackupdays=12\r\n KEYWITHBLANK=1\r\nSpaced= a b \r\n"
              "[Next]\r\nOnlyHere=x\r\n");
    const struct {
        const char *section;
        const char *key;
        QString expected;
    } cases[] = {
        {"GENERAL", "BackupDays", QStringLiteral("12")},
        {"General", "KeyWithBlank", QStringLiteral("default")},
        {"General", "Spaced", QStringLiteral(" a b ")},
        {"General", "OnlyHere", QStringLiteral("default")},
        {"next", "onlyhere", QStringLiteral("x")},
        {"Missing", "BackupDays", QStringLiteral("default")},
        {" ", "BackupDays", QString()},
        {"General", "", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadProfileString(c.section, c.key, "default"), c.expected)
            << c.section << "/" << c.key;
}

TEST_F(IniFileTest, NumbersAreReadFromTheBeginningOfTheValue)
{
    writeFile("[N]\r\nA=12days\r\nB=days\r\nC= 7\r\nD=2.5\r\nE=3.5\r\nF=-4\r\nG=99999999999\r\n"
              "H=\r\n");
    const struct {
        const char *key;
        long expected;
    } cases[] = {{"A", 12}, {"B", 0}, {"C", 7}, {"D", 2}, {"E", 4},
                 {"F", -4}, {"G", 33}, {"H", 0}, {"Absent", 33}};
    for (const auto &c : cases)
        EXPECT_EQ(ini.ReadProfileInt("N", c.key, 33), c.expected) << c.key;
    EXPECT_TRUE(ini.ReadProfileBol("N", "A", false));
    EXPECT_FALSE(ini.ReadProfileBol("N", "B", true));
    EXPECT_TRUE(ini.ReadProfileBol("N", "Absent", true));
}

TEST_F(IniFileTest, SectionLinesAreTrimmedWithoutBlanksAndComments)
{
    writeFile("[Other]\r\nX=1\r\n  [Recent]  \r\n  FILE1=/a  \r\n\r\n;FILE9=/z\r\nFILE2=/b\r\n"
              " [Next]\r\nFILE3=/c\r\n");
    EXPECT_EQ(ini.ReadProfileSection("RECENT"), QStringList({"FILE1=/a", "FILE2=/b"}));
    EXPECT_TRUE(ini.ReadProfileSection("Absent").isEmpty());
}

TEST_F(IniFileTest, DeleteSectionRemovesItsHeaderAndLinesOnly)
{
    writeFile("[A]\r\nX=1\r\n[recent]\r\nFILE1=/a\r\n\r\n[B]\r\nY=2\r\n");
    EXPECT_TRUE(ini.DeleteProfileSection("RECENT"));
    EXPECT_EQ(fileContent(), QByteArray("[A]\r\nX=1\r\n[B]\r\nY=2\r\n"));
    EXPECT_TRUE(ini.DeleteProfileSection("Absent"));
    EXPECT_EQ(fileContent(), QByteArray("[A]\r\nX=1\r\n[B]\r\nY=2\r\n"));
}

TEST_F(IniFileTest, DeleteSectionOfAMissingFileCreatesNothing)
{
    EXPECT_TRUE(ini.DeleteProfileSection("RECENT"));
    EXPECT_FALSE(QFile::exists(path));
}

// Files written by an older installation hold 8-bit text; their lines are read and kept as
// they are.
TEST_F(IniFileTest, EightBitLinesAreReadAndKeptByteForByte)
{
    const QByteArray legacy("[User]\r\nName=M\xFCller\r\n");
    writeFile(legacy);
    EXPECT_EQ(ini.ReadProfileString("User", "Name", {}), QStringLiteral("Müller"));
    ASSERT_TRUE(ini.WriteProfileString("User", "Id", "7"));
    EXPECT_EQ(fileContent(), legacy + "ID=7\r\n");
}

TEST_F(IniFileTest, LinesEndingInLineFeedOnlyAreRead)
{
    writeFile("[General]\nBackupDays=4\n");
    EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 10), 4);
}

// A damaged file reads as empty, so every value falls back to its default.
TEST_F(IniFileTest, DamagedFilesGiveTheDefaults)
{
    const struct {
        const char *name;
        std::optional<QByteArray> content;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\r\n[General]\r\nBackupDays=3\r\n", 38)},
        {"truncated", QByteArray("[General]\r\nBackupDa")},
        {"header only", QByteArray("[Gene")},
    };
    for (const auto &c : cases) {
        QFile::remove(path);
        if (c.content)
            writeFile(*c.content);
        EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 10), 10) << c.name;
    }
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// A file damaged with zero bytes is kept under another name, the user is told once, and the
// settings start again in a fresh file.
TEST_F(IniFileTest, DamagedFileIsMovedAsideOnce)
{
    const ClockOverride clock(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const QByteArray damaged("[General]\r\nBackupDays=3\0\0\0\r\nX=1\r\n", 30);
    writeFile(damaged);
    EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 10), 10) << "reading moves nothing";
    EXPECT_TRUE(dialogRecorder().messages.empty());

    EXPECT_TRUE(ini.WriteProfileInt("General", "BackupDays", 5));
    EXPECT_TRUE(ini.WriteProfileInt("General", "SaveAuto", 1));
    EXPECT_EQ(fileContent(), QByteArray("\r\n[GENERAL]\r\nBACKUPDAYS=5\r\nSAVEAUTO=1\r\n"));
    const QString aside = path + QStringLiteral(".damaged20240305");
    QFile kept(aside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.contains(aside));

    // Damaged again the same day: the first copy stays, the second gets a number.
    writeFile(damaged);
    EXPECT_TRUE(ini.DeleteProfileSection("General"));
    EXPECT_TRUE(QFile::exists(aside + QStringLiteral("-2")));
    EXPECT_EQ(fileContent(), QByteArray()) << "a missing file with nothing to delete stays missing";
    EXPECT_EQ(dialogRecorder().messages.size(), 2u);
}

// A damaged file that cannot be moved (a folder the user may not write) is reported as a failed
// rewrite and left as it is.
TEST_F(IniFileTest, DamagedFileThatCannotBeMovedIsKept)
{
    const QByteArray damaged("X=1\0\r\n", 6);
    writeFile(damaged);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile(dir.filePath("probe")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    EXPECT_FALSE(ini.WriteProfileInt("General", "BackupDays", 5));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
    EXPECT_EQ(fileContent(), damaged);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text, "Error recreating file: " + path);
}

// With no room for the new content (a file size limit stands in for a full disk) a rewrite is
// reported, returns false and keeps the old file; no temporary copy is left behind.
TEST_F(IniFileTest, RewriteThatDoesNotFitKeepsTheOldFile)
{
    const QByteArray old = "[General]\r\nNote=" + QByteArray(2000, 'a') + "\r\n";
    writeFile(old);
    {
        const korvane::test::FileSizeLimit limit(1024);
        EXPECT_FALSE(ini.WriteProfileString("General", "Other", "value"));
    }
    EXPECT_EQ(fileContent(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VIREVI.INI"});
    ASSERT_FALSE(dialogRecorder().messages.empty());
    EXPECT_EQ(dialogRecorder().messages[0].text, "Error recreating file: " + path);
}

TEST_F(IniFileTest, TruncatedFileKeepsWhatItHoldsWhenWritten)
{
    writeFile("[General]\r\nSaveAuto=0\r\nBackupDa");
    ASSERT_TRUE(ini.WriteProfileInt("Confirmations", "Quit", 0));
    EXPECT_EQ(fileContent(),
              QByteArray("[General]\r\nSaveAuto=0\r\nBackupDa\r\n[CONFIRMATIONS]\r\nQUIT=0\r\n"));
}

// A settings file whose folder is missing: the first write makes the folder. A folder that cannot
// be made (its parent is a file) is said once for all writes, and no write waits for it.
TEST_F(IniFileTest, MissingFolderIsMadeOrSaidOnceWithoutWaiting)
{
    int waits = 0;
    const WaitOverride counting([&waits](std::chrono::milliseconds) { ++waits; });
    clsIniFile fresh(dir.filePath(QStringLiteral("a/b/VIREVI.INI")));
    EXPECT_TRUE(fresh.WriteProfileInt("General", "BackupDays", 5));
    EXPECT_EQ(fresh.ReadProfileInt("General", "BackupDays", 10), 5);

    writeFile("not a folder");
    clsIniFile blocked(dir.filePath(QStringLiteral("VIREVI.INI/sub/VIREVI.INI")));
    clsIniFile sameFolder(blocked.Filename());
    EXPECT_FALSE(blocked.EnsureFolder());
    EXPECT_FALSE(blocked.WriteProfileInt("General", "BackupDays", 5));
    EXPECT_TRUE(sameFolder.DeleteProfileSection("General")) << "nothing there to delete";
    EXPECT_FALSE(sameFolder.WriteProfileString("RECENT", "FILE1", "plan.rcd"));
    EXPECT_EQ(blocked.ReadProfileInt("General", "BackupDays", 10), 10);
    EXPECT_EQ(waits, 0);
    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_TRUE(dialogRecorder().messages[0].text.startsWith(
        "The folder '" + dir.filePath(QStringLiteral("VIREVI.INI/sub")) + "' for the settings file"))
        << dialogRecorder().messages[0].text.toStdString();
}

// Another writer holding the file through every attempt: the user is told and nothing changes.
TEST_F(IniFileTest, FileHeldByAnotherWriterTimesOut)
{
    writeFile("[General]\r\nBackupDays=4\r\n");
    const int held = ::open(QFile::encodeName(path).constData(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_FALSE(ini.WriteProfileInt("General", "BackupDays", 9));
    EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 10), 4);
    ::close(held);

    ASSERT_EQ(dialogRecorder().messages.size(), 1u);
    EXPECT_EQ(dialogRecorder().messages[0].text, "Timeout accessing file: " + path);
    EXPECT_EQ(dialogRecorder().messages[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(ini.WriteProfileInt("General", "BackupDays", 9));
    EXPECT_EQ(ini.ReadProfileInt("General", "BackupDays", 10), 9);
}

} // namespace

namespace {

// Writers that meet on one file take turns: no key that any of them wrote is lost.
TEST_F(IniFileTest, ConcurrentWritersLoseNothing)
{
    constexpr int writers = 4;
    constexpr int keysEach = 25;
    std::vector<std::thread> threads;
    for (int w = 0; w < writers; ++w) {
        threads.emplace_back([this, w] {
            clsIniFile own(path);
            own.setRetryPolicy({5000, std::chrono::milliseconds(1)});
            for (int k = 0; k < keysEach; ++k)
                own.WriteProfileInt(QStringLiteral("Writer%1").arg(w), QStringLiteral("K%1").arg(k), k);
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    for (int w = 0; w < writers; ++w) {
        EXPECT_EQ(ini.ReadProfileSection(QStringLiteral("Writer%1").arg(w)).size(), keysEach) << w;
        EXPECT_EQ(ini.ReadProfileInt(QStringLiteral("Writer%1").arg(w), "K24", -1), 24) << w;
    }
}

} // namespace
