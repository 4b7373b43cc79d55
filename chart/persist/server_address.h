#pragma once

#include "korvane_gantt_internal.h"

#include <QString>

#include <optional>

// The address of a timetable on a database server, accepted wherever a timetable's path is:
//
//   postgresql://[user@]host[:port]/database?timetable=NAME[&sslmode=MODE]
//
// The host may be a socket folder, written percent-encoded ("%2Fvar%2Frun%2Fpostgresql"). The
// timetable is one schema of the database. An address never holds a password: the client
// library finds it in the user's password file, service file or environment.
struct KORVANE_GANTT_INTERNAL ServerAddress {
    QString user;
    QString host;
    std::optional<int> port;
    QString database;
    QString timetable;
    // The client library's TLS mode; empty leaves it to the library's own settings.
    QString sslmode;

    // True when `text` is written as a server address rather than a file path.
    [[nodiscard]] static bool isAddress(const QString &text);
    // Reads an address; a malformed one, one holding a password, or a timetable name that is
    // not allowed throws ChartError (BadServerAddress) saying which part is wrong.
    [[nodiscard]] static ServerAddress parse(const QString &text);
    // The address written out again, as it is shown and kept in recent-file lists.
    [[nodiscard]] QString text() const;
    // True when both name one timetable. A host name compares in any letter case; the user, the
    // database, the timetable and a socket folder are the server's case-sensitive names.
    [[nodiscard]] bool sameTimetable(const ServerAddress &other) const;
};

// A timetable's name becomes a schema name: 1 to 63 bytes of letters, digits, spaces, "_" and
// "-", not starting with "pg_". Returns why a name is not allowed, or an empty text.
[[nodiscard]] KORVANE_GANTT_INTERNAL QString timetableNameProblem(const QString &name);
