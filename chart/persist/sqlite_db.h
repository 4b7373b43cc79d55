#pragma once

#include "model/chart_error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database engine: the engine's primary result code and its message, with the
// file it concerns.
class SqliteError : public ChartError
{
public:
    SqliteError(int resultCode, const QString &description);

    [[nodiscard]] int resultCode() const { return m_resultCode; }
    // A value longer than the connection's limit was met.
    [[nodiscard]] bool isValueTooLong() const;

private:
    int m_resultCode;
};

// One prepared statement. Values are always bound, never spliced into the SQL text; positions
// are 1-based. Columns of a result row are found by name, letter case ignored. A text or blob
// longer than a field of a timetable may be (PersistLimit::ValueBytes) is refused when bound, so
// nothing is written that a reader would refuse.
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    template <typename T>
    void bind(int position, const T &value)
    {
        if constexpr (std::is_same_v<T, bool>)
            bindInteger(position, value ? 1 : 0);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            bindInteger(position, static_cast<qint64>(value));
        else if constexpr (std::is_floating_point_v<T>)
            bindReal(position, static_cast<double>(value));
        else if constexpr (std::is_same_v<T, QByteArray>)
            bindBlob(position, value);
        else if constexpr (std::is_same_v<T, std::nullptr_t>)
            bindNull(position);
        else
            bindText(position, QString(value));
    }
    void bindNull(int position);

    // Runs to the next row: true when a row is ready, false when the statement is done.
    bool step();
    // Runs a statement that returns no rows, then makes it ready for the next bindings.
    void execute();
    void reset();

    [[nodiscard]] int columnCount() const;
    // The position of a result column, or -1 when the result has no such column.
    [[nodiscard]] int column(const QString &name) const;
    [[nodiscard]] bool isNull(int column) const;
    // NULL reads as empty text, 0 and false. Short texts that repeat from row to row (row keys,
    // style and layer references) are converted once and shared by the rows that hold them.
    [[nodiscard]] QString text(int column) const;
    // The column's text as the engine holds it (UTF-8), valid until the next step.
    [[nodiscard]] QByteArrayView utf8(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] bool boolean(int column) const { return integer(column) != 0; }
    [[nodiscard]] QByteArray blob(int column) const;

private:
    void bindInteger(int position, qint64 value);
    void bindReal(int position, double value);
    void bindText(int position, const QString &value);
    void bindBlob(int position, const QByteArray &value);
    void check(int resultCode) const;
    void release() noexcept;

    // The texts of one column met so far, while they keep repeating.
    struct TextPool {
        QHash<QByteArray, QString> texts;
        qsizetype hits = 0;
        bool closed = false;
    };
    [[nodiscard]] QString pooledText(int column, const char *data, int size) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QHash<QString, int> m_columns;
    mutable std::vector<TextPool> m_textPools;
};

// One connection to a database file, used by the thread that opened it. The journal stays the
// engine's default rollback journal: timetables may sit in a shared network folder, where
// write-ahead logging does not work.
class SqliteDb
{
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    SqliteDb(const QString &path, Mode mode);
    ~SqliteDb();
    SqliteDb(const SqliteDb &) = delete;
    SqliteDb &operator=(const SqliteDb &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }

    [[nodiscard]] SqliteStatement prepare(const QString &sql);
    // Prepares and runs a statement that takes no values (CREATE TABLE, BEGIN, COMMIT).
    void execute(const QString &sql);
    [[nodiscard]] qint64 lastInsertId() const;
    // The rows the last INSERT, UPDATE or DELETE changed.
    [[nodiscard]] int changes() const;
    [[nodiscard]] QStringList tableNames();
    // From now on a value longer than a field of a timetable may be is not read but fails the
    // statement (isValueTooLong), before the engine loads any of it.
    void limitValueLength();
    [[nodiscard]] bool hasTable(const QString &name);

    // Tests and benchmarks watch the statements run, with their bound values in place. The
    // observer applies to connections opened after it is set; an empty function removes it.
    static void setStatementObserver(std::function<void(const QString &)> observer);

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// BEGIN on construction; ROLLBACK on destruction unless commit() succeeded, so a save that fails
// half-way leaves the file as it was.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDb &db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction &) = delete;
    SqliteTransaction &operator=(const SqliteTransaction &) = delete;

    void commit();

private:
    SqliteDb &m_db;
    bool m_open = true;
};
