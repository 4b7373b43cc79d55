/*
 * Builds the single property table once, in three runs: the named entries, then a back and fore
 * colour for every stripe group member, then the stripe caption formats. A property's position in
 * the table is its PropertyId, so the order of appending has to match the enum, including
 * FirstStripeColor and FirstStripeFormat. A name-to-id hash is built lazily from the finished
 * table for lookups by name. stripeColorId computes a colour's position directly from the group
 * counts, and stripeFormatId finds a format by name.
 */
#include "properties/property_table.h"

#include "model/chart_types.h"

#include <QHash>

#include <array>

namespace {

using K = PropertyKind;
using G = SetterGroup;
using H = PropertyHolder;

constexpr OLE_COLOR Black = 0x000000;
constexpr OLE_COLOR White = 0xFFFFFF;
// The high bit marks a system colour number rather than an RGB value, the same form toColor
// accepts.
constexpr OLE_COLOR ButtonFace = 0x8000000F; // system colour 15

// Defaults are stored as uint because that is the form coercePropertyValue gives Color values, so
// stored and default values compare alike.
QVariant color(OLE_COLOR value)
{
    return QVariant::fromValue<uint>(value);
}

// Entries 1 to 86, in their order of exchange. Enumeration defaults name their member.
std::vector<PropertyEntry> namedEntries()
{
    // Each position must line up with PropertyId. Where the spellings differ, as with
    // mp_sGridInterval and GridInterval, the name written here is the one propertyIdOf finds and
    // the one exchanged.
    return {
        {"AllowFixedColumnSize", K::Boolean, true, G::Stored},
        {"AllowRowHeadingSize", K::Boolean, true, G::Stored},
        {"AllowAdd", K::Boolean, true, G::Stored},
        {"AllowEdit", K::Boolean, true, G::Stored},
        {"AllowRowSize", K::Boolean, true, G::Stored},
        {"AllowRowSwap", K::Boolean, true, G::Stored},
        {"AllowRowHeadingSwap", K::Boolean, true, G::Stored},
        {"AllowTimeLineScroll", K::Boolean, true, G::Stored},
        {"DetectConflicts", K::Boolean, true, G::Stored},
        {"ScrollBarsVisible", K::Boolean, true, G::Stored},
        {"SnapToGridWhenSelecting", K::Boolean, true, G::Stored},
        {"MoveWholeDay", K::Boolean, true, G::Stored},
        {"DefaultItemStyle", K::String, QString(), G::Stored},
        {"AutomaticRedraw", K::Boolean, true, G::Stored},
        {"ScrollBarBehaviour", K::Long, 1 /* SB_HIDE */, G::Drawn},
        {"TimeBlockBehaviour", K::Long, 0 /* TBB_ROWEXTENTS */, G::Drawn},
        {"ErrorReports", K::Long, int(RE_MSGBOX), G::Stored},
        {"EnableObjects", K::Long, 0 /* EO_CURRENTLAYERONLY */, G::Stored},
        {"CurrentLayer", K::String, QStringLiteral("0"), G::Stored},
        {"RowHeight", K::Long, 40, G::Stored},
        {"MinRowHeight", K::Long, 5, G::Stored},
        {"RowHeadingWidth", K::Long, 125, G::Stored},
        {"MinRowHeadingWidth", K::Long, 5, G::Stored},
        {"UpperStripeHeight", K::Long, 14, G::Drawn},
        {"LowerStripeHeight", K::Long, 14, G::Drawn},
        {"NotchesAreaHeight", K::Long, 23, G::Drawn},
        {"TimeLineStyleIndex", K::String, QString(), G::Drawn},
        {"NotchTextOffset", K::Long, 13, G::Drawn},
        {"NotchHeightBig", K::Long, 12, G::OwnRules},
        {"NotchHeightMedium", K::Long, 9, G::OwnRules},
        {"NotchHeightSmall", K::Long, 7, G::OwnRules},
        {"TimeLineAppearance", K::Long, 2 /* TLB_3D */, G::Drawn},
        {"ShowTimeLineNotches", K::Boolean, true, G::Drawn},
        {"ShowUpperStripe", K::Boolean, true, G::Drawn},
        {"ShowLowerStripe", K::Boolean, true, G::Drawn},
        {"TimeFormat", K::String, QStringLiteral("hh:nn am/pm"), G::Drawn},
        {"DayFormat", K::String, QStringLiteral("d"), G::Drawn},
        {"TrimTimeFormat", K::Boolean, true, G::Drawn},
        {"DividerAppearance", K::Long, 2 /* TLB_3D */, G::Drawn},
        {"BorderStyle", K::Long, 2 /* TLB_3D */, G::Drawn},
        {"ButtonStyle", K::Long, 0 /* BT_NORMALWINDOWS */, G::Drawn},
        {"FixedColumnWidth", K::Long, 125, G::OwnRules},
        {"AddMode", K::Long, 0 /* AT_GANTTITEMADD */, G::Stored},
        {"EditMode", K::Long, 0 /* ET_GANTTMILESTONE */, G::Stored},
        {"OLEDragMode", K::Long, 0 /* DRP_NONE */, G::Stored},
        {"OLEDropMode", K::Integer, 0 /* DRP_NONE */, G::Stored, H::Window},
        {"Font", K::Font, QVariant(), G::Drawn, H::Control, DefaultRule::AmbientFont},
        {"UpperStripeFont", K::Font, QVariant(), G::Drawn, H::Control, DefaultRule::AmbientFont},
        {"LowerStripeFont", K::Font, QVariant(), G::Drawn, H::Control, DefaultRule::AmbientFont},
        {"NotchFont", K::Font, QVariant(), G::Drawn, H::Control, DefaultRule::AmbientFont},
        {"BackColor", K::Color, color(White), G::Drawn, H::Window},
        {"GridLinesColor", K::Color, color(ButtonFace), G::Drawn},
        {"MilestoneSelectionOffset", K::Long, 5, G::Stored},
        {"NonContainerRowBackColor", K::Color, color(ButtonFace), G::Drawn},
        {"mp_sGridInterval", K::String, QStringLiteral("n"), G::OwnRules},
        {"mp_lGridFactor", K::Long, 15, G::OwnRules},
        {"HorizontalGridLinesVisible", K::Boolean, true, G::Drawn},
        {"VerticalGridLinesVisible", K::Boolean, false, G::Drawn},
        {"SnapToGrid", K::Boolean, false, G::Drawn},
        {"TimeLineBackColor", K::Color, color(ButtonFace), G::Drawn},
        {"TimeLineForeColor", K::Color, color(Black), G::Drawn},
        {"TimeLineMarkerColor", K::Color, color(0x0000FF), G::Drawn},
        {"TimeLineMarkerLength", K::Long, 0 /* TLMA_NOTCHAREA */, G::Drawn},
        {"TimeLineMarkerType", K::Long, 0 /* TLMT_SYSTEMTIME */, G::Drawn},
        {"TimeLineMarkerDate", K::Date, 0.0, G::Drawn, H::Control, DefaultRule::Now},
        {"TimeLineCoreStartColor", K::Color, color(0x00FF00), G::Drawn},
        {"TimeLineCoreEndColor", K::Color, color(0x00FFFF), G::Drawn},
        {"ToolTipFormatZoom0To9", K::String, QStringLiteral("Long Time"), G::Drawn},
        {"ToolTipFormatZoom10To15", K::String, QStringLiteral("General Date"), G::Drawn},
        {"ToolTipsVisible", K::Boolean, true, G::Drawn},
        {"HorizontalScrollBarInterval", K::String, QStringLiteral("n"), G::OwnRules},
        {"HorizontalScrollBarStart", K::Date, 0.0, G::Drawn, H::Control, DefaultRule::Now},
        {"HorizontalScrollBarEnabled", K::Boolean, false, G::Drawn, H::TimeLineScrollBar},
        {"HorizontalScrollBarMin", K::Integer, 0, G::Internal, H::TimeLineScrollBar},
        {"HorizontalScrollBarMax", K::Integer, 1, G::Stored, H::TimeLineScrollBar},
        {"HorizontalScrollBarSmallChange", K::Integer, 1, G::Stored, H::TimeLineScrollBar},
        {"HorizontalScrollBarLargeChange", K::Integer, 1, G::Stored, H::TimeLineScrollBar},
        {"HorizontalScrollBarFactor", K::Long, 1, G::Drawn},
        {"mp_lZoom", K::Long, 5, G::OwnRules},
        {"mp_yZoomFactor", K::Integer, 1, G::OwnRules},
        {"mp_sZoomHigherInterval", K::String, QStringLiteral("h"), G::OwnRules},
        {"mp_sZoomInterval", K::String, QStringLiteral("n"), G::OwnRules},
        {"mp_sNotchInterval", K::String, QStringLiteral("n"), G::OwnRules},
        {"mp_yNotchFactor", K::Integer, 5, G::OwnRules},
        {"WebEnabled", K::Boolean, false, G::Stored},
        {"UseViews", K::Boolean, false, G::OwnRules},
    };
}

// One stripe group. A group is numbered when its first name is null, which is what the empty
// braces in stripeGroups give.
struct StripeGroupRows {
    // At most 12 names fit here, so a named group's count must stay within that.
    std::array<const char *, 12> names; // named members; empty for numbered groups
    const char *prefix;                 // numbered members: prefix + number
    // The number of members, which is also the number of colour pairs the group adds.
    int count;
    // Numbers run from here upwards, so Quarter gives Quarter1 to Quarter4 and Year gives Year0 to
    // Year9.
    int firstNumber;
};

// The order has to match StripeGroup. stripeColorId sums the counts of the groups before the one
// asked for, and appendStripeColors finds the weekdays by comparing with StripeGroup::Day.
// Together the counts come to 7 + 12 + 4 + 10 + 10 = 43 pairs.
constexpr std::array<StripeGroupRows, 5> stripeGroups{{
    {{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}, "", 7, 0},
    {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December"},
     "",
     12,
     0},
    {{}, "Quarter", 4, 1},
    {{}, "Year", 10, 0},
    {{}, "Week", 10, 0},
}};

// Weekdays have colours of their own; the other groups cycle through four greys, starting again
// with the first at the start of each group.
constexpr std::array<std::array<OLE_COLOR, 2>, 7> weekdayColors{{
    {0xFA9193, Black}, {0xBF7372, Black}, {0x8C5050, White}, {0x986D68, White},
    {0xA44035, White}, {0xE76D5F, Black}, {0xBF837C, Black},
}};
// For example, June is month index 5, and 5 % 4 picks the second grey.
constexpr std::array<OLE_COLOR, 4> periodBackColors{0xDCCDCD, 0xCEBCBB, 0xADAAAA, 0x8D7F7E};

// For example, Quarter with index 2 gives "Quarter3", and the Day group with index 1 gives
// "Monday".
QString stripeMemberName(const StripeGroupRows &group, int index)
{
    if (group.names[0] != nullptr)
        return QString::fromLatin1(group.names[std::size_t(index)]);
    return QString::fromLatin1(group.prefix) + QString::number(group.firstNumber + index);
}

// Back colour is pushed before fore colour for each member. stripeColorId depends on that, with
// the back colour at even offsets and the fore colour at odd ones.
void appendStripeColors(std::vector<PropertyEntry> &table)
{
    for (std::size_t g = 0; g < stripeGroups.size(); ++g) {
        const StripeGroupRows &group = stripeGroups[g];
        for (int i = 0; i < group.count; ++i) {
            const bool weekday = g == std::size_t(StripeGroup::Day);
            // weekdayColors has 7 rows, so it is indexed only for the Day group, whose count is 7.
            const OLE_COLOR back = weekday ? weekdayColors[std::size_t(i)][0] : periodBackColors[std::size_t(i) % 4];
            const OLE_COLOR fore = weekday ? weekdayColors[std::size_t(i)][1] : Black;
            const QString member = stripeMemberName(group, i);
            // This produces names such as "MondayBackColor" or "Year3ForeColor".
            table.push_back({member + "BackColor", K::Color, color(back), G::OwnRules});
            table.push_back({member + "ForeColor", K::Color, color(fore), G::OwnRules});
        }
    }
}

// One run of numbered formats sharing the same text, from first to last inclusive.
struct StripeFormatRun {
    const char *prefix;
    int first;
    int last;
    const char *format;
};

// The caption formats per zoom level, each group in ascending number.
constexpr std::array<StripeFormatRun, 9> stripeFormatRuns{{
    {"DayFormat", 0, 6, R"(dddd d\ \Www)"},
    {"DayFormat", 7, 9, "ddd d"},
    {"MonthFormat", 0, 9, "mmmm yyyy"},
    {"MonthFormat", 10, 12, "mmmm"},
    {"MonthFormat", 13, 14, "mmm"},
    {"QuarterFormat", 10, 14, R"(q"Q" yyyy)"},
    {"QuarterFormat", 15, 15, "q"},
    {"YearFormat", 0, 0, "yyyy"},
    {"WeekFormat", 0, 0, "ww"},
}};

// For example, the run MonthFormat 10 to 12 adds MonthFormat10, MonthFormat11 and MonthFormat12.
// The runs add 7 + 3 + 10 + 3 + 2 + 5 + 1 + 1 + 1 = 33 entries, which is the span between
// FirstStripeFormat and Count.
void appendStripeFormats(std::vector<PropertyEntry> &table)
{
    for (const StripeFormatRun &run : stripeFormatRuns) {
        for (int n = run.first; n <= run.last; ++n)
            table.push_back({QString::fromLatin1(run.prefix) + QString::number(n), K::String,
                             QString::fromLatin1(run.format), G::OwnRules});
    }
}

// The order here (named entries, then colours, then formats) is the order the PropertyId ranges
// assume.
std::vector<PropertyEntry> buildTable()
{
    std::vector<PropertyEntry> table = namedEntries();
    appendStripeColors(table);
    appendStripeFormats(table);
    return table;
}

// Each name maps to its position. QHash::insert keeps the last entry if a name ever appeared
// twice.
QHash<QString, PropertyId> buildIndex()
{
    QHash<QString, PropertyId> index;
    // Uses the shared table, so that table is built first when needed.
    const auto &table = propertyTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        index.insert(table[i].name, PropertyId(i));
    return index;
}

} // namespace

const std::vector<PropertyEntry> &propertyTable()
{
    // Built on the first call. A function-local static is initialised only once, even when several
    // threads call at the same time.
    static const std::vector<PropertyEntry> table = buildTable();
    return table;
}

std::optional<PropertyId> propertyIdOf(const QString &name)
{
    // Also built on first use. Lookups match the exact, case-sensitive spelling.
    static const QHash<QString, PropertyId> index = buildIndex();
    const auto it = index.constFind(name);
    return it == index.constEnd() ? std::nullopt : std::optional<PropertyId>(*it);
}

// For example, the fore colour of month index 2 has an offset of 7 days plus 2, giving 2 × 9 + 1 =
// 19 past FirstStripeColor. The index must lie within the group's count, otherwise the result
// falls on another group's entries.
PropertyId stripeColorId(StripeGroup group, int index, bool fore)
{
    int offset = 0;
    for (int g = 0; g < int(group); ++g)
        offset += stripeGroups[std::size_t(g)].count;
    return PropertyId(int(PropertyId::FirstStripeColor) + 2 * (offset + index) + (fore ? 1 : 0));
}

std::optional<PropertyId> stripeFormatId(const QString &prefix, int number)
{
    // For example, ("Quarter", 15) looks up "QuarterFormat15", while ("Quarter", 3) finds nothing
    // because no run covers it.
    return propertyIdOf(prefix + QStringLiteral("Format") + QString::number(number));
}
