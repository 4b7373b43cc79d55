#pragma once

#include "korvane_gantt_internal.h"
#include "model/chart_error.h"
#include "persist/repeated_texts.h"
#include "persist/stored_row.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database engine: the engine's primary result code and its message, with the
// file it concerns.
class KORVANE_GANTT_INTERNAL SqliteError : public ChartError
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
class KORVANE_GANTT_INTERNAL SqliteStatement final : public iTableRows, public iRowValues
{
public:
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement() override;
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    using iRowValues::bind;
    void bindNull(int position) override;

    // Runs to the next row: true when a row is ready, false when the statement is done.
    bool step();
    bool next() override { return step(); }
    // Runs a statement that returns no rows, then makes it ready for the next bindings.
    void execute();
    void reset();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int column(const QString &name) const override;
    [[nodiscard]] bool isNull(int column) const override;
    // NULL reads as empty text, 0 and false. Short texts that repeat from row to row are
    // converted once and shared by the rows that hold them.
    [[nodiscard]] QString text(int column) const override;
    [[nodiscard]] std::optional<QString> sharedText(int column, QByteArrayView utf8) const override;
    // The column's text as the engine holds it (UTF-8), valid until the next step.
    [[nodiscard]] QByteArrayView utf8(int column) const override;
    [[nodiscard]] qint64 integer(int column) const override;
    [[nodiscard]] double real(int column) const override;
    [[nodiscard]] QByteArray blob(int column) const override;

private:
    void bindInteger(int position, qint64 value) override;
    void bindReal(int position, double value) override;
    void bindText(int position, const QString &value) override;
    void bindBlob(int position, const QByteArray &value) override;
    void check(int resultCode) const;
    void release() noexcept;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QHash<QString, int> m_columns;
    mutable RepeatedTexts m_texts;
};

// One connection to a database file, used by the thread that opened it. The journal stays the
// engine's default rollback journal: timetables may sit in a shared network folder, where
// write-ahead logging does not work.
class KORVANE_GANTT_INTERNAL SqliteDb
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

    // A test of two stored values against two numbers.
    using TextPairTest = std::function<bool(QByteArrayView, QByteArrayView, double, double)>;
    // Defines the SQL function `name`(a, b, x, y) on this connection: it answers 1 when `test`
    // passes for a and b as text (UTF-8, NULL as empty, as a statement's utf8() reads them) and x
    // and y as numbers, else 0. `test` must not throw.
    void defineFunction(const char *name, TextPairTest test);

    // Tests and benchmarks watch the statements run, with their bound values in place. The
    // observer applies to connections opened after it is set; an empty function removes it.
    static void setStatementObserver(std::function<void(const QString &)> observer);

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
};

// BEGIN on construction; ROLLBACK on destruction unless commit() succeeded, so a save that fails
// half-way leaves the file as it was.
class KORVANE_GANTT_INTERNAL SqliteTransaction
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
