/*
 * Tests the chart control's property block. It checks the table of 205 named entries and the
 * defaults from InitProperties, then the write and read exchange through clsPropertyBag and its
 * byte form. It also covers how stored values of a wrong kind are reported, which compatible forms
 * are converted, and how foreign or damaged bytes are refused. The helpers pin the control's clock
 * so that now-based defaults can be predicted. They also push every property off its default, so
 * any entry a read leaves untouched shows up as a mismatch.
 */
#include "control/tavora_chart_ctl.h"
#include "properties/property_store.h"
#include "properties/property_value.h"
#include "render/colors.h"
#include "support/dialog_recorder.h"

#include <QDataStream>
#include <QDateTime>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

using korvane::test::dialogRecorder;

namespace {

// A fixed day value with a quarter-day fraction, so time-of-day arithmetic such as three hours
// earlier gives an exact result.
constexpr DateTime PinnedNow = 46000.25;

void pinClock(TavoraChartCtl &ctl, DateTime now = PinnedNow)
{
    // Replaces the control's clock, so every default that uses now gets this fixed value instead.
    ctl.mp_SetNowSource([now] { return now; });
}

QVariant propertyValue(const TavoraChartCtl &ctl, const QString &name)
{
    const auto id = propertyIdOf(name);
    // An unknown name gives an invalid QVariant instead of dereferencing an empty optional.
    return id ? ctl.mp_vProperty(*id) : QVariant();
}

// A value of the entry's kind that differs from its default and from every other entry's.
QVariant nonDefaultValue(const PropertyEntry &entry, int i)
{
    // Most kinds mix the index i into the value, so entries of one kind get distinct values; a
    // Boolean can only flip its default.
    switch (entry.kind) {
    case PropertyKind::Boolean:
        return !entry.defaultValue.toBool();
    case PropertyKind::Long:
        return 1000 + i;
    case PropertyKind::Integer:
        return 100 + i;
    case PropertyKind::String:
        return QStringLiteral("v_") + entry.name;
    case PropertyKind::Date:
        return 40000.5 + i;
    case PropertyKind::Color:
        // Colours run from 0x00100000 upward by index, e.g. entry 3 gets 0x00100003.
        return QVariant::fromValue<uint>(0x00100000u + uint(i));
    case PropertyKind::Font: {
        // The point size cycles through 9..13 by i % 5, and italic is set so the font never equals
        // a plain default.
        QFont font(QStringLiteral("Serif"), 9 + i % 5);
        font.setItalic(true);
        return QVariant::fromValue(blockFont(font));
    }
    }
    // A kind not listed above yields an invalid QVariant.
    return {};
}

void setEveryPropertyOffDefault(TavoraChartCtl &ctl)
{
    const auto &table = propertyTable();
    // The index is both the PropertyId and the seed for the value, so table order decides what
    // each entry receives.
    for (int i = 0; i < int(table.size()); ++i)
        ctl.mp_SetPropertyRaw(PropertyId(i), nonDefaultValue(table[std::size_t(i)], i));
}

void expectSameBlock(const TavoraChartCtl &expected, const TavoraChartCtl &actual,
                     bool skipNowDefaults)
{
    const auto &table = propertyTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Entries that default to now are skipped when the two controls' clocks differ, because
        // their values would then differ legitimately.
        if (skipNowDefaults && table[i].defaultRule == DefaultRule::Now)
            continue;
        // The failure message gives the 1-based entry number used by the table test, plus the
        // name.
        EXPECT_EQ(actual.mp_vProperty(PropertyId(i)), expected.mp_vProperty(PropertyId(i)))
            << "#" << i + 1 << " " << table[i].name.toStdString();
    }
}

} // namespace

// The block's order and size: spot checks at the boundaries of each section.
TEST(PropertyTable, EntriesStandAtTheirNumbers)
{
    const auto &table = propertyTable();
    // Entry numbers in the cases are 1-based, so number n sits at index n - 1.
    ASSERT_EQ(table.size(), 205u);
    const std::vector<std::pair<int, QString>> cases = {
        {1, "AllowFixedColumnSize"}, {14, "AutomaticRedraw"}, {17, "ErrorReports"},
        {46, "OLEDropMode"}, {47, "Font"}, {55, "mp_sGridInterval"}, {66, "TimeLineCoreStartColor"},
        {74, "HorizontalScrollBarMin"}, {79, "mp_lZoom"}, {84, "mp_yNotchFactor"}, {86, "UseViews"},
        {87, "SundayBackColor"}, {88, "SundayForeColor"}, {101, "JanuaryBackColor"},
        {125, "Quarter1BackColor"}, {133, "Year0BackColor"}, {153, "Week0BackColor"},
        {172, "Week9ForeColor"}, {173, "DayFormat0"}, {183, "MonthFormat0"},
        {198, "QuarterFormat10"}, {203, "QuarterFormat15"}, {204, "YearFormat0"}, {205, "WeekFormat0"},
    };
    for (const auto &[number, name] : cases)
        EXPECT_EQ(table[std::size_t(number - 1)].name, name) << number;

    // A set of names as large as the table proves that no name appears twice.
    QSet<QString> names;
    for (const PropertyEntry &entry : table)
        names.insert(entry.name);
    EXPECT_EQ(names.size(), 205);
}

TEST(PropertyTable, StripeHelpersAddressTheirEntries)
{
    // Day index 6 is Saturday (0 is Sunday), month 11 is December, quarter index 0 is Quarter1,
    // and the Boolean picks ForeColor over BackColor.
    EXPECT_EQ(propertyEntry(stripeColorId(StripeGroup::Day, 6, true)).name, "SaturdayForeColor");
    EXPECT_EQ(propertyEntry(stripeColorId(StripeGroup::Month, 11, false)).name, "DecemberBackColor");
    EXPECT_EQ(propertyEntry(stripeColorId(StripeGroup::Quarter, 0, false)).name, "Quarter1BackColor");
    EXPECT_EQ(propertyEntry(stripeColorId(StripeGroup::Week, 9, true)).name, "Week9ForeColor");
    EXPECT_EQ(stripeFormatId("Quarter", 15), propertyIdOf("QuarterFormat15"));
    // Quarter formats exist only for 10..15 (entries 198 to 203), so 9 has no id.
    EXPECT_FALSE(stripeFormatId("Quarter", 9).has_value());
}

// Defaults after InitProperties, including the generated stripe rows and the clock-based dates.
TEST(PropertyBlock, InitPropertiesGivesTheDefaults)
{
    TavoraChartCtl ctl;
    pinClock(ctl);
    ctl.InitProperties();
    const std::vector<std::pair<QString, QVariant>> cases = {
        {"AllowAdd", true}, {"DefaultItemStyle", QString()}, {"ScrollBarBehaviour", 1},
        {"ErrorReports", 0}, {"CurrentLayer", "0"}, {"RowHeight", 40}, {"RowHeadingWidth", 125},
        {"NotchesAreaHeight", 23}, {"NotchHeightSmall", 7}, {"TimeLineAppearance", 2},
        {"TimeFormat", "hh:nn am/pm"}, {"DayFormat", "d"}, {"FixedColumnWidth", 125},
        {"BackColor", 0xFFFFFFu}, {"GridLinesColor", 0x8000000Fu}, {"mp_sGridInterval", "n"},
        {"mp_lGridFactor", 15}, {"VerticalGridLinesVisible", false}, {"TimeLineMarkerColor", 0x0000FFu},
        {"TimeLineCoreStartColor", 0x00FF00u}, {"TimeLineCoreEndColor", 0x00FFFFu},
        {"ToolTipFormatZoom0To9", "Long Time"}, {"ToolTipFormatZoom10To15", "General Date"},
        {"HorizontalScrollBarEnabled", false}, {"HorizontalScrollBarMax", 1}, {"mp_lZoom", 5},
        {"mp_sZoomHigherInterval", "h"}, {"mp_yNotchFactor", 5}, {"UseViews", false},
        {"TimeLineMarkerDate", PinnedNow}, {"HorizontalScrollBarStart", PinnedNow},
        {"SundayBackColor", 0xFA9193u}, {"TuesdayForeColor", 0xFFFFFFu}, {"SaturdayBackColor", 0xBF837Cu},
        {"JanuaryBackColor", 0xDCCDCDu}, {"MarchBackColor", 0xADAAAAu}, {"AprilBackColor", 0x8D7F7Eu},
        {"MayBackColor", 0xDCCDCDu}, {"DecemberForeColor", 0u}, {"Quarter1BackColor", 0xDCCDCDu},
        {"Quarter4BackColor", 0x8D7F7Eu}, {"Year4BackColor", 0xDCCDCDu}, {"Week9BackColor", 0xCEBCBBu},
        {"DayFormat6", R"(dddd d\ \Www)"}, {"DayFormat7", "ddd d"}, {"MonthFormat9", "mmmm yyyy"},
        {"MonthFormat12", "mmmm"}, {"MonthFormat14", "mmm"}, {"QuarterFormat14", R"(q"Q" yyyy)"},
        {"QuarterFormat15", "q"}, {"YearFormat0", "yyyy"}, {"WeekFormat0", "ww"},
    };
    // Each literal is coerced to its entry's kind first, so an int 40 or a uint colour compares
    // equal to the stored form.
    for (const auto &[name, expected] : cases) {
        const QVariant actual = propertyValue(ctl, name);
        EXPECT_EQ(actual, coercePropertyValue(propertyEntry(*propertyIdOf(name)).kind, expected))
            << name.toStdString() << " is " << actual.toString().toStdString();
    }
    // After InitProperties the time line starts at now itself; ReadProperties, tested further
    // below, starts it three hours earlier.
    EXPECT_EQ(ctl.TimeLineStart(), PinnedNow);
    EXPECT_TRUE(ctl.mp_bInitialised());
}

TEST(PropertyBlock, FontsDefaultToTheHostsFont)
{
    QWidget host;
    QFont ambient(QStringLiteral("Serif"), 11);
    ambient.setBold(true);
    host.setFont(ambient);
    // The host is the parent, and its font supplies the family, size and weight for all four font
    // properties.
    TavoraChartCtl ctl(&host);
    ctl.InitProperties();
    for (const QFont &font : {ctl.Font(), ctl.UpperStripeFont(), ctl.LowerStripeFont(), ctl.NotchFont()}) {
        EXPECT_EQ(font.family(), ambient.family());
        EXPECT_EQ(font.pointSizeF(), 11.0);
        EXPECT_TRUE(font.bold());
    }
}

// Written right after InitProperties and read back, the block is the same but for the two dates
// that default to now.
TEST(PropertyBlock, WriteAfterInitReadsBackTheSameValues)
{
    TavoraChartCtl written;
    pinClock(written);
    written.InitProperties();
    clsPropertyBag bag;
    written.WriteProperties(bag);
    // The table's entries, then the core-time marks kept outside it.
    ASSERT_EQ(bag.names().size(), 206);
    EXPECT_EQ(bag.names().front(), "AllowFixedColumnSize");
    EXPECT_EQ(bag.names()[204], "WeekFormat0");
    EXPECT_EQ(bag.names().back(), "MarkCoretimes");

    TavoraChartCtl read;
    // One day later than the writer, so only the now-based entries may differ; expectSameBlock
    // skips exactly those.
    pinClock(read, PinnedNow + 1);
    // Every value starts off its default, so a match proves it came from the bag.
    setEveryPropertyOffDefault(read);
    read.ReadProperties(bag);
    expectSameBlock(written, read, true);
    // An empty recorder shows the read reported no error.
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// Every entry carries its own value through a store and through the byte form of a store.
TEST(PropertyBlock, EveryEntryRoundTripsThroughBagAndBytes)
{
    TavoraChartCtl written;
    setEveryPropertyOffDefault(written);
    clsPropertyBag bag;
    written.WriteProperties(bag);
    // fromBytes returns an empty optional when the bytes cannot be parsed, so the next check
    // guards the dereference.
    const auto restored = clsPropertyBag::fromBytes(bag.toBytes());
    ASSERT_TRUE(restored.has_value());

    TavoraChartCtl read;
    read.InitProperties();
    read.mp_ReadPropertyBlock(*restored);
    expectSameBlock(written, read, false);
    // The resolved colour is rebuilt from the raw value read, not just the raw number copied.
    EXPECT_EQ(read.mp_ResolvedColor(PropertyId::TimeLineCoreEndColor),
              ConvertColor(written.TimeLineCoreEndColor()));
}

TEST(PropertyBlock, MissingNamesTakeTheirDefaultsAndTheRestAsStored)
{
    clsPropertyBag bag;
    bag.put("RowHeight", 77, 40);
    bag.put("TimeFormat", "hh:nn", "hh:nn am/pm");
    bag.put("Week3BackColor", 0x123456u, 0x8D7F7Eu);

    TavoraChartCtl ctl;
    // These non-defaults are set before the read; entries missing from the bag must return to
    // their defaults, not keep these values.
    ctl.setAllowAdd(false);
    ctl.setMinRowHeight(30);
    ctl.ReadProperties(bag);
    EXPECT_EQ(ctl.RowHeight(), 77);
    EXPECT_EQ(ctl.TimeFormat(), "hh:nn");
    EXPECT_EQ(ctl.mp_clrProperty(stripeColorId(StripeGroup::Week, 3, false)), 0x123456u);
    EXPECT_TRUE(ctl.AllowAdd());
    EXPECT_EQ(ctl.MinRowHeight(), 5);
    // DayFormat0 is not in the bag, so it takes its generated default text.
    EXPECT_EQ(ctl.mp_sProperty(*stripeFormatId("Day", 0)), R"(dddd d\ \Www)");
}

// A stored value of the wrong kind is reported under the exchange's source and skipped: the
// property keeps its previous value and the entries after it are still read.
TEST(PropertyBlock, WrongKindIsReportedAndSkipped)
{
    struct Case {
        QString name;
        QVariant stored;
        // The error number: 13 where the stored type cannot convert, 6 where a number does not fit
        // the entry, such as 1e12 for RowHeight or 1.5 for a colour.
        long number;
        // Colour entries report under PX_ColorEx, all other kinds under PX_Variant.
        QString source;
    };
    const std::vector<Case> cases = {
        {"AllowAdd", "maybe", 13, "KorvaneGanttControl.PX_Variant"},
        {"RowHeight", "abc", 13, "KorvaneGanttControl.PX_Variant"},
        {"RowHeight", 1e12, 6, "KorvaneGanttControl.PX_Variant"},
        {"OLEDropMode", 40000, 6, "KorvaneGanttControl.PX_Variant"},
        {"TimeLineMarkerDate", "yesterday", 13, "KorvaneGanttControl.PX_Variant"},
        {"Font", "Arial", 13, "KorvaneGanttControl.PX_Variant"},
        {"GridLinesColor", "red", 13, "KorvaneGanttControl.PX_ColorEx"},
        {"BackColor", QVariant::fromValue(QFont()), 13, "KorvaneGanttControl.PX_ColorEx"},
        {"Week9ForeColor", 1.5, 6, "KorvaneGanttControl.PX_ColorEx"},
    };
    for (const Case &c : cases) {
        TavoraChartCtl source;
        setEveryPropertyOffDefault(source);
        // Written into the bag, so the mode stays raise-event after ErrorReports (entry 17) is
        // read.
        source.setErrorReports(RE_RAISEEVENT);
        clsPropertyBag bag;
        source.WriteProperties(bag);
        // Overwrites this one entry with the wrong kind and leaves the rest of the written block
        // intact.
        bag.put(c.name, c.stored, {});

        // Entries before ErrorReports report in the mode the control had; later ones in the
        // mode just read.
        TavoraChartCtl ctl;
        ctl.InitProperties();
        // Set before reading, so entries that come before ErrorReports also raise an event rather
        // than using the default mode.
        ctl.setErrorReports(RE_RAISEEVENT);
        const PropertyId id = *propertyIdOf(c.name);
        const QVariant before = ctl.mp_vProperty(id);
        QSignalSpy spy(&ctl, &TavoraChartCtl::TavoraError);
        ctl.mp_ReadPropertyBlock(bag);

        // Exactly one event shows that only the damaged entry failed.
        ASSERT_EQ(spy.count(), 1) << c.name.toStdString();
        EXPECT_EQ(spy[0][0].value<long>(), c.number) << c.name.toStdString();
        EXPECT_EQ(spy[0][2].toString(), c.source) << c.name.toStdString();
        // The value from before the read survives; the damaged entry is not reset to its default.
        EXPECT_EQ(ctl.mp_vProperty(id), before) << c.name.toStdString();
        // The last entry holds its off-default text, which proves reading went on past the
        // failure.
        EXPECT_EQ(ctl.mp_sProperty(PropertyId(PropertyCount - 1)), "v_WeekFormat0");
    }
}

// Raised errors: the whole block is still read, then the first failure reaches the caller.
TEST(PropertyBlock, RaisedReadErrorComesAfterTheRestIsRead)
{
    TavoraChartCtl source;
    setEveryPropertyOffDefault(source);
    // The reader picks up RE_RAISE from the bag, so failures become a thrown ChartError rather
    // than events.
    source.setErrorReports(RE_RAISE);
    clsPropertyBag bag;
    source.WriteProperties(bag);
    // Two bad entries are stored, yet only one error reaches the caller.
    bag.put("RowHeight", "tall", {});
    bag.put("TimeLineBackColor", "grey", {});

    TavoraChartCtl ctl;
    try {
        ctl.ReadProperties(bag);
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 13);
        EXPECT_EQ(e.Source, "KorvaneGanttControl.PX_Variant");
    }
    // RowHeight keeps the fresh control's 40 because its stored text could not be read.
    EXPECT_EQ(ctl.RowHeight(), 40);
    // An entry read after the failure still arrives from the bag.
    EXPECT_EQ(ctl.MinRowHeight(), source.MinRowHeight());
    EXPECT_EQ(ctl.mp_sProperty(PropertyId(PropertyCount - 1)), "v_WeekFormat0");
    EXPECT_TRUE(ctl.mp_bInitialised());
}

// Compatible forms are accepted: numbers as text, Booleans as text, colours as signed values.
TEST(PropertyBlock, CompatibleStoredFormsAreConverted)
{
    clsPropertyBag bag;
    bag.put("AllowAdd", "False", true);
    bag.put("RowHeight", "55", 40);
    bag.put("ShowUpperStripe", 0, true);
    // -2147483633 has the same 32 bits as 0x8000000F: 4294967296 - 2147483633 = 2147483663 =
    // 0x8000000F.
    bag.put("GridLinesColor", -2147483633, 0x8000000Fu);
    bag.put("NonContainerRowBackColor", qint64(0x80000005), 0x8000000Fu);
    // A number stored for a text entry is read as its decimal text, "12".
    bag.put("TimeFormat", 12, "hh:nn am/pm");

    TavoraChartCtl ctl;
    ctl.ReadProperties(bag);
    EXPECT_FALSE(ctl.AllowAdd());
    EXPECT_EQ(ctl.RowHeight(), 55);
    EXPECT_FALSE(ctl.ShowUpperStripe());
    EXPECT_EQ(ctl.GridLinesColor(), 0x8000000Fu);
    EXPECT_EQ(ctl.NonContainerRowBackColor(), 0x80000005u);
    EXPECT_EQ(ctl.TimeFormat(), "12");
    EXPECT_TRUE(dialogRecorder().messages.empty());
}

// The zoom level and the values derived from it are both kept as stored, even when they
// disagree; the exchange calls no setter.
TEST(PropertyBlock, ZoomDerivedEntriesAreTakenAsStored)
{
    clsPropertyBag bag;
    bag.put("mp_lZoom", 12, 5);
    bag.put("mp_yZoomFactor", 3, 1);
    bag.put("mp_sZoomHigherInterval", "ww", "h");
    bag.put("mp_sZoomInterval", "s", "n");
    bag.put("mp_sNotchInterval", "q", "n");
    bag.put("mp_yNotchFactor", 7, 5);

    TavoraChartCtl ctl;
    // A count of zero shows the read fires no change signal for any of the entries.
    QSignalSpy changed(&ctl, &TavoraChartCtl::PropertyChanged);
    ctl.ReadProperties(bag);
    EXPECT_EQ(ctl.mp_lZoom(), 12);
    EXPECT_EQ(ctl.mp_yZoomFactor(), 3);
    EXPECT_EQ(ctl.mp_sZoomHigherInterval(), "ww");
    EXPECT_EQ(ctl.mp_sZoomInterval(), "s");
    EXPECT_EQ(ctl.mp_sNotchInterval(), "q");
    EXPECT_EQ(ctl.mp_yNotchFactor(), 7);
    EXPECT_EQ(changed.count(), 0);
}

TEST(PropertyBlock, CoreTimeColoursStartGreenAndYellowAndSurviveARoundTrip)
{
    TavoraChartCtl ctl;
    ctl.InitProperties();
    EXPECT_EQ(ctl.TimeLineCoreStartColor(), 0x00FF00u);
    EXPECT_EQ(ctl.TimeLineCoreEndColor(), 0x00FFFFu);
    // Colours are stored low byte red, so 0x00FFFF resolves to red 255, green 255, blue 0.
    EXPECT_EQ(ctl.mp_ResolvedColor(PropertyId::TimeLineCoreStartColor), QColor(0, 255, 0));
    EXPECT_EQ(ctl.mp_ResolvedColor(PropertyId::TimeLineCoreEndColor), QColor(255, 255, 0));

    // A value with the high bit set is kept raw and resolved through ConvertColor, as the checks
    // after the round trip show.
    ctl.setTimeLineCoreStartColor(0x80000005);
    ctl.setTimeLineCoreEndColor(0x123456);
    clsPropertyBag bag;
    ctl.WriteProperties(bag);
    TavoraChartCtl read;
    read.ReadProperties(bag);
    EXPECT_EQ(read.TimeLineCoreStartColor(), 0x80000005u);
    EXPECT_EQ(read.TimeLineCoreEndColor(), 0x123456u);
    EXPECT_EQ(read.mp_ResolvedColor(PropertyId::TimeLineCoreStartColor), ConvertColor(0x80000005));
    // 0x123456 splits into red 0x56, green 0x34, blue 0x12.
    EXPECT_EQ(read.mp_ResolvedColor(PropertyId::TimeLineCoreEndColor), QColor(0x56, 0x34, 0x12));
}

// The core-time marks travel with the block; a block written before they did reads as false.
TEST(PropertyBlock, CoreTimeMarksTravelWithTheBlock)
{
    TavoraChartCtl ctl;
    ctl.InitProperties();
    EXPECT_FALSE(ctl.MarkCoretimes());
    ctl.setMarkCoretimes(true);
    clsPropertyBag bag;
    ctl.WriteProperties(bag);

    TavoraChartCtl read;
    read.ReadProperties(bag);
    EXPECT_TRUE(read.MarkCoretimes());

    bag.remove(QStringLiteral("MarkCoretimes"));
    // The missing mark resets the value to false even though this control held true, so a missing
    // name is not treated as unchanged.
    read.mp_ReadPropertyBlock(bag);
    EXPECT_FALSE(read.MarkCoretimes());
}

TEST(PropertyBlock, ReadStartsTheTimeLineThreeHoursBeforeNow)
{
    clsPropertyBag bag;
    TavoraChartCtl ctl;
    pinClock(ctl);
    ctl.ReadProperties(bag);
    // Three hours is 3 / 24 = 0.125 of a day, so the start is 46000.125 even with an empty bag.
    EXPECT_DOUBLE_EQ(ctl.TimeLineStart(), PinnedNow - 3.0 / 24.0);
    EXPECT_EQ(ctl.TimeLineMarkerDate(), PinnedNow);

    // A timetable's block leaves the time line and the initialised flag alone.
    ctl.mp_SetTimeLineStartRaw(100.0);
    // This call reads the block without ReadProperties' extra steps, so the start set just before
    // stays as it was.
    ctl.mp_ReadPropertyBlock(bag);
    EXPECT_EQ(ctl.TimeLineStart(), 100.0);
}

// Properties held by the time-line scroll bar and the window are shown by those elements.
TEST(PropertyBlock, ChildElementsShowTheirProperties)
{
    clsPropertyBag bag;
    bag.put("HorizontalScrollBarEnabled", true, false);
    bag.put("HorizontalScrollBarMax", 1000, 1);
    bag.put("HorizontalScrollBarLargeChange", 30, 1);
    bag.put("HorizontalScrollBarSmallChange", 2, 1);
    bag.put("OLEDropMode", 1, 0);

    TavoraChartCtl ctl;
    ctl.ReadProperties(bag);
    QScrollBar *bar = ctl.vsbHorizontal2();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->pageStep(), 30);
    EXPECT_EQ(bar->singleStep(), 2);
    // OLEDropMode 1 switches on drop acceptance for the window.
    EXPECT_TRUE(ctl.acceptDrops());

    // A reversed range stays in the block as set; the bar gets the ordered one.
    ctl.mp_SetHorizontalScrollBarMinRaw(50);
    ctl.setHorizontalScrollBarMax(10);
    EXPECT_EQ(ctl.mp_iHorizontalScrollBarMin(), 50);
    EXPECT_EQ(ctl.HorizontalScrollBarMax(), 10);
    // The bar receives the smaller of the two values as its minimum and the larger as its maximum.
    EXPECT_EQ(bar->minimum(), 10);
    EXPECT_EQ(bar->maximum(), 50);
}

// A block holds values of its property kinds only; a value of any other type Qt can stream is
// refused, the whole block with it, before the value is built.
TEST(PropertyBag, ValuesOfOtherTypesAreRefused)
{
    // Each value is a type QDataStream can write but none of the property kinds; qlonglong and
    // QColor are refused too, even though integers and uint colours are accepted.
    const QVariant foreign[] = {
        QVariant(QVariantList{1, QVariantList{2}}),
        QVariant(QByteArray("raw")),
        QVariant(QDateTime(QDate(2024, 3, 4), QTime(8, 0))),
        QVariant(QRegularExpression(QStringLiteral("a+"))),
        QVariant(qlonglong(7)),
        QVariant(QColor(Qt::red)),
    };
    for (const QVariant &value : foreign) {
        clsPropertyBag bag;
        bag.put("RowHeight", 12, 40);
        // A single foreign value beside a valid entry is enough to make fromBytes fail for the
        // whole bag.
        bag.put("Foreign", value, {});
        EXPECT_FALSE(clsPropertyBag::fromBytes(bag.toBytes()).has_value()) << value.typeName();
    }

    clsPropertyBag kept;
    // An invalid QVariant, a QFont and a uint are all accepted, and names come back in the order
    // they were put.
    kept.put("Empty", QVariant(), {});
    kept.put("Font", QVariant::fromValue(QFont(QStringLiteral("Sans"), 9)), {});
    kept.put("Color", 0x00A0E0FFu, {});
    const auto restored = clsPropertyBag::fromBytes(kept.toBytes());
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->names(), kept.names());
    EXPECT_EQ(restored->get("Color", 0), QVariant(0x00A0E0FFu));
}

// A font's family list states its own length; a damaged length is refused before any room is
// made for the names, and an intact list of several families comes back whole.
TEST(PropertyBag, FontFamilyCountIsHeldAgainstTheBlock)
{
    QFont font(QStringLiteral("Sans"), 9);
    font.setFamilies({QStringLiteral("Dejavu"), QStringLiteral("Liberation")});
    font.setStyleName(QStringLiteral("Bold"));
    clsPropertyBag bag;
    bag.put("Font", QVariant::fromValue(font), {});
    const QByteArray bytes = bag.toBytes();
    const auto restored = clsPropertyBag::fromBytes(bytes);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->get("Font", {}).value<QFont>().families(), font.families());

    // The list's count stands right before the first name's length and its UTF-16 text.
    QByteArray firstName;
    QDataStream names(&firstName, QIODevice::WriteOnly);
    names << QStringLiteral("Dejavu");
    // QDataStream writes a QString as a 32-bit byte length followed by UTF-16, so the family count
    // sits in the 4 bytes before that length.
    const qsizetype countAt = bytes.lastIndexOf(firstName) - 4;
    ASSERT_GT(countAt, 0);
    // 3 is one more than the two families actually present; the other two claims far exceed the
    // bytes that remain.
    for (const quint32 claimed : {3u, 0x22000000u, 0xFFFFFFFFu}) {
        QByteArray damaged = bytes;
        // QDataStream is big-endian by default, so the damaged count is written the same way.
        qToBigEndian(claimed, damaged.data() + countAt);
        EXPECT_FALSE(clsPropertyBag::fromBytes(damaged).has_value()) << claimed;
    }
}

TEST(PropertyBag, DamagedBytesAreRefused)
{
    clsPropertyBag bag;
    bag.put("RowHeight", 12, 40);
    const QByteArray bytes = bag.toBytes();
    EXPECT_FALSE(clsPropertyBag::fromBytes(QByteArray()).has_value());
    EXPECT_FALSE(clsPropertyBag::fromBytes(QByteArray("not a block")).has_value());
    // Cutting off the last two bytes leaves the value incomplete, and fromBytes must refuse it
    // rather than read past the end.
    EXPECT_FALSE(clsPropertyBag::fromBytes(bytes.left(bytes.size() - 2)).has_value());
    const auto whole = clsPropertyBag::fromBytes(bytes);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->get("RowHeight", 40), QVariant(12));
    // A name absent from the bag returns the default given to get.
    EXPECT_EQ(whole->get("Missing", "d"), QVariant("d"));
}
