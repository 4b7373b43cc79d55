#include "persist/pg_storage.h"

#include "persist/pg_connection.h"
#include "persist/pg_rows.h"
#include "persist/pg_schema.h"
#include "persist/pg_table_writer.h"

namespace {

QList<PgValue> idArray(const std::vector<long> &ids)
{
    QByteArray array = "{";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            array += ',';
        array += QByteArray::number(qlonglong(ids[i]));
    }
    array += '}';
    return {array};
}

} // namespace

PgTimetableStorage::PgTimetableStorage(PgConnection &connection, const QString &timetable)
    : m_connection(connection), m_timetable(timetable), m_schema(connection.quoteIdentifier(timetable))
{
}

QString PgTimetableStorage::name() const
{
    return m_connection.name();
}

QString PgTimetableStorage::qualified(const QString &table) const
{
    return m_schema + QLatin1Char('.') + m_connection.quoteIdentifier(table);
}

bool PgTimetableStorage::exists()
{
    return m_connection.exec(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = $1"), {m_timetable.toUtf8()})
               .rows() > 0;
}

const PgTimetableStorage::Layout &PgTimetableStorage::layout()
{
    if (m_layout)
        return *m_layout;
    const PgResult result = m_connection.exec(
        QStringLiteral("SELECT c.relname, a.attname, a.atttypid FROM pg_class c "
                       "JOIN pg_namespace n ON n.oid = c.relnamespace "
                       "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                       "WHERE n.nspname = $1 AND c.relkind IN ('r', 'p') ORDER BY c.relname, a.attnum"),
        {m_timetable.toUtf8()});
    Layout tables;
    for (int r = 0; r < result.rows(); ++r)
        tables[result.text(r, 0)].push_back({result.text(r, 1), result.text(r, 2).toUInt()});
    m_layout = std::move(tables);
    return *m_layout;
}

QStringList PgTimetableStorage::tableNames()
{
    return layout().keys();
}

void PgTimetableStorage::createTable(const TimetableSchema::TableStatements &table)
{
    if (!m_schemaMade)
        m_connection.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(m_schema));
    m_schemaMade = true;
    m_layout.reset();
    m_connection.exec(PgSchema::createTable(m_connection, table, qualified(table.name)));
    if (m_inTransaction)
        m_createdInTransaction.insert(table.name);
}

// Counting reads the whole table on the server, a good part of what copying it out costs, so a
// table's statistics give its size where the server has them: rows a page when it was last
// analysed, times the pages it has now, as the server's planner reckons. A table never analysed
// (reltuples below 0: new, until the server's autovacuum has looked at it) is counted.
long PgTimetableStorage::rowCount(const TimetableSchema::TableStatements &table)
{
    const QString name = qualified(table.name);
    const PgResult estimate = m_connection.exec(
        QStringLiteral("SELECT round(reltuples::float8 / relpages * (pg_relation_size(oid) / "
                       "current_setting('block_size')::bigint))::bigint FROM pg_class "
                       "WHERE oid = to_regclass($1) AND reltuples >= 0 AND relpages > 0"),
        {name.toUtf8()});
    if (estimate.rows() > 0)
        return estimate.text(0, 0).toLong();
    const PgResult result = m_connection.exec(QStringLiteral("SELECT count(*) FROM %1").arg(name));
    return result.text(0, 0).toLong();
}

// In the order of the ids, which is the order a file gives its rows in.
// A table the catalog does not show fails as the server refuses the copy.
std::unique_ptr<iTableRows> PgTimetableStorage::select(const TimetableSchema::TableStatements &table)
{
    return std::make_unique<PgRows>(
        m_connection,
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(qualified(table.name), m_connection.quoteIdentifier(QStringLiteral("ID"))),
        layout().value(table.name), name());
}

void PgTimetableStorage::begin()
{
    m_layout.reset();
    m_connection.begin();
    m_inTransaction = true;
    m_createdInTransaction.clear();
}

void PgTimetableStorage::commit()
{
    if (m_beforeCommit)
        m_beforeCommit();
    m_connection.exec(QStringLiteral("COMMIT"));
    m_inTransaction = false;
    m_createdInTransaction.clear();
}

void PgTimetableStorage::rollback() noexcept
{
    m_inTransaction = false;
    m_schemaMade = false;
    m_createdInTransaction.clear();
    m_layout.reset();
    try {
        m_connection.exec(QStringLiteral("ROLLBACK"));
    } catch (const ChartError &) {
        // A lost connection has ended the transaction on the server already.
    }
}

std::unique_ptr<iTableWriter> PgTimetableStorage::writer(const TimetableSchema::TableStatements &table,
                                                         iTableWriter::Ids ids)
{
    return std::make_unique<PgTableWriter>(m_connection, table, qualified(table.name), ids,
                                           m_createdInTransaction.contains(table.name));
}

void PgTimetableStorage::deleteRows(const TimetableSchema::TableStatements &table, const std::vector<long> &ids)
{
    if (ids.empty())
        return;
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ANY($1::bigint[])")
                          .arg(qualified(table.name), m_connection.quoteIdentifier(QStringLiteral("ID"))),
                      idArray(ids));
}
