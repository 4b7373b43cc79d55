/*
 * Finds the suite's database server through the env file that its start script leaves in the state
 * folder. Gives tests helpers to run psql against that server, to make a fresh database per test
 * and to build a timetable address. testServer reads the file once per process and caches the
 * result, so a server started after the first call is not seen. Database names carry the process
 * id and a counter, so parallel test processes and repeated calls do not collide.
 */
#include "support/test_server.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace korvane::test {

namespace {

std::optional<TestServer> readState()
{
    QFile env(QStringLiteral(KORVANE_PG_TEST_STATE "/env"));
    if (!env.open(QIODevice::ReadOnly))
        return std::nullopt;
    QHash<QString, QString> values;
    // Each line is split at its first '=', so a value may itself contain '='; lines without one,
    // or starting with one, are skipped.
    for (const QByteArray &line : env.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    TestServer server;
    server.host = values.value(QStringLiteral("KORVANE_PG_HOST"));
    server.port = values.value(QStringLiteral("KORVANE_PG_PORT")).toInt();
    server.user = values.value(QStringLiteral("KORVANE_PG_USER"));
    server.passwordRole = values.value(QStringLiteral("KORVANE_PG_PASSWORD_ROLE"));
    server.password = values.value(QStringLiteral("KORVANE_PG_PASSWORD"));
    server.bin = values.value(QStringLiteral("KORVANE_PG_BIN"));
    server.dataFolder = values.value(QStringLiteral("KORVANE_PG_DATA"));
    // A missing host, or a port that toInt cannot parse and so reads as 0, means no usable server.
    if (server.host.isEmpty() || server.port == 0)
        return std::nullopt;
    return server;
}

} // namespace

const TestServer *testServer()
{
    // Read once per process; later calls return the same pointer or null.
    static const std::optional<TestServer> server = readState();
    return server ? &*server : nullptr;
}

bool serverRequired()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

QString TestServer::psql(const QString &database, const QString &sql) const
{
    QProcess process;
    // -X skips the user's psqlrc, -A and -t give unaligned rows without headers, and ON_ERROR_STOP
    // makes a failing statement end psql with a non-zero exit.
    process.start(bin + QStringLiteral("/psql"),
                  {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                   QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), host,
                   QStringLiteral("-p"), QString::number(port), QStringLiteral("-U"), user,
                   QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
    // A failure is added as a non-fatal gtest failure and an empty string is returned, so the
    // caller carries on.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "psql failed: " << sql.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString TestServer::newDatabase(const QString &hint) const
{
    static QAtomicInt counter;
    // Example: hint "MyTest", pid 4242 and counter 0 give t_mytest_4242_0.
    QString name = QStringLiteral("t_%1_%2_%3")
                       .arg(hint.toLower())
                       .arg(QCoreApplication::applicationPid())
                       .arg(counter.fetchAndAddRelaxed(1));
    // Every character other than a lower-case letter, digit or underscore becomes an underscore,
    // so the name can sit inside the quoted identifier as it is.
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    // PostgreSQL identifiers hold at most 63 bytes. After the replace the name is ASCII, and
    // keeping its right end keeps the pid and counter that make it unique.
    name = name.right(63);
    (void)psql(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
    return name;
}

QString TestServer::databaseForCurrentTest() const
{
    // current_test_info is null when no test is running, so this may only be called from within a
    // test.
    return newDatabase(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

QString TestServer::address(const QString &database, const QString &timetable, const QString &asUser) const
{
    // The host is a socket folder, so it is percent-encoded to keep its slashes out of the
    // address's path.
    return QStringLiteral("postgresql://%1@%2:%3/%4?timetable=%5")
        .arg(asUser.isEmpty() ? user : asUser,
             QString::fromLatin1(QUrl::toPercentEncoding(host)), QString::number(port), database,
             QString::fromLatin1(QUrl::toPercentEncoding(timetable)));
}

} // namespace korvane::test
