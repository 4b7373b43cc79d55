#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

// One 512-byte record of the lock file beside a timetable. Record 1 is the edit lock; the
// records after it are the connections, one per planner that has the file open. Text fields are
// 8-bit (Latin-1: one character is one byte, so a field width is a character count), padded
// with blanks; a text longer than its field is cut at the field's end.
class LockRecord
{
public:
    static constexpr int Size = 512;

    struct Field {
        int offset;
        int length;
    };
    static constexpr Field DateField{0, 10};
    static constexpr Field TimeField{11, 5};
    static constexpr Field ComputerField{16, 128};
    static constexpr Field UserField{144, 128};
    static constexpr Field ConnectionIdField{272, 38};
    static constexpr Field ReservedField{310, 200};
    static constexpr Field LineEndField{510, 2};

    // A new lock file's record 1: zero bytes, then carriage return and line feed.
    [[nodiscard]] static LockRecord fresh();
    // A record taken by a connection at `when`.
    [[nodiscard]] static LockRecord taken(const QDateTime &when, const QString &computerName,
                                          const QString &userName, const QString &connectionId);
    // Bytes as read from the file; anything but 512 bytes is padded or cut to the record size.
    [[nodiscard]] static LockRecord fromBytes(const QByteArray &bytes);

    // Free when the connection-ID field sorts below "!" (blanks or zero bytes).
    [[nodiscard]] bool isFree() const;
    [[nodiscard]] bool isHeldBy(const QString &connectionId) const;

    [[nodiscard]] QDate date() const;
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QString computerName() const;
    [[nodiscard]] QString userName() const;
    [[nodiscard]] QString connectionId() const;

    // Writes the date and time of a change into the record.
    void stamp(const QDateTime &when);
    void clearConnectionId();

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }

private:
    explicit LockRecord(QByteArray bytes);

    void put(Field field, const QString &text);
    [[nodiscard]] QString text(Field field) const;

    QByteArray m_bytes;
};
