/*
 * Exercises the SQLite wrapper against real files in a temporary folder. A SqliteDb opens or
 * creates a file, and prepare yields a SqliteStatement: its bind calls take one-based positions,
 * while step and the zero-based column readers walk the rows. A SqliteTransaction left without
 * commit undoes its statements. Failures arrive as SqliteError, whose Number is the persistence
 * base plus the engine's primary result code, and the fixture's failureCode unwraps that. The
 * statement observer is process-wide, so a test that sets it clears it again. Several tests check
 * file bytes or ask the sqlite3 shell helper what the wrapper left on disk.
 */
#include "persist/persist_errors.h"
#include "persist/sqlite_db.h"
#include "persist/timetable_schema.h"
#include "helpers/qt_printers.h"
#include "helpers/test_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::fileBytes;
using korvane::test::sqliteShell;
using korvane::test::writeFile;

namespace {

// Each test gets its own temporary folder, so files made by one test never meet another's; path
// names a file inside it.
class SqliteDbTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("t.rcd")) const { return dir.filePath(name); }

    // Runs `body` and returns the engine's primary result code of the failure it throws.
    template <typename Body>
    int failureCode(Body &&body)
    {
        // Only SqliteError is caught, so any other exception escapes and fails the test outright.
        try {
            body();
        } catch (const SqliteError &e) {
            // The number is the base offset plus the engine code, so a result code of 14 arrives
            // as DatabaseBase + 14; checking that here lets callers compare the code alone.
            EXPECT_EQ(e.Number, PersistErrorNumber::DatabaseBase + e.resultCode());
            EXPECT_FALSE(e.Description.isEmpty());
            // Kept so a test can check the wording after the lambda has returned.
            lastDescription = e.Description;
            return e.resultCode();
        }
        ADD_FAILURE() << "no failure";
        // A body that throws nothing yields 0, which matches none of the codes the tests expect.
        return 0;
    }

    QTemporaryDir dir;
    QString lastDescription;
};

TEST_F(SqliteDbTest, ValuesGoInBoundAndComeBackByColumnName)
{
    // Create mode makes the file; the later cases that pass ReadWrite expect it to exist already.
    SqliteDb db(path(), SqliteDb::Mode::Create);
    db.execute(QStringLiteral("CREATE TABLE [T] ([ID] INTEGER PRIMARY KEY, [Name] TEXT, [N] INTEGER, "
                              "[F] FLOAT, [B] BLOB, [Flag] BOOL)"));
    // Because it is bound as a parameter, the quote and statement text stay plain data: the table
    // still exists at the end, and the value, non-ASCII letter included, reads back unchanged.
    const QString hostile = QStringLiteral("Ö'); DROP TABLE [T]; --");
    SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO [T] VALUES (?, ?, ?, ?, ?, ?)"));
    insert.bindNull(1);
    insert.bind(2, hostile);
    // The signed 32-bit form of 0x8000000F, showing that a negative integer survives the round
    // trip.
    insert.bind(3, -2147483633LL);
    insert.bind(4, 8.25);
    // Three bytes starting with a zero byte, so the blob length must come from the size and not
    // from a terminator.
    insert.bind(5, QByteArray("\0\1\2", 3));
    insert.bind(6, true);
    insert.execute();
    // With NULL bound to the INTEGER PRIMARY KEY the engine picks the row id, which is 1 in an
    // empty table.
    EXPECT_EQ(db.lastInsertId(), 1);
    // Only position 1 is bound again. The second row reading NULL in every column shows that
    // execute leaves no earlier binding behind, though positions 2 to 6 were bound for the first
    // row.
    insert.bindNull(1);
    insert.execute();

    // ORDER BY keeps the fully bound row first and the all-NULL row second.
    SqliteStatement select = db.prepare(QStringLiteral("SELECT * FROM [T] ORDER BY [ID]"));
    ASSERT_TRUE(select.step());
    // Column lookup ignores case: name, N and FLAG find [Name], [N] and [Flag].
    EXPECT_EQ(select.text(select.column(QStringLiteral("name"))), hostile);
    EXPECT_EQ(select.integer(select.column(QStringLiteral("N"))), -2147483633LL);
    EXPECT_DOUBLE_EQ(select.real(select.column(QStringLiteral("F"))), 8.25);
    EXPECT_EQ(select.blob(select.column(QStringLiteral("B"))), QByteArray("\0\1\2", 3));
    EXPECT_TRUE(select.boolean(select.column(QStringLiteral("FLAG"))));
    // An unknown name gives -1 rather than throwing.
    EXPECT_EQ(select.column(QStringLiteral("Missing")), -1);

    // a row whose values were all left unbound reads NULL as empty, 0 and false
    ASSERT_TRUE(select.step());
    EXPECT_TRUE(select.isNull(select.column(QStringLiteral("Name"))));
    EXPECT_EQ(select.text(select.column(QStringLiteral("Name"))), QString());
    EXPECT_EQ(select.integer(select.column(QStringLiteral("N"))), 0);
    EXPECT_FALSE(select.boolean(select.column(QStringLiteral("Flag"))));
    EXPECT_TRUE(select.blob(select.column(QStringLiteral("B"))).isEmpty());
    // A third step returns false once both rows are used up.
    EXPECT_FALSE(select.step());
    // Table lookup ignores case as well: t finds [T].
    EXPECT_TRUE(db.hasTable(QStringLiteral("t")));
}

// Texts that repeat down a column are read once and shared; texts that do not repeat, long
// texts, empty texts and NULL all read back as they are stored, however many rows there are.
TEST_F(SqliteDbTest, RepeatedTextsAreSharedAndEveryTextReadsBack)
{
    // 6000 rows cycle the seven row texts and the two layer texts many times over.
    constexpr int Rows = 6000;
    // i % 7 gives seven distinct texts, each with a non-ASCII letter, repeating every seventh row.
    const auto row = [](int i) { return QStringLiteral("Bay \u00e9%1").arg(i % 7); };
    // Every caption differs, so this column never repeats.
    const auto caption = [](int i) { return QStringLiteral("Job %1").arg(i); };
    const QString guid = QStringLiteral("{1F1C3BC9-C41D-4CCF-9295-9BD6FD133926}");
    // Runs of one text broken now and then, as layer references are.
    const auto layer = [](int i) { return QString::number(i % 5 == 4 ? 1 : 0); };
    SqliteDb db(path(), SqliteDb::Mode::Create);
    db.execute(QStringLiteral("CREATE TABLE T (Row TEXT, Caption TEXT, Key TEXT, Tag TEXT, Layer TEXT)"));
    // One explicit transaction around the inserts keeps each of the 6000 inserts from committing
    // on its own.
    db.execute(QStringLiteral("BEGIN"));
    SqliteStatement insert = db.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < Rows; ++i) {
        insert.bind(1, row(i));
        insert.bind(2, caption(i));
        insert.bind(3, guid);
        // Even rows store an empty string and odd rows NULL; both must read back as empty text.
        if (i % 2 == 0)
            insert.bind(4, QString(""));
        else
            insert.bindNull(4);
        insert.bind(5, layer(i));
        insert.execute();
    }
    db.execute(QStringLiteral("COMMIT"));

    SqliteStatement select = db.prepare(QStringLiteral("SELECT * FROM T"));
    // Holds the first QString read for each of the seven row texts; later equal reads must point
    // at the same characters.
    std::vector<QString> firstOfRow(7);
    QString firstOfLayer[2];
    int i = 0;
    for (; select.step(); ++i) {
        const QString rowText = select.text(0);
        ASSERT_EQ(rowText, row(i));
        ASSERT_EQ(select.text(1), caption(i));
        ASSERT_EQ(select.text(2), guid);
        ASSERT_TRUE(select.text(3).isEmpty());
        const QString layerText = select.text(4);
        ASSERT_EQ(layerText, layer(i));
        // Slot 1 holds the layer text 1 and slot 0 holds 0.
        QString &firstLayer = firstOfLayer[layerText == QLatin1String("1") ? 1 : 0];
        if (firstLayer.isNull())
            firstLayer = layerText;
        // Equal data pointers mean the reader handed out one shared string instead of a fresh copy
        // for each row.
        EXPECT_EQ(layerText.constData(), firstLayer.constData()) << "layer of row " << i;
        QString &first = firstOfRow[std::size_t(i % 7)];
        if (first.isNull())
            first = rowText;
        EXPECT_EQ(rowText.constData(), first.constData()) << "row " << i << " holds its own copy";
    }
    // The counter confirms that exactly Rows rows were read.
    EXPECT_EQ(i, Rows);
}

TEST_F(SqliteDbTest, ATransactionWithoutCommitLeavesNothing)
{
    SqliteDb db(path(), SqliteDb::Mode::Create);
    db.execute(QStringLiteral("CREATE TABLE [T] ([V] INTEGER)"));
    // The file's bytes after the CREATE, kept to prove that the abandoned transaction leaves the
    // file exactly as it was.
    const QByteArray before = fileBytes(path());
    {
        // Leaving this scope without commit undoes both the insert and the CREATE TABLE.
        SqliteTransaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO [T] VALUES (1)"));
        db.execute(QStringLiteral("CREATE TABLE [U] ([V] INTEGER)"));
    }
    EXPECT_FALSE(db.hasTable(QStringLiteral("U")));
    EXPECT_EQ(fileBytes(path()), before);
    {
        SqliteTransaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO [T] VALUES (2)"));
        transaction.commit();
    }
    // Only the committed value 2 is in the table, as the shell helper reads the file.
    EXPECT_EQ(sqliteShell(path(), QStringLiteral("SELECT * FROM T;")), QStringLiteral("2\n"));
}

// The default rollback journal: a file in a shared folder must not switch to write-ahead logging.
TEST_F(SqliteDbTest, TheJournalIsTheRollbackJournal)
{
    {
        SqliteDb db(path(), SqliteDb::Mode::Create);
        SqliteTransaction transaction(db);
        db.execute(QStringLiteral("CREATE TABLE [T] ([V] INTEGER)"));
        transaction.commit();
        // Asked on the same connection after the commit. delete is the engine's rollback journal
        // mode, in which the journal file is removed when each transaction ends.
        SqliteStatement mode = db.prepare(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(mode.step());
        EXPECT_EQ(mode.text(0), QStringLiteral("delete"));
    }
    // Checked after the connection has closed: neither a write-ahead log nor a leftover journal
    // may remain beside the file.
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-journal")));
}

TEST_F(SqliteDbTest, FailuresCarryTheEngineCodeAndMessage)
{
    SqliteDb db(path(), SqliteDb::Mode::Create);
    // Naming a missing table fails at prepare, not at step, and the message names both the table
    // and the file.
    EXPECT_EQ(failureCode([&] { (void)db.prepare(QStringLiteral("SELECT * FROM [Nope]")); }), 1);
    EXPECT_TRUE(lastDescription.contains(QStringLiteral("no such table: Nope")));
    EXPECT_TRUE(lastDescription.contains(path()));

    // ReadWrite mode opens only an existing file, and the failure leaves no file created.
    EXPECT_EQ(failureCode([&] { SqliteDb missing(path(QStringLiteral("no.rcd")), SqliteDb::Mode::ReadWrite); }),
              14);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no.rcd"))));

    db.execute(QStringLiteral("CREATE TABLE [T] ([V] INTEGER)"));
    // A second, read-only connection to the same file while the writable one stays open; its
    // insert must fail.
    SqliteDb readOnly(path(), SqliteDb::Mode::ReadOnly);
    EXPECT_EQ(failureCode([&] { readOnly.execute(QStringLiteral("INSERT INTO [T] VALUES (1)")); }), 8);
}

// Files that are no database fail on first use and are never written.
TEST_F(SqliteDbTest, FilesThatAreNoDatabaseStayAsTheyWere)
{
    // A zero-filled page, a short line of text and a run of x characters: none of them is a
    // database.
    const QByteArray contents[] = {QByteArray(8192, '\0'), QByteArray("just some text\n"),
                                   QByteArray(5000, 'x')};
    for (const QByteArray &content : contents) {
        writeFile(path(), content);
        SqliteDb db(path(), SqliteDb::Mode::ReadWrite);
        // The CREATE is the first statement run on the file, so it is where the failure shows.
        EXPECT_EQ(failureCode([&] { db.execute(QStringLiteral("CREATE TABLE [T] ([V] INTEGER)")); }), 26);
        // The failed CREATE must not have written anything into the foreign file.
        EXPECT_EQ(fileBytes(path()), content);
    }
}

TEST_F(SqliteDbTest, TheObserverSeesStatementsWithTheirValues)
{
    QStringList seen;
    // The observer is process-wide and captures seen by reference, so it is cleared below while
    // seen still exists.
    SqliteDb::setStatementObserver([&](const QString &sql) { seen << sql; });
    {
        SqliteDb db(path(), SqliteDb::Mode::Create);
        db.execute(QStringLiteral("CREATE TABLE [T] ([ID] INTEGER)"));
        // The schema's delete-by-id text is reused with only its table name swapped, so this
        // checks the statement the timetable writer runs.
        QString deleteText = TimetableSchema::statements(TimetableSchema::ObjectTable::GanttItems).deleteById;
        SqliteStatement remove =
            db.prepare(deleteText.replace(QStringLiteral("[GanttItems]"), QStringLiteral("[T]")));
        remove.bind(1, 42);
        remove.execute();
    }
    SqliteDb::setStatementObserver({});
    // The observer receives the statement with the bound value written in place of the parameter,
    // so the log shows ID=42.
    EXPECT_EQ(seen.last(), QStringLiteral("DELETE FROM [T] WHERE ID=42"));
}

// The file's schema, as the sqlite3 shell shows it, is the create statements themselves.
TEST_F(SqliteDbTest, TheShellShowsTheCreateStatements)
{
    // CreateControl and CreateCoreTimes come first, then each object table's create in loop order,
    // which is the order the shell must list them.
    QStringList expected{TimetableSchema::CreateControl, TimetableSchema::CreateCoreTimes};
    {
        SqliteDb db(path(), SqliteDb::Mode::Create);
        db.execute(TimetableSchema::CreateControl);
        db.execute(TimetableSchema::CreateCoreTimes);
        // Each object table also has its selectAll, update and insert prepared, so a wrong column
        // name in any of them fails here.
        for (int t = 0; t < TimetableSchema::ObjectTableCount; ++t) {
            const auto &table = TimetableSchema::statements(static_cast<TimetableSchema::ObjectTable>(t));
            db.execute(table.create);
            expected << table.create;
            // every stored column exists under its name
            SqliteStatement select = db.prepare(table.selectAll);
            for (const QString &column : table.columns)
                EXPECT_GE(select.column(column), 0) << table.name.toStdString() << "." << column.toStdString();
            (void)db.prepare(table.update);
            (void)db.prepare(table.insert);
        }
    }
    // The shell prints one statement per line, each ending in a semicolon; hence the split here
    // and the semicolons added below.
    QStringList shown = sqliteShell(path(), QStringLiteral(".schema\n")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The shell also lists the engine's own sqlite_sequence table when it exists, but it is no
    // schema statement, so it is dropped before comparing.
    shown.removeAll(QStringLiteral("CREATE TABLE sqlite_sequence(name,seq);"));
    for (QString &statement : expected)
        statement += QLatin1Char(';');
    EXPECT_EQ(shown, expected);
}

} // namespace
