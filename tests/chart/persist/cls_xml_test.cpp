/*
 * Tests clsXML, which reads and writes the legacy layout files. After ReadXML,
 * BeginReadControlProperties opens the control's properties. Typed reads then find elements by
 * name and either convert the text, fall back to zero or empty when the element is absent, or
 * throw ChartError. GetObject and GetSubObject move the read position into a collection's objects.
 * The failure helper turns a thrown ChartError into its number and keeps its source. Broken files
 * must fail with a reason and stay unchanged, and a written document must read back through the
 * same members.
 */
#include "persist/cls_xml.h"
#include "persist/persist_errors.h"
#include "persist/stored_values.h"
#include "helpers/qt_printers.h"
#include "helpers/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    // KORVANE_FIXTURES is a path supplied at build time, and every fixture lives in its legacy
    // folder.
    return QStringLiteral(KORVANE_FIXTURES "/legacy/") + QString::fromLatin1(name);
}

class ClsXmlTest : public ::testing::Test
{
protected:
    // Because these are ASSERTs inside SetUp, a missing or broken values.ars stops each test
    // before its body runs. LoadError is streamed so the reason appears in the failure message.
    void SetUp() override
    {
        ASSERT_TRUE(xml.ReadXML(fixture("values.ars"))) << xml.LoadError().toStdString();
        ASSERT_TRUE(xml.BeginReadControlProperties());
    }

    // The number of the failure `body` throws, 0 when it throws none.
    template <typename Body>
    long failure(Body &&body)
    {
        // Returns 0 when body completes. lastSource is left as it was in that case, so it only
        // means something right after a throw.
        try {
            body();
        } catch (const ChartError &e) {
            lastSource = e.Source;
            return e.Number;
        }
        return 0;
    }

    clsXML xml;
    QString lastSource;
};

// Only the exact text "true" is True.
TEST_F(ClsXmlTest, BooleansAreTrueOnlyForTrue)
{
    EXPECT_TRUE(xml.ReadBoolean(QStringLiteral("IsTrue")));
    // "CapitalTrue" and "OneTrue" hold texts other than exactly "true", so the comparison is
    // case-sensitive and does not parse numbers.
    EXPECT_FALSE(xml.ReadBoolean(QStringLiteral("CapitalTrue")));
    EXPECT_FALSE(xml.ReadBoolean(QStringLiteral("OneTrue")));
    EXPECT_FALSE(xml.ReadBoolean(QStringLiteral("Absent")));
}

TEST_F(ClsXmlTest, IntegersAreNumbersOrTheImportStops)
{
    EXPECT_EQ(xml.ReadLong(QStringLiteral("Answer")), 42);
    EXPECT_EQ(xml.ReadInteger(QStringLiteral("Padded")), 7);
    // The cast back to OLE_COLOR shows that the bit pattern of a large unsigned value survives the
    // trip through long.
    EXPECT_EQ(static_cast<OLE_COLOR>(xml.ReadLong(QStringLiteral("SystemColour"))), 0x8000000Fu);
    EXPECT_EQ(xml.ReadLong(QStringLiteral("Absent")), 0);

    EXPECT_EQ(failure([&] { (void)xml.ReadLong(QStringLiteral("Word")); }), PersistErrorNumber::XmlNotANumber);
    EXPECT_EQ(lastSource, QStringLiteral(",Function:clsXML:ReadProperty"));
    EXPECT_EQ(failure([&] { (void)xml.ReadInteger(QStringLiteral("EmptyNumber")); }),
              PersistErrorNumber::XmlNotANumber);
    // 40000 overflows ReadInteger, yet ReadLong returns it, so ReadInteger's range is narrower
    // than 40000 while ReadLong's is not.
    EXPECT_EQ(failure([&] { (void)xml.ReadInteger(QStringLiteral("TooBigForShort")); }),
              ChartErrorNumber::Overflow);
    EXPECT_EQ(xml.ReadLong(QStringLiteral("TooBigForShort")), 40000);
}

TEST_F(ClsXmlTest, StringsDatesAndFractions)
{
    // Strings are returned untrimmed, with XML entities decoded.
    EXPECT_EQ(xml.ReadString(QStringLiteral("Spaced")), QStringLiteral("  two  words "));
    EXPECT_EQ(xml.ReadString(QStringLiteral("Escaped")), QStringLiteral("a & b <c>"));
    EXPECT_EQ(xml.ReadString(QStringLiteral("Absent")), QString());

    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("Moment")), StoredValue::fromCalendar(2024, 3, 1, 7, 30, 0));
    // A date without a time reads as midnight. A malformed or missing date reads as 0.0 instead of
    // throwing.
    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("Day")), StoredValue::fromCalendar(2024, 3, 1, 0, 0, 0));
    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("NoDate")), 0.0);
    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("BadMonth")), 0.0);
    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("Absent")), 0.0);

    EXPECT_DOUBLE_EQ(xml.ReadSingle(QStringLiteral("Size")), 8.25);
    EXPECT_DOUBLE_EQ(xml.ReadSingle(QStringLiteral("NoSize")), 0.0);
    EXPECT_DOUBLE_EQ(xml.ReadProperty(QStringLiteral("Money"), clsXML::Kind::Currency).toDouble(), 12.3457);
}

TEST_F(ClsXmlTest, FontsReadTheirFiveParts)
{
    const QFont font = xml.fntReadProperty(QStringLiteral("Font"));
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.5);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    // the level is back where it was: the control's own elements are found again
    EXPECT_EQ(xml.ReadLong(QStringLiteral("Answer")), 42);

    // An absent font element yields a default QFont rather than throwing.
    const QFont absent = xml.fntReadProperty(QStringLiteral("NoFont"));
    EXPECT_EQ(absent.family(), QFont().family());
    EXPECT_FALSE(absent.bold());
}

// Collections count their element children; whitespace forms no child.
TEST_F(ClsXmlTest, CollectionsAndObjects)
{
    // The count is the highest zero-based index, not the number of children. "Styles" has two
    // objects and returns 1 (index 2 is missing below), and a collection with no children returns
    // -1. A missing collection element throws.
    EXPECT_EQ(xml.CollectionCount(QStringLiteral("Styles")), 1);
    EXPECT_EQ(xml.CollectionCount(QStringLiteral("Empty")), -1);
    EXPECT_EQ(failure([&] { (void)xml.CollectionCount(QStringLiteral("Layers")); }),
              PersistErrorNumber::XmlMissingElement);

    xml.GetObject(QStringLiteral("Styles"), 1);
    EXPECT_EQ(xml.ReadLong(QStringLiteral("BackColor")), 65280);
    // Objects can be revisited in any order. Index 0 is read after index 1, and its font comes
    // from inside that object.
    xml.GetObject(QStringLiteral("Styles"), 0);
    EXPECT_EQ(xml.fntReadProperty(QStringLiteral("Font")).family(), QStringLiteral("Inner"));

    // Sub-collections are looked up within the current object, here row 0, and GetSubObject is
    // zero-based like GetObject.
    xml.GetObject(QStringLiteral("Rows"), 0);
    EXPECT_EQ(xml.SubCollectionCount(QStringLiteral("RowValues")), 1);
    xml.GetSubObject(QStringLiteral("RowValues"), 1);
    EXPECT_EQ(xml.ReadString(QStringLiteral("Caption")), QStringLiteral("Cell B"));

    // Text and comment children are not elements, so selecting them throws a different number than
    // an index past the end.
    EXPECT_EQ(failure([&] { xml.GetObject(QStringLiteral("WithText"), 0); }), PersistErrorNumber::XmlNotAnElement);
    EXPECT_EQ(failure([&] { xml.GetObject(QStringLiteral("WithComment"), 0); }), PersistErrorNumber::XmlNotAnElement);
    EXPECT_EQ(failure([&] { xml.GetObject(QStringLiteral("Styles"), 2); }), PersistErrorNumber::XmlMissingElement);
}

// A lookup takes the first element of the name in document order, anywhere below the node, so a
// control element placed after a collection is shadowed by an object's element of that name.
TEST_F(ClsXmlTest, LookupsTakeTheFirstElementInDocumentOrder)
{
    EXPECT_EQ(xml.ReadLong(QStringLiteral("BackColor")), 255);
}

TEST(ClsXmlLoad, BrokenFilesLeaveTheDocumentEmptyWithAClearReason)
{
    QTemporaryDir dir;
    const QString zeros = dir.filePath(QStringLiteral("zeros.ars"));
    const QString empty = dir.filePath(QStringLiteral("empty.ars"));
    // The all-zero and the empty file are written at run time, so the malformed cases need no
    // extra fixtures.
    korvane::test::writeFile(zeros, QByteArray(4096, '\0'));
    korvane::test::writeFile(empty, QByteArray());
    struct Case {
        QString path;
        const char *reason;
    } cases[] = {
        {fixture("malformed.ars"), "line 5"},
        {fixture("entities.ars"), "declares entities"},
        {dir.filePath(QStringLiteral("missing.ars")), "cannot be opened"},
        {zeros, "not well-formed"},
        {empty, "not well-formed"},
    };
    for (const Case &c : cases) {
        // The bytes are taken before loading so the check afterwards shows that a failed read
        // never changes the file.
        const QByteArray before = korvane::test::fileBytes(c.path);
        clsXML xml;
        EXPECT_FALSE(xml.ReadXML(c.path));
        EXPECT_TRUE(xml.LoadError().contains(QString::fromLatin1(c.reason))) << xml.LoadError().toStdString();
        // After a failed load, reads return zero without throwing.
        EXPECT_FALSE(xml.BeginReadControlProperties());
        EXPECT_EQ(xml.ReadLong(QStringLiteral("ZoomFactor")), 0);
        EXPECT_EQ(korvane::test::fileBytes(c.path), before);
    }
    clsXML other;
    // A file that is well-formed XML but lacks the control's properties still loads. Only opening
    // the properties fails.
    EXPECT_TRUE(other.ReadXML(fixture("not_a_timetable.ars")));
    EXPECT_FALSE(other.BeginReadControlProperties());
}

// What the writer members write, the reader members read back; zero values are left out.
TEST(ClsXmlWriter, WritesTheLayoutTheReaderReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ars"));
    QFont font(QStringLiteral("Liberation Sans"), 9);
    font.setItalic(true);
    {
        // The writer lives in its own scope, so reading back starts from a fresh clsXML.
        clsXML xml;
        xml.InitializeWriter();
        xml.BeginWriteControlProperties();
        xml.WriteProperty(QStringLiteral("ZoomFactor"), 7);
        xml.WriteProperty(QStringLiteral("AllowAdd"), false);
        xml.WriteProperty(QStringLiteral("DetectConflicts"), true);
        xml.WritePropertyDate(QStringLiteral("TimeLineStart"), StoredValue::fromCalendar(2024, 3, 1, 7, 30, 0));
        xml.WritePropertyFont(QStringLiteral("Font"), font);
        xml.CreateCollection(QStringLiteral("Rows"));
        for (const char *caption : {"Bay 1", "Bay 2"}) {
            // Every Create call is closed by its matching Append call, innermost first, which
            // nests each RowValue inside its row and each row inside Rows.
            xml.CreateObject(QStringLiteral("Row"));
            xml.WriteProperty(QStringLiteral("Caption"), caption);
            xml.WriteProperty(QStringLiteral("Height"), 0);
            xml.CreateSubCollection(QStringLiteral("RowValues"));
            xml.CreateSubObject(QStringLiteral("RowValue"));
            xml.WriteProperty(QStringLiteral("Caption"), QStringLiteral("cell of ") + QString::fromLatin1(caption));
            xml.AppendSubObject();
            xml.AppendSubCollection();
            xml.AppendObject();
        }
        xml.AppendCollection();
        xml.CreateCollection(QStringLiteral("Layers"));
        xml.AppendCollection();
        ASSERT_TRUE(xml.WriteXML(path));
    }
    const QString text = QString::fromUtf8(korvane::test::fileBytes(path));
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\"")));
    // AllowAdd written as false and Height written as 0 are both left out of the file.
    EXPECT_FALSE(text.contains(QStringLiteral("AllowAdd")));
    EXPECT_FALSE(text.contains(QStringLiteral("Height")));
    // Dates are written as text in year-month-day hour:minute:second form.
    EXPECT_TRUE(text.contains(QStringLiteral("<TimeLineStart>2024-03-01 07:30:00</TimeLineStart>")));

    clsXML xml;
    ASSERT_TRUE(xml.ReadXML(path));
    ASSERT_TRUE(xml.BeginReadControlProperties());
    EXPECT_EQ(xml.ReadLong(QStringLiteral("ZoomFactor")), 7);
    EXPECT_TRUE(xml.ReadBoolean(QStringLiteral("DetectConflicts")));
    EXPECT_DOUBLE_EQ(xml.ReadDate(QStringLiteral("TimeLineStart")), StoredValue::fromCalendar(2024, 3, 1, 7, 30, 0));
    const QFont read = xml.fntReadProperty(QStringLiteral("Font"));
    EXPECT_EQ(read.family(), font.family());
    EXPECT_DOUBLE_EQ(read.pointSizeF(), 9.0);
    EXPECT_TRUE(read.italic());
    // Two rows written give 1, and the empty Layers collection gives -1, by the same highest-index
    // rule as the fixture reads.
    EXPECT_EQ(xml.CollectionCount(QStringLiteral("Rows")), 1);
    EXPECT_EQ(xml.CollectionCount(QStringLiteral("Layers")), -1);
    xml.GetObject(QStringLiteral("Rows"), 1);
    EXPECT_EQ(xml.ReadString(QStringLiteral("Caption")), QStringLiteral("Bay 2"));
    xml.GetSubObject(QStringLiteral("RowValues"), 0);
    EXPECT_EQ(xml.ReadString(QStringLiteral("Caption")), QStringLiteral("cell of Bay 2"));
}

} // namespace
