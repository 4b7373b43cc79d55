/*
 * Wraps the SQLite C library for timetable files: SqliteDb owns one connection, SqliteStatement
 * one prepared statement on it, and SqliteTransaction a BEGIN that is rolled back unless
 * committed. Every failing engine call becomes a SqliteError carrying the primary result code and
 * the engine's message, with the file's path when the connection knows one. Bound texts and blobs
 * are checked against the stored-value limit before the engine sees them. A process-wide observer,
 * when set before a connection opens, receives the text of each statement run, with its bound
 * values expanded.
 */
#include "persist/sqlite_db.h"

#include "persist/persist_errors.h"
#include "persist/persist_limits.h"

#include <QFileInfo>

#include <memory>

#include <sqlite3.h>

namespace {

// Another planner may be reading the shared file at the moment we write it.
constexpr int BusyTimeoutMs = 2000;

// A function-local static, so the observer exists before its first use from any translation unit;
// an empty function means no observer.
std::function<void(const QString &)> &statementObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}

int traceStatement(unsigned type, void *, void *statement, void *)
{
    // Only statement starts are traced. The observer is checked on every call, so one removed
    // after a connection registered the trace stops receiving statements at once.
    if (type != SQLITE_TRACE_STMT || !statementObserver())
        return 0;
    // The engine allocates the expanded text and may return null; it must be released with
    // sqlite3_free.
    char *expanded = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    if (expanded) {
        statementObserver()(QString::fromUtf8(expanded));
        sqlite3_free(expanded);
    }
    return 0;
}

QString describe(sqlite3 *db, int resultCode)
{
    // With no connection there is no connection message, so the generic text for the code is used.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db))
                               : QString::fromUtf8(sqlite3_errstr(resultCode));
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return message;
    return QStringLiteral("%1 (%2)").arg(message, QString::fromUtf8(file));
}

[[noreturn]] void fail(sqlite3 *db, int resultCode)
{
    throw SqliteError(resultCode, describe(db, resultCode));
}

void checkStoredLength(qsizetype bytes)
{
    if (bytes > PersistLimit::ValueBytes)
        throw ChartError(PersistErrorNumber::ValueTooLong,
                         QStringLiteral("A value of %1 KiB cannot be stored: a timetable holds at most %2 KiB in "
                                        "one field")
                             .arg((bytes + 1023) / 1024)
                             .arg(PersistLimit::ValueBytes / 1024));
}

} // namespace

// Extended result codes are switched on for every connection, so the code is masked to its low
// byte, the primary code: SQLITE_IOERR_READ, 266, becomes SQLITE_IOERR, 10, and the error number
// becomes DatabaseBase + 10.
SqliteError::SqliteError(int resultCode, const QString &description)
    : ChartError(PersistErrorNumber::DatabaseBase + (resultCode & 0xff), description),
      m_resultCode(resultCode & 0xff)
{
}

bool SqliteError::isValueTooLong() const
{
    return m_resultCode == SQLITE_TOOBIG;
}

// --- SqliteStatement ---------------------------------------------------------------------------

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql) : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(m_db, text.constData(), static_cast<int>(text.size()),
                                      &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail(m_db, rc);
    // Column names are case-folded once here so that column() can ignore letter case; when two
    // columns share a name, the later index wins because QHash::insert replaces.
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i)
        m_columns.insert(QString::fromUtf8(sqlite3_column_name(m_stmt, i)).toCaseFolded(), i);
}

SqliteStatement::~SqliteStatement()
{
    release();
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_columns(std::move(other.m_columns)),
      m_texts(std::move(other.m_texts))
{
    other.m_stmt = nullptr;
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    if (this != &other) {
        release();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_columns = std::move(other.m_columns);
        m_texts = std::move(other.m_texts);
        other.m_stmt = nullptr;
    }
    return *this;
}

void SqliteStatement::release() noexcept
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

void SqliteStatement::check(int resultCode) const
{
    if (resultCode != SQLITE_OK)
        fail(m_db, resultCode);
}

void SqliteStatement::bindInteger(int position, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, position, value));
}

void SqliteStatement::bindReal(int position, double value)
{
    check(sqlite3_bind_double(m_stmt, position, value));
}

void SqliteStatement::bindText(int position, const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    // The limit is checked on the UTF-8 byte count, the size that is actually stored, and not on
    // the QString's length.
    checkStoredLength(utf8.size());
    // SQLITE_TRANSIENT makes the engine copy the bytes, because utf8 is destroyed when this method
    // returns.
    check(sqlite3_bind_text64(m_stmt, position, utf8.constData(),
                              static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
}

void SqliteStatement::bindBlob(int position, const QByteArray &value)
{
    checkStoredLength(value.size());
    check(sqlite3_bind_blob64(m_stmt, position, value.constData(),
                              static_cast<sqlite3_uint64>(value.size()), SQLITE_TRANSIENT));
}

void SqliteStatement::bindNull(int position)
{
    check(sqlite3_bind_null(m_stmt, position));
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Reset to clear the statement's error state; the step's own code is the one reported.
    const QString description = describe(m_db, rc);
    sqlite3_reset(m_stmt);
    throw SqliteError(rc, description);
}

void SqliteStatement::execute()
{
    // Any rows are stepped through and dropped. reset then clears the bindings as well, so a value
    // left from this run cannot reach the next one.
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset()
{
    check(sqlite3_reset(m_stmt));
    check(sqlite3_clear_bindings(m_stmt));
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

int SqliteStatement::column(const QString &name) const
{
    return m_columns.value(name.toCaseFolded(), -1);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    if (!data)
        return QString();
    return m_texts.text(column, data, sqlite3_column_bytes(m_stmt, column));
}

std::optional<QString> SqliteStatement::sharedText(int column, QByteArrayView utf8) const
{
    // An empty view, from NULL or from empty text, is read through text() rather than from the
    // pool.
    if (utf8.isEmpty())
        return text(column);
    if (const QString *pooled = m_texts.shared(column, utf8.data(), utf8.size()))
        return *pooled;
    return std::nullopt;
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return data ? QByteArrayView(data, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QByteArray SqliteStatement::blob(int column) const
{
    const void *data = sqlite3_column_blob(m_stmt, column);
    // NULL and a zero-length blob both read as an empty QByteArray, since the engine returns a
    // null pointer for either.
    return data ? QByteArray(static_cast<const char *>(data), sqlite3_column_bytes(m_stmt, column))
                : QByteArray();
}

// --- SqliteDb ----------------------------------------------------------------------------------

SqliteDb::SqliteDb(const QString &path, Mode mode)
    // An absolute path never reads as a "file:" URI, so no part of it can change how it opens.
    : m_path(QFileInfo(path).absoluteFilePath())
{
    int flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::ReadWrite)
        flags = SQLITE_OPEN_READWRITE;
    else if (mode == Mode::Create)
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // A connection belongs to the one thread that opened it, so the engine need not lock it on
    // every call.
    flags |= SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still leave a connection handle, which holds the more precise message
        // and must be closed; with no handle, closing a null pointer does nothing.
        const QString description = QStringLiteral("%1 (%2)").arg(
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc)),
            m_path);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SqliteError(rc, description);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A statement waits up to BusyTimeoutMs for another reader's lock to clear before it fails
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);
    // The trace is registered only when an observer is already set at open time, so connections
    // opened earlier are never traced.
    if (statementObserver())
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, traceStatement, nullptr);
}

SqliteDb::~SqliteDb()
{
    // close_v2 puts off the close until the statements still alive on this connection are
    // finalized, so a SqliteStatement that outlives its SqliteDb does not stop the close.
    sqlite3_close_v2(m_db);
}

SqliteStatement SqliteDb::prepare(const QString &sql)
{
    return SqliteStatement(m_db, sql);
}

void SqliteDb::execute(const QString &sql)
{
    prepare(sql).execute();
}

qint64 SqliteDb::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

int SqliteDb::changes() const
{
    return sqlite3_changes(m_db);
}

QStringList SqliteDb::tableNames()
{
    QStringList names;
    SqliteStatement query =
        prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (query.step())
        names << query.text(0);
    return names;
}

namespace {

QByteArrayView valueText(sqlite3_value *value)
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_value_text(value));
    return data ? QByteArrayView(data, sqlite3_value_bytes(value)) : QByteArrayView();
}

void callTextPairTest(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto &test = *static_cast<const SqliteDb::TextPairTest *>(sqlite3_user_data(context));
    // NULL arguments read as empty views, and the engine converts the last two arguments to
    // doubles.
    const bool passed = test(valueText(values[0]), valueText(values[1]), sqlite3_value_double(values[2]),
                             sqlite3_value_double(values[3]));
    sqlite3_result_int(context, passed ? 1 : 0);
}

void destroyTextPairTest(void *test)
{
    const std::unique_ptr<SqliteDb::TextPairTest> owned(static_cast<SqliteDb::TextPairTest *>(test));
}

} // namespace

void SqliteDb::defineFunction(const char *name, TextPairTest test)
{
    // The engine owns the test from here, also when the definition fails: a statement may keep
    // the connection, and the test with it, beyond this object.
    auto *owned = std::make_unique<TextPairTest>(std::move(test)).release();
    // The function takes four arguments, is UTF-8 and is marked deterministic, so the engine may
    // factor out calls with constant arguments. Defining the same name again replaces the earlier
    // test and destroys it.
    const int rc = sqlite3_create_function_v2(m_db, name, 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC, owned,
                                              callTextPairTest, nullptr, nullptr, destroyTextPairTest);
    if (rc != SQLITE_OK)
        fail(m_db, rc);
}

void SqliteDb::limitValueLength()
{
    // The cap applies to every string or blob the connection handles, both when reading and when
    // writing.
    sqlite3_limit(m_db, SQLITE_LIMIT_LENGTH, int(PersistLimit::ValueBytes));
}

bool SqliteDb::hasTable(const QString &name)
{
    return tableNames().contains(name, Qt::CaseInsensitive);
}

void SqliteDb::setStatementObserver(std::function<void(const QString &)> observer)
{
    statementObserver() = std::move(observer);
}

// --- SqliteTransaction -------------------------------------------------------------------------

SqliteTransaction::SqliteTransaction(SqliteDb &db) : m_db(db)
{
    m_db.execute(QStringLiteral("BEGIN"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (!m_open)
        return;
    try {
        m_db.execute(QStringLiteral("ROLLBACK"));
    } catch (const SqliteError &) {
        // The engine has already rolled back when the failure that brought us here was fatal.
    }
}

void SqliteTransaction::commit()
{
    // m_open is cleared only after COMMIT succeeds; a failed commit leaves it set, so the
    // destructor still rolls back.
    m_db.execute(QStringLiteral("COMMIT"));
    m_open = false;
}
