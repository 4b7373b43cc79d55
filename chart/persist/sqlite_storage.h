/*
 * Gives the timetable reader and writer one SQLite connection to a timetable file behind the
 * iTimetableStorage interface, with at most one transaction open at a time.
 */
#pragma once

#include "persist/sqlite_db.h"
#include "persist/timetable_storage.h"

#include <optional>

// A timetable file as the reader and the writer see it: one connection to the file.
class SqliteTimetableStorage final : public iTimetableStorage
{
public:
    // Opens the file in the given mode; a failed open throws SqliteError, so no storage object
    // comes into being.
    SqliteTimetableStorage(const QString &path, SqliteDb::Mode mode);

    [[nodiscard]] SqliteDb &db() { return m_db; }

    // The absolute path the connection opened.
    [[nodiscard]] QString name() const override { return m_db.path(); }
    [[nodiscard]] QStringList tableNames() override { return m_db.tableNames(); }
    void createTable(const TimetableSchema::TableStatements &table) override;
    [[nodiscard]] long rowCount(const TimetableSchema::TableStatements &table) override;
    [[nodiscard]] std::unique_ptr<iTableRows> select(const TimetableSchema::TableStatements &table) override;
    [[nodiscard]] std::unique_ptr<iTableRows> selectItems(const TimetableSchema::TableStatements &table,
                                                          const ItemSpan &span) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    [[nodiscard]] std::unique_ptr<iTableWriter> writer(const TimetableSchema::TableStatements &table,
                                                       iTableWriter::Ids ids) override;
    void deleteRows(const TimetableSchema::TableStatements &table, const std::vector<long> &ids) override;

private:
    SqliteDb m_db;
    // Filled by begin and emptied by commit or rollback; emptying it while the transaction is
    // still open rolls it back.
    std::optional<SqliteTransaction> m_transaction;
};
