#pragma once

#include "persist/pg_connection.h"
#include "persist/timetable_storage.h"

#include <optional>
#include <vector>

// Writes the rows of one table on a database server. Rows are gathered and sent together: a few
// in one statement, many through COPY into a scratch table of the transaction and from
// there into the table, replacing rows of the same id. A table this transaction created takes
// its rows through COPY directly. New objects take the ids after the highest the table has held;
// the table's identity is moved past every id stored, so that it never hands out one twice.
class PgTableWriter final : public iTableWriter
{
public:
    PgTableWriter(PgConnection &connection, const TimetableSchema::TableStatements &table, QString qualified,
                  Ids ids, bool createdInThisTransaction);

    long write(long id, const std::function<void(iRowValues &)> &bindValues) override;
    void finish() override;

private:
    long nextId();
    void flush();
    void sendInOneStatement();
    void sendThroughCopy();
    [[nodiscard]] QByteArray copyText() const;

    PgConnection &m_connection;
    const TimetableSchema::TableStatements &m_table;
    QString m_qualified;
    QString m_columnList;
    QString m_onConflict;
    Ids m_ids;
    bool m_fresh;
    bool m_scratchReady = false;
    std::vector<std::vector<PgValue>> m_pending;
    std::optional<long> m_lastId;
    long m_highestGivenId = 0;
};
