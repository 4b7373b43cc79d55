/*
 * Tests how a chart control is saved to and read from its timetable file, an SQLite database whose
 * tables the TimetableSchema statements create. WriteXML saves the chart. With a "|1" suffix it
 * writes every object; otherwise it writes only dirty and removed ones. Each saved object gets an
 * ID and loses its dirty flag, and a failing save commits nothing. ReadXML replaces the chart with
 * what a file holds, and readBack shows what survived in a fresh control. StatementLog hooks the
 * process-wide statement observer to see what a save runs. The sqlite3 shell helper both inspects
 * files and damages them, after which the file bytes and the chart must be unchanged.
 */
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "helpers/sample_chart.h"
#include "helpers/qt_printers.h"
#include "helpers/test_files.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/row_headings.h"
#include "model/rows.h"
#include "model/styles.h"
#include "model/tasks.h"
#include "model/time_blocks.h"
#include "persist/persist_errors.h"
#include "persist/sqlite_db.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

// Watches the statements the engine runs while it lives.
class StatementLog
{
public:
    // Installs the observer on construction, so only statements run during the log's lifetime are
    // recorded.
    StatementLog()
    {
        SqliteDb::setStatementObserver([this](const QString &sql) { statements << sql; });
    }
    // Clears the process-wide observer, so it never calls into a destroyed log.
    ~StatementLog() { SqliteDb::setStatementObserver({}); }
    // Copying is deleted because the observer captures this: a copy would collect nothing while
    // the original went on receiving every statement.
    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    QStringList statements;
};

class TimetableFileTest : public ::testing::Test
{
protected:
    TimetableFileTest()
    {
        ctl.InitProperties();
        // The tests rely on failures being thrown as ChartError, which failure() catches.
        ctl.setErrorReports(RE_RAISE);
    }

    [[nodiscard]] QString path(const QString &name = QStringLiteral("plan.rcd")) const
    {
        return dir.filePath(name);
    }

    // A fresh control holding what the file holds.
    std::unique_ptr<TavoraChartCtl> readBack(const QString &file)
    {
        // A separate control, so nothing read can come from objects already in ctl.
        auto control = std::make_unique<TavoraChartCtl>();
        control->InitProperties();
        control->setErrorReports(RE_RAISE);
        // ReadXML returns true on success; a false return is recorded, and the control is still
        // handed back.
        EXPECT_TRUE(control->ReadXML(file));
        return control;
    }

    // The failure a body throws, with a clear description.
    template <typename Body>
    ChartError failure(Body &&body)
    {
        // Only ChartError is caught; a body that throws nothing records a failure and returns an
        // error numbered 0, which matches no expected number.
        try {
            body();
        } catch (const ChartError &e) {
            EXPECT_FALSE(e.Description.isEmpty());
            return e;
        }
        ADD_FAILURE() << "no failure";
        return ChartError(0, {});
    }

    QTemporaryDir dir;
    TavoraChartCtl ctl;
};

TEST_F(TimetableFileTest, AChartReadsBackAsItWasWritten)
{
    fillSmallChart(ctl);
    // The |1 suffix asks for a complete save of every object.
    ctl.WriteXML(path() + QStringLiteral("|1"));

    // every stored object has been saved: no longer dirty, with an id
    for (long p = 1; p <= ctl.GanttItems()->Count(); ++p) {
        // After the complete save each item is clean, and its ID equals its one-based position, 1
        // to 5.
        EXPECT_FALSE(ctl.GanttItems()->mp_oAt(p)->Dirty());
        EXPECT_EQ(ctl.GanttItems()->mp_oAt(p)->ID(), p);
    }

    auto copy = readBack(path());
    EXPECT_EQ(copy->Rows()->Count(), 3);
    EXPECT_EQ(copy->RowHeadings()->Count(), 2);
    EXPECT_EQ(copy->GanttItems()->Count(), 5);
    EXPECT_EQ(copy->Styles()->Count(), 2);
    EXPECT_EQ(copy->Layers()->Count(), 1);
    EXPECT_EQ(copy->TimeBlocks()->Count(), 1);
    EXPECT_EQ(copy->Tasks()->Count(), 2);
    EXPECT_EQ(copy->RowHeight(), 33);
    EXPECT_EQ(copy->DefaultItemStyle(), QStringLiteral("Service"));

    const auto item = copy->GanttItems()->Item(QStringLiteral("{I1}"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->Dirty());
    EXPECT_EQ(item->ID(), 1);
    // Quotes and a semicolon in the text must survive the round trip unchanged.
    EXPECT_EQ(item->Text(), QStringLiteral("Customer waits; it's 'urgent'"));
    // march2024(4, 8) is 4 March 2024 at 08:00, which the file holds as 20240304080000, as a later
    // test shows.
    EXPECT_DOUBLE_EQ(item->StartDate(), march2024(4, 8));
    EXPECT_DOUBLE_EQ(item->EndDate(), march2024(4, 9));
    EXPECT_EQ(item->RowKey(), QStringLiteral("BAY1"));
    EXPECT_EQ(item->LayerIndex(), QStringLiteral("Planned"));
    EXPECT_FALSE(item->AllowStretchLeft());
    EXPECT_EQ(item->AllowedMovement(), MT_RESTRICTEDTOROW);

    const auto service = copy->Styles()->Item(QStringLiteral("Service"));
    // Stored as the integer 12648384, which is 0x00C0FFC0.
    EXPECT_EQ(service->BackColor(), 0x00C0FFC0u);
    EXPECT_EQ(service->Font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(service->Font().pointSizeF(), 8.25);
    EXPECT_TRUE(service->Font().italic());
    EXPECT_EQ(service->CaptionFlags(), DT_CENTER | DT_SINGLELINE);
    const auto repair = copy->Styles()->Item(QStringLiteral("Repair"));
    // 0x8000000F has its top bit set and is stored as the signed -2147483633, yet it reads back as
    // the unsigned original.
    EXPECT_EQ(repair->BackColor(), 0x8000000Fu);
    // The resolved colour must match what the writing control converts the same value to.
    EXPECT_EQ(repair->mp_oResolvedColor(clsStyle::BackColourSlot), ctl.mp_ConvertColor(0x8000000F));
    EXPECT_EQ(copy->Rows()->Item(QStringLiteral("BAY3"))->Tag(), QStringLiteral("\u00FFNote\u00FEback door"));
    EXPECT_EQ(copy->Tasks()->Item(1)->Duration(), 45);
    // Weekday 5's first stop is 12:30, stored as 123000, which is 12.5 hours of a 24-hour day.
    EXPECT_DOUBLE_EQ(copy->Coretimes()->StopTime(5, 0), 12.5 / 24);
    EXPECT_EQ(copy->FirstVisibleRow(), 1);
    EXPECT_EQ(copy->CurrentLayer(), QStringLiteral("0"));

    // written again, the copy gives the same file
    copy->WriteXML(path(QStringLiteral("copy.rcd")) + QStringLiteral("|1"));
    expectSameTables(path(QStringLiteral("copy.rcd")), path());
}

// The sqlite3 shell opens the file, and its schema is the create statements.

// The rarely set texts of an item read back as written, beside an item that sets none of them.
TEST_F(TimetableFileTest, RarelySetItemTextsReadBack)
{
    ctl.InitProperties();
    ctl.Rows()->Add(QStringLiteral("R1"));
    // The keys are P and F; the later lookups use p and f, so item keys are found regardless of
    // case.
    ctl.GanttItems()->Add(QStringLiteral("plain"), QStringLiteral("R1"), 45000, 45001, QStringLiteral("P"));
    ctl.GanttItems()->Add(QStringLiteral("full"), QStringLiteral("R1"), 45002, 45003, QStringLiteral("F"));
    const auto full = ctl.GanttItems()->Item(QStringLiteral("F"));
    full->setText(QStringLiteral("text"));
    full->setSeriesID(QStringLiteral("series"));
    full->setTag(QStringLiteral("tag"));
    full->setPicture(QStringLiteral("car.png"));
    full->setPhotoFile(QStringLiteral("photo.jpg"));
    ctl.WriteXML(path() + QStringLiteral("|1"));

    auto copy = readBack(path());
    const auto plain = copy->GanttItems()->Item(QStringLiteral("p"));
    const auto read = copy->GanttItems()->Item(QStringLiteral("f"));
    ASSERT_TRUE(plain && read);
    // None of the five texts set on F may leak into P.
    for (const QString &text : {plain->Text(), plain->SeriesID(), plain->Tag(), plain->Picture(), plain->PhotoFile()})
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(read->Text(), QStringLiteral("text"));
    EXPECT_EQ(read->SeriesID(), QStringLiteral("series"));
    EXPECT_EQ(read->Tag(), QStringLiteral("tag"));
    EXPECT_EQ(read->Picture(), QStringLiteral("car.png"));
    EXPECT_EQ(read->PhotoFile(), QStringLiteral("photo.jpg"));
}
// Texts too long to repeat from row to row are kept as the file holds them until they are read;
// they read back as written (other scripts, empty texts beside long ones), a change of one keeps
// the others, and the file written again is the same.
TEST_F(TimetableFileTest, LongItemTextsReadBackAsWritten)
{
    // German, Japanese and an emoji, repeated so that every value is long.
    const QString longText = QStringLiteral("Kunde wartet – Bremsen vorne und hinten prüfen, "
                                            "Ölwechsel, 日本 🚗 ")
                                 .repeated(2);
    // Each property name is paired with its setter, so one loop sets all six and one loop checks
    // them.
    const std::vector<std::pair<QString, void (clsGanttItem::*)(const QString &)>> setters{
        {QStringLiteral("Caption"), &clsGanttItem::setCaption}, {QStringLiteral("Text"), &clsGanttItem::setText},
        {QStringLiteral("SeriesID"), &clsGanttItem::setSeriesID}, {QStringLiteral("Tag"), &clsGanttItem::setTag},
        {QStringLiteral("Picture"), &clsGanttItem::setPicture}, {QStringLiteral("PhotoFile"), &clsGanttItem::setPhotoFile},
    };
    ctl.Rows()->Add(QStringLiteral("R1"));
    ctl.GanttItems()->Add(QString(), QStringLiteral("R1"), 45000, 45001, QStringLiteral("ALL"));
    ctl.GanttItems()->Add(QString(), QStringLiteral("R1"), 45000, 45001, QStringLiteral("NONE"));
    ctl.GanttItems()->Add(QString(), QStringLiteral("R1"), 45000, 45001, QStringLiteral("SOME"));
    for (const auto &[name, set] : setters)
        (ctl.GanttItems()->Item(QStringLiteral("ALL")).get()->*set)(name + longText);
    const auto some = ctl.GanttItems()->Item(QStringLiteral("SOME"));
    some->setCaption(QStringLiteral("short"));
    // SOME mixes a short caption, a long tag and no text.
    some->setTag(longText);
    // A key too long to repeat is kept as read as well, and found by the key map.
    const QString longKey = QStringLiteral("{\u00C4nderung-%1}").arg(QStringLiteral("\u00DC").repeated(40));
    ctl.GanttItems()->Add(QStringLiteral("keyed"), QStringLiteral("R1"), 45000, 45001, longKey);
    ctl.WriteXML(path() + QStringLiteral("|1"));

    auto copy = readBack(path());
    const auto all = copy->GanttItems()->Item(QStringLiteral("ALL"));
    const auto none = copy->GanttItems()->Item(QStringLiteral("NONE"));
    const auto someRead = copy->GanttItems()->Item(QStringLiteral("SOME"));
    ASSERT_TRUE(all && none && someRead);
    EXPECT_FALSE(all->Dirty());
    for (const auto &[name, set] : setters) {
        EXPECT_EQ(all->mp_vGetProperty(name).toString(), name + longText) << name.toStdString();
        EXPECT_TRUE(none->mp_vGetProperty(name).toString().isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(someRead->Caption(), QStringLiteral("short"));
    EXPECT_EQ(someRead->Tag(), longText);
    EXPECT_TRUE(someRead->Text().isEmpty());
    // Looked up by its lower-case form, which must still find the long key.
    const auto keyed = copy->GanttItems()->Item(longKey.toLower());
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->Key(), longKey);
    EXPECT_EQ(keyed->Caption(), QStringLiteral("keyed"));
    copy->WriteXML(path(QStringLiteral("copy.rcd")) + QStringLiteral("|1"));
    expectSameTables(path(QStringLiteral("copy.rcd")), path());

    // Changed before any of its texts is read, an item keeps the others.
    auto changed = readBack(path());
    changed->GanttItems()->Item(QStringLiteral("ALL"))->setTag(QStringLiteral("new tag"));
    // No |1 here, so only the changed item is written.
    changed->WriteXML(path());
    const auto again = readBack(path())->GanttItems()->Item(QStringLiteral("ALL"));
    for (const auto &[name, set] : setters) {
        // Only Tag takes the new value; the other five must keep their long texts.
        const QString expected = name == QStringLiteral("Tag") ? QStringLiteral("new tag") : name + longText;
        EXPECT_EQ(again->mp_vGetProperty(name).toString(), expected) << name.toStdString();
    }
}

TEST_F(TimetableFileTest, TheFileIsAPlainDatabaseWithTheTablesStatements)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    // The shell prints each create statement ending in a semicolon.
    QStringList expected{TimetableSchema::CreateControl + ';', TimetableSchema::CreateCoreTimes + ';'};
    for (int t = 0; t < TimetableSchema::ObjectTableCount; ++t)
        expected << TimetableSchema::statements(TimetableSchema::ObjectTable(t)).create + ';';
    QStringList schema = sqliteShell(path(), QStringLiteral(".schema\n")).split('\n', Qt::SkipEmptyParts);
    schema.removeAll(QStringLiteral("CREATE TABLE sqlite_sequence(name,seq);"));
    EXPECT_EQ(schema, expected);
    // Dates sit in the file as 14-digit text running from year to second.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT StartDate, EndDate FROM GanttItems WHERE Key = '{I1}';")),
              QStringLiteral("20240304080000|20240304090000\n"));
    // Only the first style's line is compared: 12648384 is 0x00C0FFC0, and 8.25 is the font size.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT BackColor, FontSize FROM Styles ORDER BY ID;"))
                  .section('\n', 0, 0),
              QStringLiteral("12648384|8.25"));
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT BackColor FROM Styles WHERE Key = 'Repair';")),
              QStringLiteral("-2147483633\n"));
    // Times of day are stored as six digits: 080000 and 123000 for 08:00 and 12:30.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT Start0, End0 FROM CoreTimes WHERE ID = 5;")),
              QStringLiteral("080000|123000\n"));
    // The saved file stays in rollback-journal mode.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("PRAGMA journal_mode;")), QStringLiteral("delete\n"));
}

// A timetable made by hand in the shell: no property block, no task list, NULLs and a short time.
TEST_F(TimetableFileTest, AFileMadeInTheShellReads)
{
    QString script;
    for (const QString &create : {TimetableSchema::CreateControl, TimetableSchema::CreateCoreTimes})
        script += create + ";\n";
    // The loop stops one short of ObjectTableCount, so the last object table is missing; the check
    // at the end expects reading to add a Tasks table.
    for (int t = 0; t < TimetableSchema::ObjectTableCount - 1; ++t)
        script += TimetableSchema::statements(TimetableSchema::ObjectTable(t)).create + ";\n";
    // Resources holds the rows. Spare sets no GanttItemContainer, and FontBold -1 reads as bold.
    // Item 13 has a NULL caption and a row key that names no row, and the core time 73000 lacks
    // its leading zero.
    script += QStringLiteral(
        "INSERT INTO Resources (ID, Caption, Key, GanttItemContainer, Height) VALUES (7, 'Bay', 'BAY', 1, 44);\n"
        "INSERT INTO Resources (ID, Key) VALUES (8, 'Spare');\n"
        "INSERT INTO Styles (ID, Key, BackColor, FontName, FontSize, FontBold, CaptionAlignmentHorizontal) "
        "VALUES (3, 'Red', 255, 'Liberation Mono', 11.5, -1, 1);\n"
        "INSERT INTO GanttItems (ID, Caption, StartDate, EndDate, RowKey, Key, StyleIndex, AllowStretchLeft) "
        "VALUES (12, 'Job', '20240301073000', '20240301093000', 'BAY', '{J}', 'Red', 0);\n"
        "INSERT INTO GanttItems (ID, Caption, RowKey) VALUES (13, NULL, 'NOBODY');\n"
        "INSERT INTO CoreTimes (ID, Start0, End0) VALUES (2, '73000', '113000');\n");
    (void)sqliteShell(path(), script);
    // The bytes before reading, kept to show that reading this older file changes it.
    const QByteArray before = fileBytes(path());

    auto copy = readBack(path());
    EXPECT_EQ(copy->Rows()->Count(), 2);
    EXPECT_EQ(copy->Rows()->Item(QStringLiteral("BAY"))->ID(), 7);
    EXPECT_EQ(copy->Rows()->Item(QStringLiteral("BAY"))->Height(), 44);
    EXPECT_TRUE(copy->Rows()->Item(QStringLiteral("BAY"))->GanttItemContainer());
    // A NULL GanttItemContainer reads as false.
    EXPECT_FALSE(copy->Rows()->Item(QStringLiteral("Spare"))->GanttItemContainer());
    const auto red = copy->Styles()->Item(QStringLiteral("Red"));
    EXPECT_EQ(red->BackColor(), 255u);
    EXPECT_TRUE(red->Font().bold());
    EXPECT_DOUBLE_EQ(red->Font().pointSizeF(), 11.5);
    // The stored value 1 reads as HAL_LEFT.
    EXPECT_EQ(red->CaptionAlignmentHorizontal(), HAL_LEFT);
    EXPECT_EQ(red->CaptionAlignmentVertical(), VAL_CENTER); // an empty column is the centre
    const auto job = copy->GanttItems()->Item(QStringLiteral("{J}"));
    EXPECT_EQ(job->ID(), 12);
    // 20240301073000 reads as 1 March 2024 at 07:30.
    EXPECT_DOUBLE_EQ(job->StartDate(), march2024(1, 7, 30));
    EXPECT_DOUBLE_EQ(job->EndDate(), march2024(1, 9, 30));
    EXPECT_FALSE(job->AllowStretchLeft());
    EXPECT_FALSE(job->AllowStretchRight()); // a NULL reads as false
    // read as stored: no row-key check
    EXPECT_EQ(copy->GanttItems()->mp_oAt(2)->RowKey(), QStringLiteral("NOBODY"));
    EXPECT_EQ(copy->GanttItems()->mp_oAt(2)->Caption(), QString());
    // The short text 73000 is padded back to 073000, which is 7.5 hours.
    EXPECT_DOUBLE_EQ(copy->Coretimes()->StartTime(2, 0), 7.5 / 24);
    EXPECT_DOUBLE_EQ(copy->Coretimes()->StopTime(2, 0), 11.5 / 24);
    EXPECT_DOUBLE_EQ(copy->Coretimes()->StartTime(0, 0), 7.0 / 24); // weekdays not stored keep defaults
    // reading added the task list to the older file
    EXPECT_NE(fileBytes(path()), before);
    EXPECT_TRUE(sqliteShell(path(), QStringLiteral(".tables\n")).contains(QStringLiteral("Tasks")));
}

// Unchanged objects cost no statement: a second save rewrites only [Control] and [CoreTimes].
// The caption alignments are stored; a value other than 1 to 3, as the empty columns of files
// written before they were stored, reads as the centre.
TEST_F(TimetableFileTest, CaptionAlignmentsReadBackAndStrayValuesReadCentre)
{
    struct Alignments {
        const char *key;
        GRE_HORIZONTALALIGNMENT horizontal;
        GRE_VERTICALALIGNMENT vertical;
    };
    // Stray and Empty are written with non-centre values, so only the shell's later overwrite can
    // make them read as centre.
    const Alignments styles[] = {{"Left", HAL_LEFT, VAL_TOP}, {"Right", HAL_RIGHT, VAL_BOTTOM},
                                 {"Middle", HAL_CENTER, VAL_CENTER}, {"Stray", HAL_LEFT, VAL_TOP},
                                 {"Empty", HAL_RIGHT, VAL_BOTTOM}};
    for (const auto &style : styles) {
        ctl.Styles()->Add(QString::fromLatin1(style.key));
        const auto written = ctl.Styles()->Item(QString::fromLatin1(style.key));
        written->setCaptionAlignmentHorizontal(style.horizontal);
        written->setCaptionAlignmentVertical(style.vertical);
    }
    // A plain save; the shell then puts 7 and -1 into Stray and NULL into Empty.
    ctl.WriteXML(path());
    (void)sqliteShell(path(), QStringLiteral(
        "UPDATE Styles SET CaptionAlignmentHorizontal = 7, CaptionAlignmentVertical = -1 WHERE Key = 'Stray';\n"
        "UPDATE Styles SET CaptionAlignmentHorizontal = NULL, CaptionAlignmentVertical = NULL WHERE Key = 'Empty';\n"));

    auto copy = readBack(path());
    const Alignments expected[] = {{"Left", HAL_LEFT, VAL_TOP}, {"Right", HAL_RIGHT, VAL_BOTTOM},
                                   {"Middle", HAL_CENTER, VAL_CENTER}, {"Stray", HAL_CENTER, VAL_CENTER},
                                   {"Empty", HAL_CENTER, VAL_CENTER}};
    for (const auto &style : expected) {
        // Names the style in any failure inside the loop.
        SCOPED_TRACE(style.key);
        const auto read = copy->Styles()->Item(QString::fromLatin1(style.key));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->CaptionAlignmentHorizontal(), style.horizontal);
        EXPECT_EQ(read->CaptionAlignmentVertical(), style.vertical);
    }
}

TEST_F(TimetableFileTest, SavingTwiceWithoutChangesWritesNoObjectRows)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    // Created after the first save, so the log holds only the second save's statements.
    StatementLog log;
    ctl.WriteXML(path());
    // Nothing changed between the saves, so no statement on an object table may appear, while the
    // control's own row is still updated.
    EXPECT_EQ(objectStatements(log.statements), QStringList());
    EXPECT_TRUE(log.statements.join('\n').contains(QStringLiteral("UPDATE [Control]")));
}

TEST_F(TimetableFileTest, SavesAreIncremental)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    // Taken before the removal, since the item is gone from the collection afterwards.
    const long brakesId = ctl.GanttItems()->Item(QStringLiteral("{I2}"))->ID();

    StatementLog log;
    ctl.GanttItems()->Add(QStringLiteral("New"), QStringLiteral("BAY2"), march2024(9, 8), march2024(9, 9),
                          QStringLiteral("{NEW}"));
    ctl.GanttItems()->Remove(QStringLiteral("{I2}"));
    // Added and removed before any save, so it never had a row in the file.
    ctl.GanttItems()->Add(QStringLiteral("Gone"), QStringLiteral("BAY2"), march2024(9, 10), march2024(9, 11),
                          QStringLiteral("{GONE}"));
    ctl.GanttItems()->Remove(QStringLiteral("{GONE}"));
    ctl.Rows()->Item(QStringLiteral("BAY2"))->setCaption(QStringLiteral("Bay two"));
    ctl.WriteXML(path());

    // Four statements in all: a delete for the saved {I2}, a delete with ID 0 for {GONE}, which
    // never got an id, one insert for {NEW} and one update for the renamed row.
    const QStringList written = objectStatements(log.statements);
    EXPECT_TRUE(written.contains(QStringLiteral("DELETE FROM [GanttItems] WHERE ID=%1").arg(brakesId)));
    EXPECT_TRUE(written.contains(QStringLiteral("DELETE FROM [GanttItems] WHERE ID=0")));
    EXPECT_EQ(written.filter(QStringLiteral("INTO [GanttItems]")).size(), 1);
    EXPECT_EQ(written.filter(QStringLiteral("UPDATE [Resources]")).size(), 1);
    EXPECT_EQ(written.size(), 4);
    // A successful save empties the list of removed objects.
    EXPECT_TRUE(ctl.GanttItems()->RemovedObjects().empty());

    // the new item took the next free id; changed again, its row is updated in place
    const auto added = ctl.GanttItems()->Item(QStringLiteral("{NEW}"));
    // The five saved items held ids 1 to 5, and removing {I2} frees no id, so the new item gets 6.
    EXPECT_EQ(added->ID(), 6);
    added->setCaption(QStringLiteral("Renamed"));
    // An incremental save updates row 6 in place; the query shows that {I2} is gone and {NEW} is
    // renamed.
    ctl.WriteXML(path());
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT ID, Caption FROM GanttItems WHERE Key IN ('{NEW}', '{I2}');")),
              QStringLiteral("6|Renamed\n"));
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT Caption FROM Resources WHERE Key = 'BAY2';")),
              QStringLiteral("Bay two\n"));
}

// "|1" writes every object into a new file and keeps the ids the objects have.
TEST_F(TimetableFileTest, ACompleteSaveIntoANewFileKeepsIds)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    // {I1} is removed and saved away, so the remaining items keep ids 2 to 5.
    ctl.GanttItems()->Remove(QStringLiteral("{I1}"));
    ctl.WriteXML(path());

    StatementLog log;
    ctl.WriteXML(path(QStringLiteral("new.rcd")) + QStringLiteral("|1"));
    // A complete save inserts all four remaining items into the new file, not only the dirty ones.
    EXPECT_EQ(log.statements.filter(QStringLiteral("INSERT INTO [GanttItems]")).size(), 4);
    EXPECT_EQ(sqliteShell(path(QStringLiteral("new.rcd")), QStringLiteral("SELECT group_concat(ID) FROM GanttItems;")),
              QStringLiteral("2,3,4,5\n"));
    // The new file must hold the same tables as the incrementally saved one.
    expectSameTables(path(QStringLiteral("new.rcd")), path());
}

// A complete save into a new file keeps a resource never saved that stands before saved ones:
// it takes an id past theirs instead of one that a saved resource then writes over.
TEST_F(TimetableFileTest, ACompleteSaveKeepsNewObjectsPlacedBeforeSavedOnes)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    ctl.Rows()->Add(QStringLiteral("BAY0"), QStringLiteral("Bay 0"));
    // Moves the new row from the last place to the first, ahead of the three saved rows.
    ctl.Rows()->MoveRow(ctl.Rows()->Count(), 1);
    ctl.GanttItems()->Add(QStringLiteral("Wash"), QStringLiteral("BAY0"), march2024(8, 8), march2024(8, 9),
                          QStringLiteral("{NEW}"));

    ctl.WriteXML(path(QStringLiteral("new.rcd")) + QStringLiteral("|1"));
    auto copy = readBack(path(QStringLiteral("new.rcd")));
    EXPECT_EQ(rowLines(*copy), rowLines(ctl));
    // The saved rows hold ids 1 to 3, so the new row takes 4 rather than 1, which would collide
    // with the saved first row.
    EXPECT_EQ(ctl.Rows()->Item(QStringLiteral("BAY0"))->ID(), 4);
    ASSERT_EQ(copy->GanttItems()->Count(), 6);
    // The new item's row key still points to the moved row.
    EXPECT_EQ(copy->GanttItems()->Item(QStringLiteral("{NEW}"))->RowKey(), QStringLiteral("BAY0"));
}

TEST_F(TimetableFileTest, ReadingAMissingFileChangesNothingAndAFileReplacesTheContent)
{
    fillSmallChart(ctl);
    // Reading a file that does not exist returns true, keeps the chart's five items and creates no
    // file.
    EXPECT_TRUE(ctl.ReadXML(path(QStringLiteral("missing.rcd"))));
    EXPECT_EQ(ctl.GanttItems()->Count(), 5);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing.rcd"))));

    TavoraChartCtl other;
    other.InitProperties();
    other.Rows()->Add(QStringLiteral("ONLY"));
    other.WriteXML(path());
    // Reading replaces everything: none of the earlier chart's items or styles remain.
    ASSERT_TRUE(ctl.ReadXML(path()));
    EXPECT_EQ(ctl.Rows()->Count(), 1);
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(ctl.Styles()->Count(), 0);
}

// A save that fails part-way commits nothing, and the chart keeps everything it had not
// committed: the next save writes it all. The failure is injected by a trigger in the file.
TEST_F(TimetableFileTest, AFailedSaveLosesNothing)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    (void)sqliteShell(path(), QStringLiteral("CREATE TRIGGER fail BEFORE INSERT ON GanttItems "
                                             "WHEN NEW.Caption = 'boom' BEGIN SELECT RAISE(ABORT, 'injected'); END;"));
    const QByteArray before = fileBytes(path());

    // The pending changes are a row caption, two new items (first, then boom), a removal and a new
    // task.
    ctl.Rows()->Item(QStringLiteral("BAY1"))->setCaption(QStringLiteral("Bay one"));
    ctl.GanttItems()->Add(QStringLiteral("first"), QStringLiteral("BAY1"), march2024(11, 8), march2024(11, 9),
                          QStringLiteral("{F}"));
    ctl.GanttItems()->Add(QStringLiteral("boom"), QStringLiteral("BAY1"), march2024(12, 8), march2024(12, 9),
                          QStringLiteral("{B}"));
    ctl.GanttItems()->Remove(QStringLiteral("{I3}"));
    ctl.Tasks()->AddNew()->setText(QStringLiteral("Polish"));

    // The failure carries the trigger's message, and its source names the control's write.
    const ChartError error = failure([&] { ctl.WriteXML(path()); });
    EXPECT_TRUE(error.Description.contains(QStringLiteral("injected")));
    EXPECT_EQ(error.Source, QStringLiteral("KorvaneGanttControl.WriteXML"));
    // The failed save is rolled back, so the file is byte for byte as it was.
    EXPECT_EQ(fileBytes(path()), before);
    // written before the failure, yet still to be saved
    EXPECT_TRUE(ctl.Rows()->Item(QStringLiteral("BAY1"))->Dirty());
    const auto first = ctl.GanttItems()->Item(QStringLiteral("{F}"));
    EXPECT_TRUE(first->Dirty());
    // {F} was inserted before the abort but keeps ID 0, so no id from the undone insert survives.
    EXPECT_EQ(first->ID(), 0);
    // The removal of {I3} is still pending.
    EXPECT_EQ(ctl.GanttItems()->RemovedObjects().size(), 1u);

    (void)sqliteShell(path(), QStringLiteral("DROP TRIGGER fail;"));
    // With the trigger dropped, one save writes every pending change.
    ctl.WriteXML(path());
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT group_concat(Key) FROM (SELECT Key FROM GanttItems ORDER BY ID);")),
              QStringLiteral("{I1},{I2},{I4},{I5},{F},{B}\n"));
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT Caption FROM Resources WHERE Key = 'BAY1';")),
              QStringLiteral("Bay one\n"));
    // Two tasks from the sample chart plus Polish.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT count(*) FROM Tasks;")), QStringLiteral("3\n"));
}

TEST_F(TimetableFileTest, ASaveIntoAReadOnlyFolderFailsAndTheNextTrySucceeds)
{
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // If the folder cannot be made read-only, it is made writable again before the test is
    // skipped.
    if (!makeFolderReadOnly(folder)) {
        makeFolderWritable(folder);
        GTEST_SKIP() << "no way to make a folder read-only here";
    }
    fillSmallChart(ctl);
    const QString file = folder + QStringLiteral("/plan.rcd");
    const ChartError error = failure([&] { ctl.WriteXML(file + QStringLiteral("|1")); });
    // Restored before any check, so the later save at the same path can create the file.
    makeFolderWritable(folder);
    EXPECT_TRUE(error.Description.contains(file)) << error.Description.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    // The failed save leaves the items dirty.
    EXPECT_TRUE(ctl.GanttItems()->mp_oAt(1)->Dirty());

    // There is no |1 here, yet all five items are written because the failed save left them dirty.
    ctl.WriteXML(file);
    EXPECT_EQ(readBack(file)->GanttItems()->Count(), 5);
}

// Damaged and foreign files give a clear error; the file and the chart stay as they were.
TEST_F(TimetableFileTest, BadFilesAreRefusedAndLeftAsTheyWere)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path(QStringLiteral("good.rcd")));
    const QByteArray good = fileBytes(path(QStringLiteral("good.rcd")));
    // 8192 bytes from a fixed formula, so this case is the same on every run.
    QByteArray random(8192, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QByteArray noBlock;
    {
        // An empty control whose saved property block is then overwritten with two bytes.
        TavoraChartCtl plain;
        plain.WriteXML(path(QStringLiteral("block.rcd")));
        (void)sqliteShell(path(QStringLiteral("block.rcd")), QStringLiteral("UPDATE Control SET VALUE = x'00ff';"));
        noBlock = fileBytes(path(QStringLiteral("block.rcd")));
    }
    // Each case pairs a file name and its content with the error number that reading it must give.
    struct Case {
        const char *name;
        QByteArray content;
        long number;
    } cases[] = {
        {"truncated.rcd", good.left(good.size() / 2), PersistErrorNumber::DatabaseBase + 11},
        {"zeros.rcd", QByteArray(good.size(), '\0'), PersistErrorNumber::DatabaseBase + 26},
        {"random.rcd", random, PersistErrorNumber::DatabaseBase + 26},
        {"notes.rcd", QByteArray("Monday: oil change at 8\n"), PersistErrorNumber::DatabaseBase + 26},
        {"empty.rcd", QByteArray(), PersistErrorNumber::NotATimetable},
        {"block.rcd", noBlock, PersistErrorNumber::DamagedPropertyBlock},
    };
    for (const Case &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        writeFile(file, c.content);
        // Reading a bad file must throw; the checks after it show that neither the file nor the
        // chart changed.
        const ChartError read = failure([&] { (void)ctl.ReadXML(file); });
        EXPECT_EQ(read.Number, c.number) << c.name << ": " << read.Description.toStdString();
        EXPECT_EQ(fileBytes(file), c.content) << c.name;
        // ctl still holds the five items it had before each failed read.
        EXPECT_EQ(ctl.GanttItems()->Count(), 5) << c.name;
    }
    // a save into a file that is no database fails as well and leaves it alone
    const ChartError write = failure([&] { ctl.WriteXML(path(QStringLiteral("notes.rcd"))); });
    EXPECT_EQ(write.Number, PersistErrorNumber::DatabaseBase + 26);
    EXPECT_EQ(fileBytes(path(QStringLiteral("notes.rcd"))), QByteArray("Monday: oil change at 8\n"));
}

// Values no planner writes are damage: a field longer than 64 KiB is refused before the engine
// loads it, a date whose fields carry beyond the year 9999 is refused too. A field of exactly
// 64 KiB reads.
TEST_F(TimetableFileTest, ValuesBeyondTheLimitsAreDamage)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path(QStringLiteral("good.rcd")));
    // Each case copies the good file and damages one field with the shell; number 0 means the file
    // must read normally, any other is the error expected.
    struct Case {
        const char *name;
        const char *change;
        long number; // 0: reads
    } cases[] = {
        {"limit.rcd", "UPDATE GanttItems SET Text = printf('%.65536c', 'x') WHERE Key = '{I1}';", 0},
        {"long.rcd", "UPDATE GanttItems SET Text = printf('%.65537c', 'x') WHERE Key = '{I1}';",
         PersistErrorNumber::ValueTooLong},
        {"blob.rcd", "UPDATE GanttItems SET Caption = zeroblob(200000000) WHERE Key = '{I2}';",
         PersistErrorNumber::ValueTooLong},
        {"block.rcd", "UPDATE Control SET VALUE = zeroblob(70000);", PersistErrorNumber::ValueTooLong},
        {"style.rcd", "UPDATE Styles SET Tag = printf('%.70000c', 'x');", PersistErrorNumber::ValueTooLong},
        {"year.rcd", "UPDATE GanttItems SET EndDate = '99999999000000' WHERE Key = '{I3}';",
         ChartErrorNumber::Overflow},
    };
    for (const Case &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        // Each case starts from a fresh copy of the good file.
        ASSERT_TRUE(QFile::copy(path(QStringLiteral("good.rcd")), file));
        (void)sqliteShell(file, QString::fromLatin1(c.change));
        const QByteArray before = fileBytes(file);
        TavoraChartCtl reader;
        reader.setErrorReports(RE_RAISE);
        // The limit case: the 65536 x characters that the shell's printf wrote read back whole.
        if (c.number == 0) {
            EXPECT_TRUE(reader.ReadXML(file));
            EXPECT_EQ(reader.GanttItems()->Item(QStringLiteral("{I1}"))->Text().size(), 65536);
            continue;
        }
        const ChartError read = failure([&] { (void)reader.ReadXML(file); });
        EXPECT_EQ(read.Number, c.number) << c.name << ": " << read.Description.toStdString();
        // The file name in the description is checked only for too-long values.
        if (c.number == PersistErrorNumber::ValueTooLong) {
            EXPECT_TRUE(read.Description.contains(file)) << read.Description.toStdString();
        }
        EXPECT_EQ(fileBytes(file), before) << c.name;
        // After a refused read, no file with a hyphen in its name, such as a -journal or -wal
        // file, may remain in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("-")), QStringList()) << c.name;
    }
}

// What the reader refuses is never written: a save with a field beyond the limit fails and the
// file stays as it was.
TEST_F(TimetableFileTest, AFieldBeyondTheLimitIsNotSaved)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    const QByteArray before = fileBytes(path());
    // One character over the 65536 limit.
    ctl.GanttItems()->Item(QStringLiteral("{I1}"))->setText(QString(65537, QLatin1Char('x')));
    const ChartError write = failure([&] { ctl.WriteXML(path()); });
    EXPECT_EQ(write.Number, PersistErrorNumber::ValueTooLong);
    EXPECT_EQ(fileBytes(path()), before);
    // The refused item stays dirty, so nothing of the change is lost.
    EXPECT_TRUE(ctl.GanttItems()->Item(QStringLiteral("{I1}"))->Dirty());
}

// A file in write-ahead mode reads, and a read that leaves files as they are leaves no log or index
// beside it.
TEST_F(TimetableFileTest, AWriteAheadFileIsReadWithoutFilesBesideIt)
{
    fillSmallChart(ctl);
    ctl.WriteXML(path());
    (void)sqliteShell(path(), QStringLiteral("PRAGMA journal_mode=WAL;"));
    const QStringList alone{QStringLiteral("plan.rcd")};
    // The shell has closed the file, so only the database itself is in the folder.
    ASSERT_EQ(QDir(dir.path()).entryList(QDir::Files), alone);
    const QByteArray before = fileBytes(path());
    // Read twice, so the second read also meets the file as the first one left it.
    for (int pass = 0; pass < 2; ++pass) {
        TavoraChartCtl reader;
        reader.setErrorReports(RE_RAISE);
        // The reader is called directly with LeaveFileAsItIs; the temporary clsControlTimetable
        // lives until the call returns.
        readTimetable(reader.mp_oModel(), *std::make_unique<clsControlTimetable>(reader), path(),
                      TimetableAccess::LeaveFileAsItIs);
        EXPECT_EQ(reader.GanttItems()->Count(), 5);
        // No log or index file appears beside the database after reading.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), alone) << pass;
        EXPECT_EQ(fileBytes(path()), before);
    }
}

} // namespace
