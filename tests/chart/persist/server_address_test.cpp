/*
 * Checks ServerAddress and timetableNameProblem. Each valid address is parsed into its parts and
 * must be written back by text() exactly as given, and isAddress tells a server address from a
 * file path. Each malformed address must throw a ChartError numbered BadServerAddress whose
 * message names the problem and never repeats a password.
 */
#include "model/chart_error.h"
#include "persist/persist_errors.h"
#include "persist/server_address.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerAddress, ThePartsReadAndWriteBack)
{
    struct Case {
        const char *text;
        const char *user, *host;
        int port;
        const char *database, *timetable, *sslmode;
    };
    const Case cases[] = {
        {"postgresql://db.example.org/plans?timetable=Workshop", "", "db.example.org", 0, "plans", "Workshop", ""},
        {"postgresql://anna@db:6543/plans?timetable=North%20Site&sslmode=verify-full", "anna", "db", 6543, "plans",
         "North Site", "verify-full"},
        {"postgresql://%2Fvar%2Frun%2Fpostgresql:5432/plans?timetable=w", "", "/var/run/postgresql", 5432, "plans",
         "w", ""},
        {"postgresql://[::1]:5433/plans?timetable=w", "", "::1", 5433, "plans", "w", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const ServerAddress address = ServerAddress::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(address.user, QString::fromUtf8(c.user));
        EXPECT_EQ(address.host, QString::fromUtf8(c.host));
        // An address without a port leaves port empty, compared here as 0.
        EXPECT_EQ(address.port.value_or(0), c.port);
        EXPECT_EQ(address.database, QString::fromUtf8(c.database));
        EXPECT_EQ(address.timetable, QString::fromUtf8(c.timetable));
        EXPECT_EQ(address.sslmode, QString::fromUtf8(c.sslmode));
        // text() must rebuild the input exactly, its percent-encoding and the brackets of an IPv6
        // host included.
        EXPECT_EQ(address.text(), QString::fromUtf8(c.text));
    }
    // The scheme is recognised whatever its letter case.
    EXPECT_TRUE(ServerAddress::isAddress(QStringLiteral("POSTGRESQL://h/d?timetable=t")));
    EXPECT_FALSE(ServerAddress::isAddress(QStringLiteral("/home/anna/plan.rcd")));
}

TEST(ServerAddress, MalformedAddressesSayWhatIsWrong)
{
    const std::pair<const char *, const char *> cases[] = {
        {"postgresql://h/d", "no timetable"},
        {"postgresql://h?timetable=t", "no database"},
        {"postgresql:///d?timetable=t", "no host"},
        {"postgresql://h:/d?timetable=t", "no port"},
        {"postgresql://h:0/d?timetable=t", "port"},
        {"postgresql://anna:pw@h/d?timetable=t", "no password"},
        {"postgresql://h/d?timetable=t&password=pw", "no password"},
        {"postgresql://h/d?timetable=t&sslmode=maybe", "sslmode"},
        {"postgresql://h/d?timetable=t&options=-c", "unknown setting"},
        {"postgresql://h/d?timetable=a%22b", "letters"},
        {"postgresql://h/d?timetable=a;drop", "letters"},
        {"postgresql://h/d?timetable=pg_temp", "pg_"},
        {"postgresql://[::1/d?timetable=t", "not closed"},
    };
    // Each case must be refused, and its message must contain the given fragment.
    for (const auto &[text, why] : cases) {
        SCOPED_TRACE(text);
        try {
            (void)ServerAddress::parse(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted";
        } catch (const ChartError &e) {
            EXPECT_EQ(e.Number, PersistErrorNumber::BadServerAddress);
            EXPECT_TRUE(e.Description.contains(QLatin1String(why))) << e.Description.toStdString();
            // A password given in the address must not appear in the message.
            EXPECT_FALSE(e.Description.contains(QLatin1String(":pw"))) << "shows the password";
        }
    }
    // 64 characters are refused and 63 accepted, which matches PostgreSQL's 63-byte limit on
    // identifiers.
    EXPECT_EQ(timetableNameProblem(QString(64, QLatin1Char('x'))).isEmpty(), false);
    EXPECT_TRUE(timetableNameProblem(QString(63, QLatin1Char('x'))).isEmpty());
}

} // namespace
