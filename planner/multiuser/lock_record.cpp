/*
 * Builds and reads the lock file's fixed-size byte records. Each field sits at a fixed offset and
 * length given by the Field constants, text is stored as Latin-1 padded with blanks, and the
 * record ends in CR LF. A record counts as free when the first byte of its connection ID field is
 * below '!', which covers blanks and zero bytes, so clearing the ID frees a record while its date
 * and time stay.
 */
#include "multiuser/lock_record.h"

namespace {

// Slashes and a 24-hour clock whatever the locale: every planner reads what another wrote.
const QString DateFormat = QStringLiteral("yyyy/MM/dd");
const QString TimeFormat = QStringLiteral("HH:mm");

constexpr char Blank = ' ';
// Blanks, zero bytes and control bytes all fall below this and mark the record free.
constexpr unsigned char FirstTakenByte = '!';

} // namespace

LockRecord::LockRecord(QByteArray bytes) : m_bytes(std::move(bytes)) {}

LockRecord LockRecord::fresh()
{
    // All zero bytes, so the connection ID starts with a zero and the record is free, and every
    // field reads as empty.
    LockRecord record(QByteArray(Size, '\0'));
    record.m_bytes.replace(LineEndField.offset, LineEndField.length, "\r\n");
    return record;
}

LockRecord LockRecord::taken(const QDateTime &when, const QString &computerName,
                             const QString &userName, const QString &connectionId)
{
    // Starting from blanks leaves the unused room of every field padded as text expects.
    LockRecord record(QByteArray(Size, Blank));
    record.m_bytes.replace(LineEndField.offset, LineEndField.length, "\r\n");
    record.stamp(when);
    record.put(ComputerField, computerName);
    record.put(UserField, userName);
    record.put(ConnectionIdField, connectionId);
    return record;
}

LockRecord LockRecord::fromBytes(const QByteArray &bytes)
{
    // Longer input is cut to Size and shorter input is padded with zero bytes: 10 bytes become
    // those 10 followed by Size minus 10 zeros.
    QByteArray record = bytes.left(Size);
    if (record.size() < Size)
        record.append(Size - record.size(), '\0');
    return LockRecord(record);
}

bool LockRecord::isFree() const
{
    return static_cast<unsigned char>(m_bytes.at(ConnectionIdField.offset)) < FirstTakenByte;
}

bool LockRecord::isHeldBy(const QString &connectionId) const
{
    // A free record matches no ID, not even an empty one.
    return !isFree() && text(ConnectionIdField) == connectionId;
}

QDate LockRecord::date() const
{
    // Gives an invalid QDate when the field does not parse in the fixed format.
    return QDate::fromString(text(DateField), DateFormat);
}

QString LockRecord::timeText() const
{
    return text(TimeField);
}

QString LockRecord::computerName() const
{
    return text(ComputerField);
}

QString LockRecord::userName() const
{
    return text(UserField);
}

QString LockRecord::connectionId() const
{
    return text(ConnectionIdField);
}

void LockRecord::stamp(const QDateTime &when)
{
    put(DateField, when.date().toString(DateFormat));
    // The byte just past the date field is set to a blank too, so a record begun as zeros by fresh
    // has no zero byte left there once stamped.
    m_bytes[DateField.offset + DateField.length] = Blank;
    put(TimeField, when.time().toString(TimeFormat));
}

void LockRecord::clearConnectionId()
{
    // This blanks the field; its first byte becomes a blank, below '!', so the record turns free.
    put(ConnectionIdField, {});
}

void LockRecord::put(Field field, const QString &text)
{
    // Encode first, then cut: the field width counts bytes, and nothing may spill over.
    QByteArray encoded = text.toLatin1().left(field.length);
    // Padded to the field width: "AB" in a five-byte field becomes "AB" and three blanks.
    encoded.append(field.length - encoded.size(), Blank);
    m_bytes.replace(field.offset, field.length, encoded);
}

QString LockRecord::text(Field field) const
{
    const QByteArray raw = m_bytes.mid(field.offset, field.length);
    // Padding is blanks, or zero bytes in a record that was never written.
    qsizetype end = raw.size();
    // Only trailing padding is trimmed; leading blanks stay part of the text.
    while (end > 0 && (raw.at(end - 1) == Blank || raw.at(end - 1) == '\0'))
        --end;
    return QString::fromLatin1(raw.left(end));
}
