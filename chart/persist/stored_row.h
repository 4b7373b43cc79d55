#pragma once

#include "korvane_gantt_internal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

#include <type_traits>

// What the stored columns see of a timetable's storage, whichever engine holds it: the values of
// one result row, and the values bound for one row being written. Positions are 0-based in
// results and 1-based in bindings, as the engines count them.

// One result row. Columns are found by name, letter case ignored; a value reads in the kind
// asked for, converted as the file's engine converts it (NULL is empty text, 0 and false).
class KORVANE_GANTT_INTERNAL iStoredRow
{
public:
    virtual ~iStoredRow() = default;

    // The position of a result column, or -1 when the result has no such column.
    [[nodiscard]] virtual int column(const QString &name) const = 0;
    [[nodiscard]] virtual bool isNull(int column) const = 0;
    [[nodiscard]] virtual QString text(int column) const = 0;
    // The column's text, whose UTF-8 is `utf8`, when text() gives it as one string shared with
    // other rows (empty texts, short texts that repeat); none when a reader may keep the UTF-8.
    [[nodiscard]] virtual std::optional<QString> sharedText(int column, QByteArrayView utf8) const
    {
        if (utf8.isEmpty())
            return text(column);
        return std::nullopt;
    }
    // The column's text as UTF-8, valid until the next row.
    [[nodiscard]] virtual QByteArrayView utf8(int column) const = 0;
    [[nodiscard]] virtual qint64 integer(int column) const = 0;
    [[nodiscard]] virtual double real(int column) const = 0;
    [[nodiscard]] bool boolean(int column) const { return integer(column) != 0; }
    [[nodiscard]] virtual QByteArray blob(int column) const = 0;
};

// The rows of one table, read front to back.
class KORVANE_GANTT_INTERNAL iTableRows : public iStoredRow
{
public:
    // Moves to the next row: true when a row is ready, false when there are no more.
    virtual bool next() = 0;
};

// The values of one row being written, bound by position.
class KORVANE_GANTT_INTERNAL iRowValues
{
public:
    virtual ~iRowValues() = default;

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
    virtual void bindNull(int position) = 0;

protected:
    virtual void bindInteger(int position, qint64 value) = 0;
    virtual void bindReal(int position, double value) = 0;
    virtual void bindText(int position, const QString &value) = 0;
    virtual void bindBlob(int position, const QByteArray &value) = 0;
};
