#include "persist/pg_table_writer.h"

#include <algorithm>

namespace {

// Up to this many rows go in one statement; more go through COPY.
constexpr std::size_t SingleStatementRows = 16;
// Rows held before they are sent, which bounds the memory of a large save.
constexpr std::size_t RowsPerSend = 20000;

// One row's values in the server's text form, by 1-based position.
class PgRowValues final : public iRowValues
{
public:
    explicit PgRowValues(std::size_t columns) : values(columns) {}

    void bindNull(int position) override { at(position).reset(); }
    std::vector<PgValue> values;

protected:
    void bindInteger(int position, qint64 value) override { at(position) = QByteArray::number(value); }
    void bindReal(int position, double value) override { at(position) = QByteArray::number(value, 'g', 17); }
    void bindText(int position, const QString &value) override { at(position) = value.toUtf8(); }
    void bindBlob(int position, const QByteArray &value) override { at(position) = "\\x" + value.toHex(); }

private:
    PgValue &at(int position) { return values.at(std::size_t(position - 1)); }
};

// A value in COPY's text form: backslash, tab and line ends escaped, NULL as \N.
void appendCopyValue(QByteArray &out, const PgValue &value)
{
    if (!value) {
        out += "\\N";
        return;
    }
    for (const char c : *value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

PgTableWriter::PgTableWriter(PgConnection &connection, const TimetableSchema::TableStatements &table,
                             QString qualified, Ids ids, bool createdInThisTransaction)
    : m_connection(connection), m_table(table), m_qualified(std::move(qualified)), m_ids(ids),
      m_fresh(createdInThisTransaction)
{
    QStringList columns, updates;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const QString column = connection.quoteIdentifier(table.columns[c]);
        columns << column;
        if (c > 0)
            updates << QStringLiteral("%1 = EXCLUDED.%1").arg(column);
    }
    m_columnList = columns.join(QStringLiteral(", "));
    m_onConflict = QStringLiteral(" ON CONFLICT (%1) DO UPDATE SET %2").arg(columns.first(), updates.join(QStringLiteral(", ")));
}

long PgTableWriter::write(long id, const std::function<void(iRowValues &)> &bindValues)
{
    long rowId = id;
    if (m_ids == Ids::ObjectIds && id < 1)
        rowId = nextId();
    else if (m_ids == Ids::ObjectIds) {
        m_highestGivenId = std::max(m_highestGivenId, id);
        if (m_lastId)
            m_lastId = std::max(*m_lastId, id);
    }
    PgRowValues row(std::size_t(m_table.columns.size()));
    row.bind(1, static_cast<qint64>(rowId));
    bindValues(row);
    m_pending.push_back(std::move(row.values));
    if (m_pending.size() >= RowsPerSend)
        flush();
    return rowId;
}

// New ids continue from the highest id the table has ever handed out or holds, as the file's
// ids do. The table is locked against other writers until the transaction ends, so that no two
// saves take the same id; finish() moves the identity past the ids taken.
long PgTableWriter::nextId()
{
    if (!m_lastId) {
        m_connection.exec(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(m_qualified));
        const PgResult last = m_connection.exec(
            QStringLiteral("SELECT greatest(coalesce(max(%1), 0), coalesce(pg_sequence_last_value("
                           "pg_get_serial_sequence($1, 'ID')::regclass), 0)) FROM %2")
                .arg(m_connection.quoteIdentifier(QStringLiteral("ID")), m_qualified),
            {m_qualified.toUtf8()});
        // Ids of this save still held here are not in the table yet, and count as taken.
        m_lastId = std::max(last.text(0, 0).toLong(), m_highestGivenId);
    }
    const long id = ++*m_lastId;
    m_highestGivenId = std::max(m_highestGivenId, id);
    return id;
}

void PgTableWriter::finish()
{
    flush();
    if (m_highestGivenId > 0)
        m_connection.exec(QStringLiteral("SELECT setval(s, $2) FROM (SELECT pg_get_serial_sequence($1, 'ID')::regclass AS s) q "
                                         "WHERE $2::bigint > coalesce(pg_sequence_last_value(s), 0)"),
                          {m_qualified.toUtf8(), QByteArray::number(qlonglong(m_highestGivenId))});
    m_highestGivenId = 0;
}

void PgTableWriter::flush()
{
    if (m_pending.empty())
        return;
    if (m_pending.size() <= SingleStatementRows && !m_fresh)
        sendInOneStatement();
    else
        sendThroughCopy();
    m_pending.clear();
}

// A few rows go in one statement, which costs one trip to the server.
void PgTableWriter::sendInOneStatement()
{
    QStringList rows;
    QList<PgValue> values;
    for (const auto &row : m_pending) {
        QStringList parameters;
        for (const PgValue &value : row) {
            values << value;
            parameters << QStringLiteral("$%1").arg(values.size());
        }
        rows << QLatin1Char('(') + parameters.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    m_connection.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES %3%4")
                          .arg(m_qualified, m_columnList, rows.join(QStringLiteral(", ")), m_onConflict),
                      values);
}

QByteArray PgTableWriter::copyText() const
{
    QByteArray out;
    for (const auto &row : m_pending) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += '\t';
            appendCopyValue(out, row[c]);
        }
        out += '\n';
    }
    return out;
}

void PgTableWriter::sendThroughCopy()
{
    if (m_fresh) {
        m_connection.copyIn(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(m_qualified, m_columnList), copyText());
        return;
    }
    const QString scratch = m_connection.quoteIdentifier(QStringLiteral("korvane_incoming_") + m_table.name);
    if (!m_scratchReady) {
        m_connection.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (LIKE %2) ON COMMIT DROP")
                              .arg(scratch, m_qualified));
        m_scratchReady = true;
    }
    m_connection.exec(QStringLiteral("TRUNCATE %1").arg(scratch));
    m_connection.copyIn(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(scratch, m_columnList), copyText());
    m_connection.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3%4")
                          .arg(m_qualified, m_columnList, scratch, m_onConflict));
}
