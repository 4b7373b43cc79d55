#pragma once

#include "korvane_gantt_internal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The tables of the timetable file, with the statements that create them and the statements
// that store and delete one object. All values go in as bound parameters.
namespace TimetableSchema {

extern const QString CreateControl;
extern const QString SelectControl;   // the property block, row 1
extern const QString UpdateControl;   // ?1 block
extern const QString InsertControl;   // ?1 block
extern const QString CreateCoreTimes;
extern const QString SelectCoreTimes;
extern const QString UpdateCoreTimes; // ?1 weekday, then Start0, End0 ... Start6, End6
extern const QString InsertCoreTimes;
constexpr int CoreTimeIntervals = 7;

// The object tables, in the order a save stores them.
enum class ObjectTable { RowHeadings, Resources, Layers, Styles, GanttItems, TimeBlocks, Tasks };
constexpr int ObjectTableCount = 7;

struct TableStatements {
    QString name;
    QString create;
    // The columns in the order they are written; [ID] first.
    QStringList columns;
    QString selectAll;
    // "DELETE FROM [X] WHERE ID=" with the id bound.
    QString deleteById;
    // Sets every column but [ID] (?2 ...) of the row whose [ID] is ?1.
    QString update;
    // Inserts a row with every column; a NULL [ID] lets the engine assign the next id.
    QString insert;
};

[[nodiscard]] KORVANE_GANTT_INTERNAL const TableStatements &statements(ObjectTable table);

// The property block's table (its select reads row 1 only) and the core times' table, whose ids
// are the weekdays, in the same form as the object tables.
[[nodiscard]] const TableStatements &controlTable();
[[nodiscard]] const TableStatements &coreTimesTable();

// Every table of a timetable in the order a new one creates them: [Control], [CoreTimes], then
// the object tables.
[[nodiscard]] std::vector<const TableStatements *> allTables();

// The tables a timetable file must hold before it is read; [Tasks] is added to older files.
[[nodiscard]] QStringList requiredForReading();

} // namespace TimetableSchema
