#include "persist/sqlite_storage.h"

#include "persist/stored_values.h"

namespace {

// A row identified by [ID] is updated in place; when the file has no such row (a new object, or
// one saved into another file) it is inserted. Objects never saved get their id from the engine.
// Statements are prepared once per save, and only when something is written.
class SqliteTableWriter final : public iTableWriter
{
public:
    SqliteTableWriter(SqliteDb &db, const TimetableSchema::TableStatements &table, Ids ids)
        : m_db(db), m_table(table), m_ids(ids)
    {
    }

    long write(long id, const std::function<void(iRowValues &)> &bindValues) override
    {
        const bool saved = m_ids == Ids::GivenIds || id >= 1;
        if (saved) {
            SqliteStatement &update = statement(m_update, m_table.update);
            update.bind(1, id);
            bindValues(update);
            update.execute();
            if (m_db.changes() > 0)
                return id;
        }
        SqliteStatement &insert = statement(m_insert, m_table.insert);
        if (saved)
            insert.bind(1, id);
        else
            insert.bindNull(1);
        bindValues(insert);
        insert.execute();
        return saved ? id : static_cast<long>(m_db.lastInsertId());
    }

private:
    SqliteStatement &statement(std::optional<SqliteStatement> &slot, const QString &text)
    {
        if (!slot)
            slot.emplace(m_db.prepare(text));
        return *slot;
    }

    SqliteDb &m_db;
    const TimetableSchema::TableStatements &m_table;
    Ids m_ids;
    std::optional<SqliteStatement> m_update;
    std::optional<SqliteStatement> m_insert;
};

// The engine picks the items by their dates as the reader reads them. A date the reader cannot
// read is taken, so that it fails the read as it fails a read of every item.
const char *const TouchesSpan = "korvane_touches_span";

bool touchesSpan(QByteArrayView start, QByteArrayView end, double from, double to)
{
    try {
        return ItemSpan{from, to}.touches(StoredValue::dateFromUtf8(start), StoredValue::dateFromUtf8(end));
    } catch (...) {
        return true;
    }
}

} // namespace

SqliteTimetableStorage::SqliteTimetableStorage(const QString &path, SqliteDb::Mode mode) : m_db(path, mode)
{
}

void SqliteTimetableStorage::createTable(const TimetableSchema::TableStatements &table)
{
    m_db.execute(table.create);
}

long SqliteTimetableStorage::rowCount(const TimetableSchema::TableStatements &table)
{
    SqliteStatement count = m_db.prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(table.name));
    return count.step() ? static_cast<long>(count.integer(0)) : 0;
}

std::unique_ptr<iTableRows> SqliteTimetableStorage::select(const TimetableSchema::TableStatements &table)
{
    return std::make_unique<SqliteStatement>(m_db.prepare(table.selectAll));
}

std::unique_ptr<iTableRows> SqliteTimetableStorage::selectItems(const TimetableSchema::TableStatements &table,
                                                                const ItemSpan &span)
{
    m_db.defineFunction(TouchesSpan, touchesSpan);
    auto select = std::make_unique<SqliteStatement>(m_db.prepare(
        table.selectAll + QStringLiteral(" WHERE %1([StartDate], [EndDate], ?1, ?2)").arg(QLatin1String(TouchesSpan))));
    select->bind(1, span.from);
    select->bind(2, span.to);
    return select;
}

void SqliteTimetableStorage::begin()
{
    m_transaction.emplace(m_db);
}

void SqliteTimetableStorage::commit()
{
    m_transaction->commit();
    m_transaction.reset();
}

void SqliteTimetableStorage::rollback() noexcept
{
    m_transaction.reset();
}

std::unique_ptr<iTableWriter> SqliteTimetableStorage::writer(const TimetableSchema::TableStatements &table,
                                                             iTableWriter::Ids ids)
{
    return std::make_unique<SqliteTableWriter>(m_db, table, ids);
}

void SqliteTimetableStorage::deleteRows(const TimetableSchema::TableStatements &table, const std::vector<long> &ids)
{
    if (ids.empty())
        return;
    SqliteStatement remove = m_db.prepare(table.deleteById);
    for (long id : ids) {
        remove.bind(1, id);
        remove.execute();
    }
}
