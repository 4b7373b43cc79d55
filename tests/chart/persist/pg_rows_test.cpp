#include "helpers/server_fixture.h"
#include "persist/persist_errors.h"
#include "persist/pg_connection.h"
#include "persist/pg_rows.h"
#include "persist/pg_storage.h"
#include "persist/server_address.h"
#include "persist/timetable_schema.h"
#include "support/test_server.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using namespace korvane::test;

namespace {

// The server's type numbers of the columns below.
constexpr unsigned Text = 25, Binary = 17, Boolean = 16, Integer = 20, Real = 701;

// Rows as the server copies them out, read by the copy reader directly.
class ServerRowsTest : public ServerTimetableTest
{
protected:
    void SetUp() override
    {
        ServerTimetableTest::SetUp();
        if (!server)
            return;
        connection = std::make_unique<PgConnection>(ServerAddress::parse(address()));
    }

    std::unique_ptr<PgRows> rows(const QString &query, const std::vector<PgColumn> &columns)
    {
        return std::make_unique<PgRows>(*connection, query, columns, QStringLiteral("Workshop"));
    }

    // The connection takes the next statement.
    void expectUsable()
    {
        EXPECT_EQ(connection->exec(QStringLiteral("SELECT 41 + 1")).text(0, 0), QStringLiteral("42"));
    }

    std::unique_ptr<PgConnection> connection;
};

// Every escape of the copy's text form, in the first, a middle and the last value of a row, and
// the values that look like one: a text "\N" is no NULL, a text ending in a backslash keeps the
// separator after it.
TEST_F(ServerRowsTest, EscapedValuesReadAsStoredWhereverTheyStand)
{
    const QString texts[] = {
        QStringLiteral("plain"),
        QStringLiteral("tab\there"),
        QStringLiteral("line\nend\r"),
        QStringLiteral("back\\slash\\"),
        QStringLiteral("\\N"),
        QStringLiteral("\\"),
        QString(),
        QStringLiteral("\u00e9 \u2713 \x01\x0b\x08\x0c"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString literal = QStringLiteral("convert_from(decode('%1', 'hex'), 'UTF8')")
                                    .arg(QString::fromLatin1(text.toUtf8().toHex()));
        auto read = rows(QStringLiteral("SELECT %1 AS a, %1 || 'x' AS b, 7::bigint AS c, %1 AS d").arg(literal),
                         {{QStringLiteral("a"), Text}, {QStringLiteral("b"), Text}, {QStringLiteral("c"), Integer},
                          {QStringLiteral("d"), Text}});
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->text(0), text);
        EXPECT_EQ(read->text(1), text + QLatin1Char('x'));
        EXPECT_EQ(read->integer(2), 7);
        EXPECT_EQ(read->text(3), text);
        EXPECT_FALSE(read->isNull(0));
        EXPECT_FALSE(read->next());
    }
    expectUsable();
}

// The row is scanned in blocks of bytes: an escape, a separator and the row's end at every
// place within and across a block read the same.
TEST_F(ServerRowsTest, ValuesReadTheSameWhereverTheyFallAgainstTheScansBlocks)
{
    auto read = rows(QStringLiteral("SELECT repeat('x', n) || E'\\t\\\\' || repeat('y', n % 7), repeat('z', 40 - n), n "
                                    "FROM generate_series(0, 40) n ORDER BY n"),
                     {{QStringLiteral("a"), Text}, {QStringLiteral("b"), Text}, {QStringLiteral("n"), Integer}});
    for (int n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->text(0), QString(n, QLatin1Char('x')) + QStringLiteral("\t\\") + QString(n % 7, QLatin1Char('y')));
        EXPECT_EQ(read->text(1), QString(40 - n, QLatin1Char('z')));
        EXPECT_EQ(read->integer(2), n);
    }
    EXPECT_FALSE(read->next());
}

// NULL reads as the file's engine reads it in every kind; binary values in both of the server's
// text forms; the numbers the server writes as words.
TEST_F(ServerRowsTest, NullsBinaryValuesAndNumbersReadAsAFileReadsThem)
{
    const std::vector<PgColumn> columns{{QStringLiteral("t"), Text},    {QStringLiteral("b"), Binary},
                                        {QStringLiteral("f"), Boolean}, {QStringLiteral("i"), Integer},
                                        {QStringLiteral("r"), Real}};
    auto nulls = rows(QStringLiteral("SELECT NULL::text, NULL::bytea, NULL::boolean, NULL::bigint, NULL::float8"),
                      columns);
    ASSERT_TRUE(nulls->next());
    for (int c = 0; c < 5; ++c) {
        EXPECT_TRUE(nulls->isNull(c));
        EXPECT_EQ(nulls->text(c), QString());
        EXPECT_EQ(nulls->integer(c), 0);
    }
    nulls.reset();

    const QByteArray bytes("\x00\x01\\\t\n\xff ab", 9);
    for (const char *form : {"hex", "escape"}) {
        SCOPED_TRACE(form);
        (void)connection->exec(QStringLiteral("SET bytea_output = %1").arg(QString::fromLatin1(form)));
        auto read = rows(QStringLiteral("SELECT 'x', decode('%1', 'hex'), true, -9000000000, "
                                        "'-Infinity'::float8 UNION ALL SELECT '', '', false, 0, 'NaN' "
                                        "UNION ALL SELECT 'y', '', NULL, 1, 0.1")
                             .arg(QString::fromLatin1(bytes.toHex())),
                         columns);
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->blob(1), bytes);
        EXPECT_EQ(read->integer(2), 1);
        EXPECT_EQ(read->integer(3), -9000000000LL);
        EXPECT_EQ(read->real(4), -INFINITY);
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->blob(1), QByteArray());
        EXPECT_EQ(read->integer(2), 0);
        EXPECT_TRUE(std::isnan(read->real(4)));
        ASSERT_TRUE(read->next());
        EXPECT_EQ(read->real(4), 0.1);
        EXPECT_EQ(read->text(4), QStringLiteral("0.10000000000000001"));
        EXPECT_FALSE(read->next());
    }
}

// Rows that hold more or fewer values than the columns expected are damage the reader reports
// as the server's failure; the connection is left ready for the next statement.
TEST_F(ServerRowsTest, RowsOfTheWrongWidthAreDamageAndLeaveTheConnectionUsable)
{
    const std::vector<PgColumn> two{{QStringLiteral("a"), Text}, {QStringLiteral("b"), Text}};
    for (const char *query : {"SELECT 'a', 'b\\', 'c' FROM generate_series(1, 500)", // one value too many
                              "SELECT 'a\\' FROM generate_series(1, 500)"}) {      // one too few
        SCOPED_TRACE(query);
        const ChartError refused = failure([&] {
            auto read = rows(QString::fromLatin1(query), two);
            while (read->next()) {
            }
        });
        EXPECT_EQ(refused.Number, PersistErrorNumber::ServerFailure);
        EXPECT_TRUE(refused.Description.contains(QStringLiteral("breaks off or is damaged")))
            << refused.Description.toStdString();
        expectUsable();
    }
}

// A reader let go of after its first row drains the copy.
TEST_F(ServerRowsTest, AReaderLetGoOfEarlyLeavesTheConnectionUsable)
{
    auto read = rows(QStringLiteral("SELECT g::text FROM generate_series(1, 100000) g"), {{QStringLiteral("g"), Text}});
    ASSERT_TRUE(read->next());
    EXPECT_EQ(read->text(0), QStringLiteral("1"));
    read.reset();
    expectUsable();
}

// A read is sized by the table's statistics where the server has them, without reading the
// table: rows deleted since the last analysis are still reckoned until the server looks again.
// A table never analysed is counted. (The server's own analysis is off for the table, so that
// it cannot run in between.)
TEST_F(ServerRowsTest, ATableIsSizedByItsStatisticsOrCountedWithoutThem)
{
    const auto &items = TimetableSchema::statements(TimetableSchema::ObjectTable::GanttItems);
    (void)server->psql(database, QStringLiteral("CREATE SCHEMA \"Other\"; "
                                                "CREATE TABLE \"Other\".\"GanttItems\" (\"ID\" bigint) "
                                                "WITH (autovacuum_enabled = false); "
                                                "INSERT INTO \"Other\".\"GanttItems\" SELECT generate_series(1, 1234)"));
    PgTimetableStorage storage(*connection, QStringLiteral("Other"));
    EXPECT_EQ(storage.rowCount(items), 1234);

    (void)server->psql(database, QStringLiteral("ANALYZE \"Other\".\"GanttItems\"; "
                                                "DELETE FROM \"Other\".\"GanttItems\" WHERE \"ID\" > 617"));
    EXPECT_EQ(storage.rowCount(items), 1234);
    (void)server->psql(database, QStringLiteral("VACUUM ANALYZE \"Other\".\"GanttItems\""));
    EXPECT_EQ(storage.rowCount(items), 617);
}

} // namespace
