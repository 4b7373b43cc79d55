/*
 * Reads and creates whole timetables on a database server. Each call parses the address, builds
 * its own connection and a PgTimetableStorage for the named timetable, and hands that storage to
 * the shared timetable reader or writer.
 */
#include "persist/server_timetable.h"

#include "model/chart_error.h"
#include "persist/persist_errors.h"
#include "persist/pg_connection.h"
#include "persist/pg_storage.h"
#include "persist/server_address.h"
#include "persist/timetable_reader.h"
#include "persist/timetable_writer.h"

void readServerTimetable(clsChartModel &model, iTimetableTarget &target, const QString &address)
{
    const ServerAddress parsed = ServerAddress::parse(address);
    PgConnection connection(parsed);
    PgTimetableStorage storage(connection, parsed.timetable);
    // A read-only, repeatable-read transaction gives every table read the same snapshot, so a save
    // by another planner is seen whole or not at all.
    connection.begin(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    if (!storage.exists())
        throw ChartError(PersistErrorNumber::NoSuchTimetable,
                         QStringLiteral("\"%1\": the database holds no timetable \"%2\"")
                             .arg(connection.name(), parsed.timetable));
    readTimetable(model, target, storage, TimetableAccess::LeaveFileAsItIs);
    // Nothing was written; the commit only ends the snapshot.
    connection.exec(QStringLiteral("COMMIT"));
}

void writeNewServerTimetable(clsChartModel &model, const iTimetableSource &source, const QString &address)
{
    const ServerAddress parsed = ServerAddress::parse(address);
    PgConnection connection(parsed);
    PgTimetableStorage storage(connection, parsed.timetable);
    if (storage.exists())
        throw ChartError(PersistErrorNumber::TimetableExists,
                         QStringLiteral("\"%1\": the database holds a timetable \"%2\" already")
                             .arg(connection.name(), parsed.timetable));
    writeTimetable(model, source, storage, true);
}
