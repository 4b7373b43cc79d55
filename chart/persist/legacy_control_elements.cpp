#include "persist/legacy_control_elements.h"

#include "model/chart_error.h"
#include "model/chart_model.h"
#include "model/coretimes.h"
#include "persist/cls_xml.h"
#include "persist/timetable_target.h"
#include "properties/property_table.h"

namespace {

// How an element of the control is applied. Unless the rule says otherwise the value is stored
// in the property of the same name, without the setter's notification or repaint.
enum class Rule {
    Store,            // the block entry of that name, stored
    Set,              // the block entry of that name, through its public setter convention
    Font,             // a font element; the control keeps its font when it cannot be read
    TimeLineStart,    // held back
    UseViews,         // held back
    CurrentView,      // held back
    Setting,          // the window's member with rules of its own, read as `kind`
};

using Kind = clsXML::Kind;

struct ControlElement {
    const char *name;
    Rule rule;
    ControlSetting setting = ControlSetting::CurrentLayer;
    Kind kind = Kind::String;
};

// The control's elements in the order they are read: a file's "AutomaticRedraw" and
// "ErrorReports" govern everything read after them.
constexpr ControlElement ControlElements[] = {
    {"TimeLineStart", Rule::TimeLineStart},
    {"AddMode", Rule::Store},
    {"AllowAdd", Rule::Store},
    {"AllowEdit", Rule::Store},
    {"AllowFixedColumnSize", Rule::Store},
    {"AllowRowHeadingSize", Rule::Store},
    {"AllowRowSize", Rule::Store},
    {"AllowRowSwap", Rule::Store},
    {"AllowRowHeadingSwap", Rule::Store},
    {"AllowTimeLineScroll", Rule::Store},
    {"DetectConflicts", Rule::Store},
    {"AutomaticRedraw", Rule::Store},
    {"BackColor", Rule::Store},
    {"BorderStyle", Rule::Store},
    {"ButtonStyle", Rule::Store},
    {"CurrentLayer", Rule::Store},
    {"DividerAppearance", Rule::Store},
    {"EditMode", Rule::Store},
    {"ErrorReports", Rule::Store},
    {"FixedColumnWidth", Rule::Store},
    {"MarkCoretimes", Rule::Setting, ControlSetting::MarkCoretimes, Kind::Boolean},
    {"Font", Rule::Font},
    {"GridInterval", Rule::Setting, ControlSetting::GridInterval, Kind::String},
    {"GridLinesColor", Rule::Set},
    {"HorizontalGridLinesVisible", Rule::Store},
    {"HorizontalScrollBarEnabled", Rule::Store},
    {"HorizontalScrollBarInterval", Rule::Store},
    {"HorizontalScrollBarLargeChange", Rule::Store},
    {"HorizontalScrollBarMax", Rule::Store},
    {"HorizontalScrollBarSmallChange", Rule::Store},
    {"HorizontalScrollBarStart", Rule::Store},
    {"HorizontalScrollBarFactor", Rule::Store},
    {"HorizontalScrollBarValue", Rule::Setting, ControlSetting::TimeLineScrollValue, Kind::Integer},
    {"MilestoneSelectionOffset", Rule::Store},
    {"NonContainerRowBackColor", Rule::Set},
    {"RowHeight", Rule::Store},
    {"MinRowHeight", Rule::Store},
    {"RowHeadingWidth", Rule::Store},
    {"MinRowHeadingWidth", Rule::Store},
    {"ScrollBarBehaviour", Rule::Store},
    {"ShowTimeLineNotches", Rule::Store},
    {"SnapToGrid", Rule::Store},
    {"TimeLineAppearance", Rule::Store},
    {"TimeLineBackColor", Rule::Set},
    {"TimeLineForeColor", Rule::Set},
    {"TimeLineMarkerColor", Rule::Set},
    {"TimeLineMarkerLength", Rule::Store},
    {"TimeLineCoreStartColor", Rule::Set},
    {"TimeLineCoreEndColor", Rule::Set},
    {"ToolTipsVisible", Rule::Store},
    {"VerticalGridLinesVisible", Rule::Store},
    {"WebEnabled", Rule::Store},
    {"ZoomFactor", Rule::Setting, ControlSetting::ZoomFactor, Kind::Long},
    {"EnableObjects", Rule::Store},
    {"UseViews", Rule::UseViews},
    {"CurrentView", Rule::CurrentView},
    {"TimeBlockBehaviour", Rule::Store},
    {"UpperStripeHeight", Rule::Store},
    {"LowerStripeHeight", Rule::Store},
    {"NotchesAreaHeight", Rule::Store},
    {"UpperStripeFont", Rule::Font},
    {"LowerStripeFont", Rule::Font},
    {"NotchFont", Rule::Font},
    {"NotchTextOffset", Rule::Store},
    {"NotchHeightBig", Rule::Store},
    {"NotchHeightMedium", Rule::Store},
    {"NotchHeightSmall", Rule::Store},
    {"UpperStripeFactor", Rule::Setting, ControlSetting::UpperStripeFactor, Kind::Long},
    {"LowerStripeFactor", Rule::Setting, ControlSetting::LowerStripeFactor, Kind::Long},
    {"UpperStripeInterval", Rule::Setting, ControlSetting::UpperStripeInterval, Kind::String},
    {"LowerStripeInterval", Rule::Setting, ControlSetting::LowerStripeInterval, Kind::String},
    {"DefaultItemStyle", Rule::Store},
};

// A value of the block entry's kind; colours are read as their signed 32-bit value.
QVariant readEntry(clsXML &xml, const QString &name, PropertyKind kind)
{
    switch (kind) {
    case PropertyKind::Boolean:
        return xml.ReadBoolean(name);
    case PropertyKind::Integer:
        return xml.ReadInteger(name);
    case PropertyKind::Long:
        return QVariant::fromValue<int>(static_cast<int>(xml.ReadLong(name)));
    case PropertyKind::String:
        return xml.ReadString(name);
    case PropertyKind::Date:
        return xml.ReadDate(name);
    case PropertyKind::Color:
        return QVariant::fromValue<uint>(static_cast<OLE_COLOR>(static_cast<qint32>(xml.ReadLong(name))));
    case PropertyKind::Font:
        return QVariant::fromValue(xml.fntReadProperty(name));
    }
    return {};
}

// The block entry an element fills; the element names above are all entries of the block.
PropertyId entryOf(const std::optional<PropertyId> &id, const QString &name)
{
    if (!id)
        throw ChartError(ChartErrorNumber::Unexpected, QStringLiteral("No property \"%1\"").arg(name));
    return *id;
}

PropertyId entryOf(const QString &name)
{
    return entryOf(propertyIdOf(name), name);
}

void readFont(clsXML &xml, iTimetableTarget &target, const QString &name)
{
    QFont font;
    try {
        font = xml.fntReadProperty(name);
    } catch (const ChartError &) {
        return; // the control keeps its font and the import goes on
    }
    target.mp_SetPropertyRaw(entryOf(name), QVariant::fromValue(font));
}

void readElement(clsXML &xml, iTimetableTarget &target, const ControlElement &element, LegacyHeldBack &heldBack)
{
    const QString name = QString::fromLatin1(element.name);
    switch (element.rule) {
    case Rule::Store:
    case Rule::Set: {
        const PropertyId id = entryOf(name);
        const QVariant value = readEntry(xml, name, propertyEntry(id).kind);
        if (element.rule == Rule::Store)
            target.mp_SetPropertyRaw(id, value);
        else
            target.mp_SetProperty(id, value);
        return;
    }
    case Rule::Font:
        readFont(xml, target, name);
        return;
    case Rule::TimeLineStart:
        heldBack.timeLineStart = xml.ReadDate(name);
        return;
    case Rule::UseViews:
        heldBack.useViews = xml.ReadBoolean(name);
        return;
    case Rule::CurrentView:
        heldBack.currentView = xml.ReadString(name);
        return;
    case Rule::Setting:
        target.mp_SetControlSetting(element.setting, xml.ReadProperty(name, element.kind));
        return;
    }
}

// The stripe colours: per table and index the fore colour, then the back colour.
void readStripeColours(clsXML &xml, iTimetableTarget &target)
{
    struct Table {
        const char *word;
        StripeGroup group;
        int count;
    };
    constexpr Table tables[] = {{"WeekDay", StripeGroup::Day, 7},
                                {"Month", StripeGroup::Month, 12},
                                {"Quarter", StripeGroup::Quarter, 4},
                                {"Year", StripeGroup::Year, 10},
                                {"Week", StripeGroup::Week, 10}};
    for (const Table &table : tables) {
        for (int n = 0; n < table.count; ++n) {
            for (const bool fore : {true, false}) {
                const QString name = QString::fromLatin1(table.word) + QString::number(n)
                                     + (fore ? QStringLiteral("ForeColor") : QStringLiteral("BackColor"));
                const PropertyId id = stripeColorId(table.group, n, fore);
                target.mp_SetPropertyRaw(id, readEntry(xml, name, PropertyKind::Color));
            }
        }
    }
}

// The stripe formats per zoom level; quarter formats exist for levels 10 to 15 only.
void readStripeFormats(clsXML &xml, iTimetableTarget &target)
{
    struct Run {
        const char *prefix;
        int count;
        int firstLevel;
    };
    constexpr Run runs[] = {{"Day", 10, 0}, {"Month", 15, 0}, {"Quarter", 6, 10}, {"Year", 1, 0}, {"Week", 1, 0}};
    for (const Run &run : runs) {
        for (int n = 0; n < run.count; ++n) {
            const QString prefix = QString::fromLatin1(run.prefix);
            const QString name = prefix + QStringLiteral("Format") + QString::number(n);
            const PropertyId id = entryOf(stripeFormatId(prefix, run.firstLevel + n), name);
            target.mp_SetPropertyRaw(id, xml.ReadString(name));
        }
    }
    for (const char *name : {"TrimTimeFormat", "TimeFormat", "DayFormat", "ToolTipFormatZoom0To9",
                             "ToolTipFormatZoom10To15"}) {
        const PropertyId id = entryOf(QString::fromLatin1(name));
        target.mp_SetPropertyRaw(id, readEntry(xml, QString::fromLatin1(name), propertyEntry(id).kind));
    }
}

// "CoreTimeStart" / "CoreTimeStop" followed by 100 x weekday + interval. Interval 7 and above
// is refused by the core times with error 9, which stops the import.
void readCoreTimes(clsXML &xml, clsCoretimes &coretimes)
{
    const long count = xml.ReadLong(QStringLiteral("CoreTimeMaxCount"));
    for (long weekday = 0; weekday < clsCoretimes::Max(); ++weekday) {
        for (long interval = 0; interval < count; ++interval) {
            const QString number = QString::number(100 * weekday + interval);
            coretimes.setStartTime(weekday, interval, xml.ReadDate(QStringLiteral("CoreTimeStart") + number));
            coretimes.setStopTime(weekday, interval, xml.ReadDate(QStringLiteral("CoreTimeStop") + number));
        }
    }
}

} // namespace

void readLegacyControlElements(clsXML &xml, clsChartModel &model, iTimetableTarget &target,
                               LegacyHeldBack &heldBack)
{
    for (const ControlElement &element : ControlElements)
        readElement(xml, target, element, heldBack);
    readStripeColours(xml, target);
    readStripeFormats(xml, target);
    readCoreTimes(xml, *model.Coretimes());
}
