/*
 * Tests the keyed, 1-based collection engine and the numeric-text helpers it parses addresses
 * with. A fixture owns a TavoraChartCtl whose errors are raised as its TavoraError signal, and a
 * QSignalSpy on that signal. Each test fills the engine with Thing objects, acts on it, then
 * checks the positional order of keys and the last report, formatted as number|message|source.
 * Lookup, removal, batch mode, key case folding, stable sorting by property and moving are covered
 * in turn.
 */
#include "control/tavora_chart_ctl.h"
#include "model/collection_base.h"
#include "model/numeric_text.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Minimal chart object with two readable properties, Value and Key, matched without regard to
// letter case. Any other name yields an invalid QVariant, which the sort test further down expects
// to be reported.
struct Thing : clsChartObject {
    QString key;
    QVariant value;
    Thing(QString k, QVariant v = {}) : key(std::move(k)), value(std::move(v)) {}
    QString Key() const override { return key; }
    QVariant mp_vGetProperty(const QString &name) const override
    {
        if (name.compare(QStringLiteral("Value"), Qt::CaseInsensitive) == 0)
            return value;
        if (name.compare(QStringLiteral("Key"), Qt::CaseInsensitive) == 0)
            return key;
        return {};
    }
};

// Going by the tables below, the first set is reported in order for an empty key, an unknown key,
// a malformed index and an out-of-range index. The second set carries Remove's numbers in the same
// order.
const clsCollectionBase::ErrorNumbers itemErrors{50215, 50216, 50217, 50218};
const clsCollectionBase::ErrorNumbers removeErrors{50219, 50220, 50221, 50222};

// Gantt items' engine on a control that reports through the TavoraError event.
class CollectionTest : public ::testing::Test
{
protected:
    // The spy is built from ctl in the initialiser list. This works because ctl is declared before
    // spy and is therefore constructed first.
    CollectionTest() : spy(&ctl, &TavoraChartCtl::TavoraError)
    {
        // With RE_RAISEEVENT failures arrive through the signal instead of propagating, and
        // setOwner lets the engine report through this control.
        ctl.setErrorReports(RE_RAISEEVENT);
        engine.setOwner(&ctl.mp_oModel());
    }

    // Each pair is added in the order given, so the first pair sits at position 1, and its key
    // doubles as the Thing's own key.
    void fill(std::initializer_list<std::pair<const char *, QVariant>> things)
    {
        for (const auto &[key, value] : things)
            engine.m_Add(std::make_shared<Thing>(key, value), key);
    }

    // Walks positions 1..count, so three objects give e.g. "A,B,C".
    QString order() const
    {
        QStringList keys;
        for (long p = 1; p <= engine.m_lCount(); ++p)
            keys << engine.m_oReturnArrayElement(p)->Key();
        return keys.join(',');
    }

    // Returns an empty string when nothing was reported, which is what the cases expecting no
    // error compare against.
    QString lastError() const
    {
        if (spy.isEmpty())
            return {};
        const auto &args = spy.last();
        return QString::number(args[0].value<long>()) + '|' + args[1].toString() + '|' + args[2].toString();
    }

    TavoraChartCtl ctl;
    clsCollectionBase engine{QStringLiteral("GanttItem")};
    QSignalSpy spy;
};

} // namespace

// Addresses on three objects: canonical positions and keys resolve, anything else reports.
TEST_F(CollectionTest, AddressTable)
{
    // Only plain digits without blanks or leading zeros count as a position. "3.0", " 3" and "03"
    // are refused as malformed indexes, not tried as keys. Keys match without regard to case, so
    // "b" finds B.
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    struct Case {
        QString address;
        QString found;
        QString error;
    };
    const QString src = "KorvaneGanttControl.clsGanttItems.Get m_oItem";
    const Case cases[] = {
        {"3", "C", {}},
        {"b", "B", {}},
        {"3.0", {}, "50217|GanttItem object not found, invalid v_lIndex|" + src},
        {" 3", {}, "50217|GanttItem object not found, invalid v_lIndex|" + src},
        {"03", {}, "50217|GanttItem object not found, invalid v_lIndex|" + src},
        {"0", {}, "50218|GanttItem object not found, v_lIndex out of bounds|" + src},
        {"4", {}, "50218|GanttItem object not found, v_lIndex out of bounds|" + src},
        {"", {}, "50215|Invalid GanttItem object key, key cannot be an empty string|" + src},
        {"abc", {}, "50216|abc\r\nGanttItem object not found, invalid key|" + src},
    };
    for (const Case &c : cases) {
        // Cleared per case so that lastError shows only this address's report.
        spy.clear();
        const auto object = engine.m_oItem(c.address, itemErrors);
        // A miss reads as an empty string, so it compares equal to an empty found.
        EXPECT_EQ(object ? object->Key() : QString(), c.found) << c.address.toStdString();
        EXPECT_EQ(lastError(), c.error) << c.address.toStdString();
    }
}

TEST_F(CollectionTest, RemoveMessagesAreShorterAndNothingIsRemovedOnFailure)
{
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    const QString src = "KorvaneGanttControl.clsGanttItems.Remove";
    // Remove's messages lack the key prefix Item puts on an unknown key, and each failure returns
    // false with nothing removed.
    EXPECT_FALSE(engine.m_Remove("abc", removeErrors));
    EXPECT_EQ(lastError(), "50220|GanttItem object not found, invalid key|" + src);
    EXPECT_FALSE(engine.m_Remove("3.0", removeErrors));
    EXPECT_EQ(lastError(), "50221|GanttItem object not found, invalid index|" + src);
    EXPECT_FALSE(engine.m_Remove("7", removeErrors));
    EXPECT_EQ(lastError(), "50222|GanttItem object not found, index out of bounds|" + src);
    EXPECT_EQ(order(), "A,B,C");
}

TEST_F(CollectionTest, RemovalRenumbersAndRecordsWhatWasRemoved)
{
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    // After position 2 goes, C moves to 2 in both its Index and the key map. LastRemovedKey holds
    // the stored key when removing by position but the address as passed ("a") when removing by
    // key.
    ASSERT_TRUE(engine.m_Remove("2", removeErrors));
    EXPECT_EQ(engine.LastRemovedIndex, 2);
    EXPECT_EQ(engine.LastRemovedKey, "B");
    EXPECT_EQ(engine.m_oReturnArrayElement(2)->Index(), 2);
    EXPECT_EQ(engine.m_lFindIndexByKey("c"), 2);
    ASSERT_TRUE(engine.m_Remove("a", removeErrors));
    EXPECT_EQ(engine.LastRemovedKey, "a");
    EXPECT_EQ(order(), "C");
}

TEST_F(CollectionTest, BatchModeLeavesTheKeyMapStaleUntilRebuilt)
{
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    // In batch mode removal leaves the key map alone. C still maps to 3 and the removed A to 1
    // until m_ReconstKeys runs, after which A is -1.
    engine.BatchMode = true;
    ASSERT_TRUE(engine.m_Remove("1", removeErrors));
    EXPECT_EQ(engine.m_lFindIndexByKey("C"), 3);
    EXPECT_EQ(engine.m_lFindIndexByKey("A"), 1);
    engine.BatchMode = false;
    engine.m_ReconstKeys();
    EXPECT_EQ(engine.m_lFindIndexByKey("C"), 2);
    EXPECT_EQ(engine.m_lFindIndexByKey("A"), -1);
}

TEST_F(CollectionTest, KeysIgnoreLetterCaseAndDuplicatesAreReportedByTheKeyMap)
{
    // Case folding covers non-ASCII letters. A duplicate key is reported by the key map, yet the
    // object is still appended, so the count reaches 2.
    fill({{"Ärger", 1}});
    EXPECT_TRUE(engine.m_bDoesKeyExist("äRGER"));
    EXPECT_FALSE(engine.m_bIsKeyUnique("ÄRGER"));
    EXPECT_TRUE(engine.m_bIsKeyUnique(""));
    engine.m_Add(std::make_shared<Thing>("x"), "ärger");
    EXPECT_EQ(lastError(), QString::number(clsCollectionBase::DuplicateKeyNumber) + '|'
                               + clsCollectionBase::duplicateKeyMessage()
                               + "|KorvaneGanttControl.clsGanttItems.Add");
    EXPECT_EQ(engine.m_lCount(), 2);
}

// Stable in both directions: equal values keep their order.
TEST_F(CollectionTest, SortingIsStable)
{
    fill({{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}});
    engine.m_Sort("Value", false, ES_NUMERIC, 1, 5);
    EXPECT_EQ(order(), "A,B,C,D,E");
    engine.m_Sort("Value", true, ES_NUMERIC, 1, 5);
    EXPECT_EQ(order(), "A,B,C,D,E");
}

TEST_F(CollectionTest, SortTypesTable)
{
    struct Case {
        int sortType;
        bool descending;
        QString expected;
    };
    // Values: A "b"/2.5, B "B"/2.4, C "a"/10, D "c"/-1; numeric rounding makes 2.5 and 2.4 equal.
    const Case cases[] = {
        {ES_STRING, false, "B,C,A,D"},
        {ES_STRING, true, "D,A,C,B"},
        {ES_NUMERIC, false, "D,A,B,C"},
        {ES_NUMERIC, true, "C,A,B,D"},
        {ES_DATE, false, "D,B,A,C"},
        {7, false, "A,B,C,D"},
    };
    for (const Case &c : cases) {
        engine.m_Clear();
        const QVariant numbers[] = {2.5, 2.4, 10.0, -1.0};
        const char *texts[] = {"b", "B", "a", "c"};
        const char *keys[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) {
            // Only the string sort gets texts; every other type sorts the numbers.
            const QVariant v = c.sortType == ES_STRING ? QVariant(texts[i]) : numbers[i];
            engine.m_Add(std::make_shared<Thing>(keys[i], v), keys[i]);
        }
        // The lower-case "value" still reaches Thing's Value, which matches case-insensitively.
        engine.m_Sort("value", c.descending, c.sortType, 1, 4);
        EXPECT_EQ(order(), c.expected) << c.sortType << ' ' << c.descending;
        // The first key resolving to 1 shows the key map is rebuilt after sorting.
        EXPECT_EQ(engine.m_lFindIndexByKey(c.expected.left(1)), 1);
    }
}

TEST_F(CollectionTest, SortingReportsAPropertyThatCannotBeRead)
{
    fill({{"A", 2}, {"B", 1}});
    // An unreadable property is reported from mp_oGetProperty, and the order stays as filled.
    engine.m_Sort("Colour", false, ES_NUMERIC, 1, 2);
    EXPECT_TRUE(lastError().endsWith("|KorvaneGanttControl.clsGanttItems.mp_oGetProperty"));
    EXPECT_EQ(order(), "A,B");
}

TEST_F(CollectionTest, MoveInBothDirections)
{
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    // Moving 1 to 3 shifts B and C up one place. The call returns 3, and A's key then maps to 3.
    EXPECT_EQ(engine.m_lCopyAndMoveItems(1, 3), 3);
    EXPECT_EQ(order(), "B,C,A");
    EXPECT_EQ(engine.m_lFindIndexByKey("A"), 3);
    engine.m_Clear();
    fill({{"A", 1}, {"B", 2}, {"C", 3}});
    // Moving 3 to 1 pushes the rest down, and Index is renumbered to match the new positions.
    engine.m_lCopyAndMoveItems(3, 1);
    EXPECT_EQ(order(), "C,A,B");
    EXPECT_EQ(engine.m_oReturnArrayElement(1)->Index(), 1);
}

TEST_F(CollectionTest, ReturnIndexAndKeyLookup)
{
    fill({{"A", 1}, {"B", 2}});
    // With the flag set, "0" is accepted as position 0. "3", one past a count of 2, is -1.
    EXPECT_EQ(engine.m_lReturnIndex("2", false), 2);
    EXPECT_EQ(engine.m_lReturnIndex("0", false), -1);
    EXPECT_EQ(engine.m_lReturnIndex("0", true), 0);
    EXPECT_EQ(engine.m_lReturnIndex("3", true), -1);
    EXPECT_EQ(engine.m_lReturnIndex("b", false), 2);
    EXPECT_EQ(engine.m_lReturnIndex("z", false), -1);
    // A missing key yields nullptr and a report numbered 50000.
    EXPECT_EQ(engine.m_oReturnArrayElementKey("zz"), nullptr);
    EXPECT_EQ(lastError(), "50000|Key not found|KorvaneGanttControl.clsGanttItems.m_oReturnArrayElementKey");
}

// The one numeric parser: blanks, sign, digits, fraction and exponent.
TEST(NumericText, ReadsAsNumberTable)
{
    // Surrounding blanks, one sign, and a fraction with digits on only one side are accepted. An
    // exponent without digits, a doubled sign, a lone point and trailing letters are refused.
    const std::pair<const char *, bool> cases[] = {
        {"3", true},   {" 3 ", true}, {"-2.5", true}, {"+1e3", true}, {".5", true},
        {"3.", true},  {"1E-2", true}, {"", false},   {"abc", false}, {"3x", false},
        {"1e", false}, {"--1", false}, {".", false},  {"R7", false},
    };
    for (const auto &[text, numeric] : cases)
        EXPECT_EQ(readsAsNumber(text), numeric) << text;
}

TEST(NumericText, RoundsHalfToEvenAndReportsOverflow)
{
    // Halves go to the even neighbour: 2.5 and -2.5 become 2 and -2, 3.5 becomes 4. 1e12 is out of
    // range and throws ChartError.
    EXPECT_EQ(roundToLong(2.5), 2);
    EXPECT_EQ(roundToLong(3.5), 4);
    EXPECT_EQ(roundToLong(-2.5), -2);
    EXPECT_THROW((void)roundToLong(1e12), ChartError);
}
