#pragma once

#include <QString>

#include <gtest/gtest.h>

// The suite's own database server: a throwaway cluster that scripts/pg-test-server starts before
// the tests that need it (their CTest fixture) and stops after them.
namespace korvane::test {

struct TestServer {
    QString host; // the socket folder
    int port = 0;
    QString user;             // owns the cluster, trusted
    QString passwordRole;     // must give its password
    QString password;
    QString bin;              // the server's programs (psql, pg_ctl)
    QString dataFolder;

    // A new, empty database for one test, named after `hint`.
    [[nodiscard]] QString newDatabase(const QString &hint) const;
    // A new, empty database named after the running test.
    [[nodiscard]] QString databaseForCurrentTest() const;
    // The address of a timetable, as the owner unless another user is given.
    [[nodiscard]] QString address(const QString &database, const QString &timetable,
                                  const QString &asUser = {}) const;
    // Runs one statement with psql as the owner and returns its unaligned output.
    [[nodiscard]] QString psql(const QString &database, const QString &sql) const;
};

// The running server, or null when none runs (then the test skips, or fails under CI=true).
[[nodiscard]] const TestServer *testServer();
[[nodiscard]] bool serverRequired();

} // namespace korvane::test

// Binds `server` to the suite's server, or ends the test.
#define KORVANE_REQUIRE_TEST_SERVER(server)                                                              \
    const ::korvane::test::TestServer *server = ::korvane::test::testServer();                         \
    if (!server) {                                                                                     \
        if (::korvane::test::serverRequired())                                                         \
            FAIL() << "the suite's database server is not running (scripts/pg-test-server)";           \
        GTEST_SKIP() << "no database server installed";                                                 \
    }
