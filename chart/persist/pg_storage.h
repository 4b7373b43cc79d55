#pragma once

#include "korvane_gantt_internal.h"
#include "persist/pg_rows.h"
#include "persist/timetable_storage.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <optional>

class PgConnection;

// A timetable held on a database server: one schema of the connection's database, named by the
// timetable. Whole tables are read and written through COPY.
class KORVANE_GANTT_INTERNAL PgTimetableStorage final : public iTimetableStorage
{
public:
    // `timetable` has passed timetableNameProblem; it is quoted wherever it is used.
    PgTimetableStorage(PgConnection &connection, const QString &timetable);

    // True when the database holds a schema of that name.
    [[nodiscard]] bool exists();

    [[nodiscard]] QString name() const override;
    [[nodiscard]] QStringList tableNames() override;
    void createTable(const TimetableSchema::TableStatements &table) override;
    // The server's estimate where it has statistics of the table, else the exact count.
    [[nodiscard]] long rowCount(const TimetableSchema::TableStatements &table) override;
    [[nodiscard]] std::unique_ptr<iTableRows> select(const TimetableSchema::TableStatements &table) override;
    void begin() override;
    void commit() override;
    void rollback() noexcept override;
    [[nodiscard]] std::unique_ptr<iTableWriter> writer(const TimetableSchema::TableStatements &table,
                                                       iTableWriter::Ids ids) override;
    void deleteRows(const TimetableSchema::TableStatements &table, const std::vector<long> &ids) override;

    // A step every save runs last inside its transaction, just before it commits: what it
    // writes or sends becomes visible with the save or not at all.
    void setBeforeCommit(std::function<void()> step) { m_beforeCommit = std::move(step); }

private:
    using Layout = QHash<QString, std::vector<PgColumn>>;

    [[nodiscard]] QString qualified(const QString &table) const;
    // Every table of the timetable with its columns in their order, from one look at the
    // server's catalog; looked at again once this storage has created or dropped a table.
    [[nodiscard]] const Layout &layout();

    PgConnection &m_connection;
    QString m_timetable;
    QString m_schema; // quoted
    bool m_inTransaction = false;
    bool m_schemaMade = false;
    // The tables this transaction created, which writers fill through COPY directly.
    QSet<QString> m_createdInTransaction;
    std::function<void()> m_beforeCommit;
    std::optional<Layout> m_layout;
};
