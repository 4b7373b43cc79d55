#pragma once

#include "persist/pg_copy_out.h"
#include "persist/repeated_texts.h"
#include "persist/stored_row.h"

#include <QByteArray>
#include <QHash>

#include <optional>
#include <vector>

class PgConnection;

// A column of a table as the server's catalog describes it: its name and its type's number.
struct PgColumn {
    QString name;
    unsigned type = 0;
};

// The rows of one query as the server copies them out, read as they arrive while the server
// still sends the rest, each value in place unless it holds an escape. The copy's text form is
// used: the server writes it faster than its binary form. The rows read as the file's rows
// read: NULL is empty text, 0 and false; a boolean reads as 1 or 0, a number as its text where
// text is asked. A value longer than a timetable holds is refused as damage of `timetable`, as
// a file's is, before anything reads it; so is a copy that breaks off within a row.
class PgRows final : public iTableRows
{
public:
    // `columns` are those of the query's rows, in their order.
    PgRows(PgConnection &connection, const QString &query, const std::vector<PgColumn> &columns, QString timetable);

    bool next() override;
    [[nodiscard]] int column(const QString &name) const override;
    [[nodiscard]] bool isNull(int column) const override { return m_fields[std::size_t(column)].size < 0; }
    [[nodiscard]] QString text(int column) const override;
    [[nodiscard]] QByteArrayView utf8(int column) const override;
    [[nodiscard]] qint64 integer(int column) const override;
    [[nodiscard]] double real(int column) const override;
    [[nodiscard]] QByteArray blob(int column) const override;

private:
    enum class Kind { Boolean, Integer, Real, Text, Blob };
    // One value of the current row, in the piece that holds it; a size below 0 is NULL.
    struct Field {
        const char *data = nullptr;
        qsizetype size = -1;
    };

    [[nodiscard]] qsizetype readRow(QByteArrayView bytes);
    void readField(std::size_t column, QByteArrayView text, bool escaped);
    void readDecodedField(std::size_t column, QByteArrayView text, bool escaped);
    void takeNextPiece();
    [[noreturn]] void damaged() const;
    [[nodiscard]] QByteArrayView raw(int column) const
    {
        const Field &field = m_fields[std::size_t(column)];
        return QByteArrayView(field.data, field.size);
    }

    QString m_timetable;
    QHash<QString, int> m_columns;
    std::vector<Kind> m_kinds;
    std::vector<Field> m_fields;
    std::optional<PgCopyOut> m_copy;
    // The bytes being read: a piece of the copy, or the unread end of one with the next after it.
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    QByteArray m_joined;
    // Values that held escapes, and binary values, as decoded: one buffer a column.
    std::vector<QByteArray> m_decoded;
    bool m_finished = false;
    mutable RepeatedTexts m_texts;
    // A number asked for as text, kept until the next row.
    mutable QByteArray m_numberText;
};
