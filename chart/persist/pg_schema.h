#pragma once

#include "persist/timetable_schema.h"

#include <QString>
#include <QStringList>

class PgConnection;

// The timetable's tables on a database server: the same tables and columns as in the file, in
// the same order, each type mapped onto the server's own. The file's engine never holds a
// VARCHAR to its width, so texts of every width are the server's text: a timetable that a file
// holds, the server holds too.
namespace PgSchema {

// The column names in the order the file's CREATE TABLE gives them.
[[nodiscard]] QStringList columnsInOrder(const TimetableSchema::TableStatements &table);

// "CREATE TABLE <qualified> (...)" for the server. [ID] keeps its meaning: the file's
// AUTOINCREMENT ids become an identity column, which hands out ids past every id stored.
[[nodiscard]] QString createTable(const PgConnection &connection, const TimetableSchema::TableStatements &table,
                                  const QString &qualified);

} // namespace PgSchema
