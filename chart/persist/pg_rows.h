#pragma once

#include "persist/pg_connection.h"
#include "persist/repeated_texts.h"
#include "persist/stored_row.h"

#include <QHash>

#include <vector>

// The rows of one result in the server's binary form, read as the file's rows read: NULL is
// empty text, 0 and false; a boolean reads as 1 or 0, a number as its text where text is asked.
// A row with a value longer than a timetable holds is refused as damage of `timetable`, as a
// file's is, before anything reads it.
class PgRows final : public iTableRows
{
public:
    PgRows(PgResult result, QString timetable);

    bool next() override;
    [[nodiscard]] int column(const QString &name) const override;
    [[nodiscard]] bool isNull(int column) const override;
    [[nodiscard]] QString text(int column) const override;
    [[nodiscard]] QByteArrayView utf8(int column) const override;
    [[nodiscard]] qint64 integer(int column) const override;
    [[nodiscard]] double real(int column) const override;
    [[nodiscard]] QByteArray blob(int column) const override;

private:
    enum class Kind { Boolean, Integer, Real, Bytes };
    [[nodiscard]] QByteArrayView raw(int column) const;

    PgResult m_result;
    QString m_timetable;
    int m_rowCount = 0;
    int m_row = -1;
    QHash<QString, int> m_columns;
    std::vector<Kind> m_kinds;
    std::vector<int> m_widths;
    mutable RepeatedTexts m_texts;
    // A number asked for as text, kept until the next row.
    mutable QByteArray m_numberText;
};
