#pragma once

#include "korvane_gantt_internal.h"
#include "persist/item_span.h"
#include "persist/stored_row.h"
#include "persist/timetable_schema.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Writes the rows of one table within a save. A row identified by [ID] replaces the stored row
// with that id, or is added when there is none. With ObjectIds an id below 1 is an object never
// saved, which receives the next id of the table; with GivenIds (the weekdays of the core
// times) every id is stored as given, 0 included.
class KORVANE_GANTT_INTERNAL iTableWriter
{
public:
    enum class Ids { ObjectIds, GivenIds };

    virtual ~iTableWriter() = default;

    // `bindValues` binds every column after [ID] (positions from 2). Returns the row's id.
    virtual long write(long id, const std::function<void(iRowValues &)> &bindValues) = 0;
    // Stores what the writer still holds; a storage may gather rows to send them at once.
    virtual void finish() {}
};

// Where a timetable's tables are kept: a timetable file or a database server. The reader and the
// writer go through this; a failure throws ChartError.
class KORVANE_GANTT_INTERNAL iTimetableStorage
{
public:
    virtual ~iTimetableStorage() = default;

    // The file's path or the server address, for messages.
    [[nodiscard]] virtual QString name() const = 0;
    [[nodiscard]] virtual QStringList tableNames() = 0;
    [[nodiscard]] bool hasTable(const QString &table) { return tableNames().contains(table, Qt::CaseInsensitive); }
    virtual void createTable(const TimetableSchema::TableStatements &table) = 0;

    // The rows the table holds, which sizes a read (memory, progress): a storage that can only
    // count by reading the whole table may give an estimate.
    [[nodiscard]] virtual long rowCount(const TimetableSchema::TableStatements &table) = 0;
    // The rows the table's select reads, every column.
    [[nodiscard]] virtual std::unique_ptr<iTableRows> select(const TimetableSchema::TableStatements &table) = 0;
    // The rows of the Gantt item table that may touch the span: at least every row whose item
    // touches it, and any row whose stored dates cannot be told without reading them; in the
    // order select() gives. A storage that cannot choose gives every row.
    [[nodiscard]] virtual std::unique_ptr<iTableRows> selectItems(const TimetableSchema::TableStatements &table,
                                                                  const ItemSpan &)
    {
        return select(table);
    }

    // A save runs between begin() and commit(); a save that throws calls rollback(), which
    // leaves the stored timetable as it was.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;
    [[nodiscard]] virtual std::unique_ptr<iTableWriter> writer(const TimetableSchema::TableStatements &table,
                                                               iTableWriter::Ids ids) = 0;
    virtual void deleteRows(const TimetableSchema::TableStatements &table, const std::vector<long> &ids) = 0;
};
