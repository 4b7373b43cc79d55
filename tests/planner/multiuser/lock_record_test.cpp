/*
 * Checks the byte layout of one lock record. A record is 512 bytes: the date and time first, then
 * computer, user, connection ID and reserved fields at fixed offsets padded with blanks, ending in
 * CR LF. The tests also cover how a record counts as free, what a fresh record holds, how clearing
 * the ID works, and how fromBytes brings any input to exactly one record.
 */
#include "multiuser/lock_record.h"

#include <gtest/gtest.h>

namespace {

const QDateTime When{QDate(2024, 3, 5), QTime(7, 9, 30)};
const QString Id = QStringLiteral("{0A1B2C3D-4E5F-6789-ABCD-EF0123456789}");

// Slices the raw bytes by the field's offset and length, so the layout is checked independently of
// the record's own accessors.
QByteArray field(const LockRecord &record, LockRecord::Field f)
{
    return record.bytes().mid(f.offset, f.length);
}

// Blank-pads a text to the field width; the callers only pass texts shorter than the width.
QByteArray padded(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), ' ');
}

} // namespace

// Every field at its offset, padded with blanks; the record ends in CR LF.
TEST(LockRecordTest, TakenRecordLaysOutEveryField)
{
    const LockRecord record =
        LockRecord::taken(When, QStringLiteral("BAY-PC"), QStringLiteral("anna"), Id);

    ASSERT_EQ(record.bytes().size(), 512);
    // The first 16 bytes hold "yyyy/MM/dd HH:mm"; the 30 seconds of When do not appear there.
    EXPECT_EQ(record.bytes().left(16), QByteArray("2024/03/05 07:09"));
    EXPECT_EQ(field(record, LockRecord::ComputerField), padded("BAY-PC", 128));
    EXPECT_EQ(field(record, LockRecord::UserField), padded("anna", 128));
    // The 38-character ID fills its field exactly, so it has no padding.
    EXPECT_EQ(field(record, LockRecord::ConnectionIdField), Id.toLatin1());
    EXPECT_EQ(field(record, LockRecord::ReservedField), QByteArray(200, ' '));
    EXPECT_EQ(record.bytes().right(2), QByteArray("\r\n"));

    EXPECT_EQ(record.date(), When.date());
    EXPECT_EQ(record.timeText(), QStringLiteral("07:09"));
    EXPECT_EQ(record.computerName(), QStringLiteral("BAY-PC"));
    EXPECT_EQ(record.userName(), QStringLiteral("anna"));
    EXPECT_TRUE(record.isHeldBy(Id));
    EXPECT_FALSE(record.isFree());
}

// Names longer than their field are cut at the field's end; characters outside the 8-bit code
// page take one byte each, so nothing spills into the next field.
TEST(LockRecordTest, LongNamesAreCutAtTheirField)
{
    const QString computer = QString(130, QLatin1Char('C'));
    const QString user = QString(100, QChar(0x4E2D)) + QString(100, QLatin1Char('U'));
    const LockRecord record = LockRecord::taken(When, computer, user, Id);

    ASSERT_EQ(record.bytes().size(), 512);
    EXPECT_EQ(field(record, LockRecord::ComputerField), QByteArray(128, 'C'));
    // The 100 CJK characters each become one '?' byte, which leaves 28 bytes of the 128-byte field
    // for the 100 'U's.
    EXPECT_EQ(field(record, LockRecord::UserField), QByteArray(100, '?') + QByteArray(28, 'U'));
    EXPECT_EQ(record.connectionId(), Id);
    EXPECT_EQ(field(record, LockRecord::ReservedField), QByteArray(200, ' '));
}

TEST(LockRecordTest, FreshRecordIsZeroBytesAndLineEnd)
{
    const LockRecord record = LockRecord::fresh();
    // 510 zero bytes sort below "!", so the record is free, and they hold no parseable date.
    EXPECT_EQ(record.bytes(), QByteArray(510, '\0') + "\r\n");
    EXPECT_TRUE(record.isFree());
    EXPECT_FALSE(record.date().isValid());
}

// A record is free when its connection-ID field sorts below "!".
TEST(LockRecordTest, FreeWhenTheConnectionIdSortsBelowExclamationMark)
{
    struct Case {
        QByteArray idField;
        bool free;
    };
    // The test cases show that the first byte decides and that bytes compare unsigned. A leading
    // blank or 0x1f makes the record free whatever follows, so " {0A1B}" is free. "!" is not free,
    // and neither is 0xff, since an unsigned 0xff sorts above "!".
    const Case cases[] = {
        {QByteArray(38, ' '), true},
        {QByteArray(38, '\0'), true},
        {QByteArray("\x1f") + QByteArray(37, 'X'), true},
        {QByteArray(" {0A1B}") + QByteArray(31, ' '), true},
        {QByteArray("!") + QByteArray(37, ' '), false},
        {Id.toLatin1(), false},
        {QByteArray("\xff") + QByteArray(37, ' '), false},
    };
    for (const Case &c : cases) {
        QByteArray bytes = LockRecord::fresh().bytes();
        // Only the 38-byte ID field is overwritten; the rest of the fresh record stays zero.
        bytes.replace(LockRecord::ConnectionIdField.offset, 38, c.idField);
        EXPECT_EQ(LockRecord::fromBytes(bytes).isFree(), c.free) << c.idField.toHex().constData();
    }
}

TEST(LockRecordTest, ClearingTheIdKeepsDateTimeAndNames)
{
    LockRecord record = LockRecord::taken(When, QStringLiteral("PC"), QStringLiteral("u"), Id);
    // Clearing the ID frees the record but leaves its date, time and names in place.
    record.clearConnectionId();
    EXPECT_TRUE(record.isFree());
    EXPECT_FALSE(record.isHeldBy(Id));
    EXPECT_EQ(record.bytes().left(16), QByteArray("2024/03/05 07:09"));
    EXPECT_EQ(record.computerName(), QStringLiteral("PC"));
}

TEST(LockRecordTest, ShortOrLongInputBecomesOneRecord)
{
    // Four bytes are padded out to 512, and 700 bytes are cut to their first 512.
    EXPECT_EQ(LockRecord::fromBytes("2024").bytes().size(), 512);
    EXPECT_EQ(LockRecord::fromBytes(QByteArray(700, 'x')).bytes(), QByteArray(512, 'x'));
    // A month of 13 parses to an invalid date rather than failing the read.
    EXPECT_FALSE(LockRecord::fromBytes("2024/13/45 99:99").date().isValid());
}
