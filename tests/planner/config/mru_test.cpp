/*
 * Tests the list of recent timetables, clsMRU. It keeps the most recently added entry first, at
 * most five entries, and one entry for each timetable. File paths match without regard to letter
 * case, while database addresses follow their own matching rules. The list is saved to, and loaded
 * from, the RECENT section of a settings file through clsIniFile, with keys FILE1, FILE2 and so
 * on, FILE1 holding the newest entry.
 */
#include "ini_test_support.h"

#include "config/mru.h"

using korvane::test::IniFileTest;

namespace {

// Item counts from 1, so the loop collects positions 1 to Count().
[[nodiscard]] QStringList entries(const clsMRU &list)
{
    QStringList result;
    for (int position = 1; position <= list.Count(); ++position)
        result.append(list.Item(position));
    return result;
}

TEST(MruTest, MostRecentFirstUniqueInAnyCaseAtMostFive)
{
    clsMRU list;
    // Trace: after a, b and c, adding "/A.RCD" drops "/a.rcd" and puts the new spelling first: A,
    // c, b. Adding d, e and f pushes the list past five, so "/b.rcd" falls off the end.
    for (const char *path : {"/a.rcd", "/b.rcd", "/c.rcd", "/A.RCD", "/d.rcd", "/e.rcd", "/f.rcd"})
        list.Add(path);
    EXPECT_EQ(entries(list), QStringList({"/f.rcd", "/e.rcd", "/d.rcd", "/A.RCD", "/c.rcd"}));
    EXPECT_EQ(list.Item(6), QString());
    EXPECT_EQ(list.Item(0), QString());

    // Removal also ignores case. Adding an empty path is ignored and leaves the count at 4.
    list.Remove("/D.rcd");
    EXPECT_EQ(entries(list), QStringList({"/f.rcd", "/e.rcd", "/A.RCD", "/c.rcd"}));
    list.Add(QString());
    EXPECT_EQ(list.Count(), 4);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

// Two entries added one after the other: one entry when they name the same timetable.
TEST(MruTest, EntriesNamingOneTimetableCollapse)
{
    const struct {
        const char *first;
        const char *second;
        bool same;
    } cases[] = {
        {"/plans/shop.rcd", "/plans/shop.rcd", true},
        {"/plans/shop.rcd", "/plans/Shop.rcd", true},
        {"postgresql://ann@db.example:5432/plans?timetable=Shop",
         "postgresql://ann@db.example:5432/plans?timetable=Shop", true},
        {"postgresql://ann@db.example/plans?timetable=Shop", "postgresql://ann@db.example/plans?timetable=shop", false},
        {"postgresql://ann@db.example/Plans?timetable=shop", "postgresql://ann@db.example/plans?timetable=shop", false},
        {"postgresql://Ann@db.example/plans?timetable=shop", "postgresql://ann@db.example/plans?timetable=shop", false},
        {"postgresql://ann@DB.Example/plans?timetable=shop", "postgresql://ann@db.example/plans?timetable=shop", true},
        {"POSTGRES://ann@db.example/plans?timetable=shop", "postgresql://ann@db.example/plans?timetable=shop", true},
        {"postgresql://ann@%2Frun%2FPG/plans?timetable=shop", "postgresql://ann@%2Frun%2Fpg/plans?timetable=shop", false},
        {"postgresql://ann@db.example/plans?timetable=shop", "/plans/shop", false},
        // Addresses that do not read compare as written.
        {"postgresql://db.example", "postgresql://db.example", true},
        {"postgresql://db.example", "postgresql://DB.example", false},
    };
    // When both entries name one timetable, only the second spelling remains. Otherwise both
    // remain, newest first. The cases show that for postgresql addresses the host and the scheme
    // alias match in any case. The user, database, timetable and socket-path host must match
    // exactly.
    for (const auto &c : cases) {
        clsMRU list;
        list.Add(c.first);
        list.Add(c.second);
        EXPECT_EQ(entries(list), c.same ? QStringList{c.second} : QStringList({c.second, c.first}))
            << c.first << " / " << c.second;
    }
}

using MruFileTest = IniFileTest;

TEST_F(MruFileTest, SavedListLoadsInTheSameOrder)
{
    clsMRU list;
    for (const char *path : {"/c.rcd", "/b.rcd", "/a.rcd"})
        list.Add(path);
    // The file did not exist, so the section follows an empty line. FILE1 holds "/a.rcd", the last
    // one added.
    list.Save(ini);
    EXPECT_EQ(fileContent(), QByteArray("\r\n[RECENT]\r\nFILE1=/a.rcd\r\nFILE2=/b.rcd\r\nFILE3=/c.rcd\r\n"));

    clsMRU loaded;
    // Loading replaces what the list held, so "/stale.rcd" is gone.
    loaded.Add("/stale.rcd");
    loaded.Load(ini);
    EXPECT_EQ(entries(loaded), entries(list));
}

TEST_F(MruFileTest, SaveReplacesTheWholeSection)
{
    writeFile("[Recent]\r\nFILE1=/old1\r\nFILE2=/old2\r\nFILE3=/old3\r\n[General]\r\nSaveAuto=0\r\n");
    clsMRU list;
    list.Add("/new");
    list.Save(ini);
    // The old section, written in another letter case, is deleted whole, and the new RECENT
    // section is added after General.
    EXPECT_EQ(fileContent(), QByteArray("[General]\r\nSaveAuto=0\r\n[RECENT]\r\nFILE1=/new\r\n"));
}

TEST_F(MruFileTest, LoadCollapsesDuplicatesAndSkipsEntriesWithoutPath)
{
    writeFile("[RECENT]\r\nFILE1=/x=1.rcd\r\nFILE2=/B.rcd\r\nno separator\r\nFILE3=\r\nFILE4=/b.rcd\r\n"
              "FILE5=/c\r\nFILE6=/d\r\nFILE7=/e\r\nFILE8=/f\r\n");
    clsMRU list;
    // Only the text after the first '=' is the path, so "/x=1.rcd" stays whole. The line without
    // '=' and the empty FILE3 are skipped. "/b.rcd" collapses into the earlier "/B.rcd", which
    // keeps its place, and "/f" is dropped because the list is capped at five.
    list.Load(ini);
    EXPECT_EQ(entries(list), QStringList({"/x=1.rcd", "/B.rcd", "/c", "/d", "/e"}));
}

} // namespace
